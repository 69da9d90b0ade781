/*
 * Cuts a job into lines of bounded length, from a QIODevice or a standard stream. GcodeLineReader
 * charges the bytes it takes, skipped ones too, to its allowance, while readJobLine takes single
 * bytes from the stream buffer and hasGcodeLine calls it until a line worth sending turns up.
 */
#include "tool/GcodeLineReader.h"

#include <QIODevice>

bool GcodeLineReader::next(QByteArray *line)
{
    if (m_left <= 0 || m_device->atEnd())
        return false;
    QByteArray text = m_device->readLine(qMin<qint64>(kMaxLine, m_left) + 1);
    if (text.isEmpty())
        return false;
    m_read += text.size();
    m_left -= text.size();
    if (!text.endsWith('\n')) {
        // Longer than a line can sensibly be: drop the rest of it, as far as
        // the bytes allowed reach.
        char skip[4096];
        while (m_left > 0) {
            // This overload keeps one byte for the closing NUL, so a size of m_left + 1 takes at
            // most m_left bytes.
            const qint64 n = m_device->readLine(skip, qMin<qint64>(sizeof skip, m_left + 1));
            if (n <= 0)
                break;
            m_read += n;
            m_left -= n;
            if (skip[n - 1] == '\n')
                break;
        }
    } else {
        text.chop(1);
    }
    *line = text;
    return true;
}

bool readJobLine(std::istream &in, std::string &line, bool *cut)
{
    line.clear();
    if (cut)
        *cut = false;
    std::streambuf *buf = in.rdbuf();
    bool any = false;
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // Reading the buffer directly leaves the stream's state alone, so its end is marked
            // here; a last line without a break still counts as read.
            if (!any)
                in.setstate(std::ios::eofbit | std::ios::failbit);
            return any;
        }
        any = true;
        if (c == '\n')
            return true;
        if (c == '\r') {
            // Peeking first makes CR LF one line end, not two.
            if (buf->sgetc() == '\n')
                buf->sbumpc();
            return true;
        }
        if (line.size() < size_t(GcodeLineReader::kMaxLine))
            line.push_back(char(c));
        else if (cut)
            *cut = true;
    }
}

bool hasGcodeLine(std::istream &in)
{
    std::string line;
    while (readJobLine(in, line)) {
        const size_t semicolon = line.find(';');
        if (semicolon != std::string::npos)
            line.erase(semicolon);
        static const char kBlanks[] = " \t\r\n\v\f";
        const size_t first = line.find_first_not_of(kBlanks);
        if (first == std::string::npos)
            continue;
        const size_t last = line.find_last_not_of(kBlanks);
        if (line.compare(first, last - first + 1, "xgcode 1.0") != 0)
            return true;
    }
    return false;
}
