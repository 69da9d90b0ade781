#ifndef GCODELINEREADER_H
#define GCODELINEREADER_H

#include <QByteArray>
#include <QtGlobal>

#include <istream>
#include <string>

class QIODevice;

// Reads a job's G-code line by line without ever holding more than one
// bounded line: a damaged file with no line breaks costs no more memory
// than an ordinary one. The text beyond kMaxLine bytes of a line is skipped.
// The bytes examined are capped too (kMaxBytes, the worth of the 500 lines
// the readers look at): a file of one endless line, or of endless comments,
// costs the same as a short one, also on a slow USB stick.
class GcodeLineReader
{
public:
    static constexpr int kMaxLine = 4096;
    static constexpr qint64 kMaxBytes = 500 * qint64(kMaxLine + 1);

    explicit GcodeLineReader(QIODevice *device, qint64 maxBytes = kMaxBytes)
        : m_device(device), m_left(maxBytes) {}

    // The next line without its line break; false at the end of the file or
    // once the bytes allowed have been read.
    bool next(QByteArray *line);

    // Bytes taken from the device so far.
    qint64 bytesRead() const { return m_read; }

private:
    QIODevice *m_device;
    qint64 m_left;
    qint64 m_read = 0;
};

// One line of a job as the print streams it to the controller: LF, CR LF
// and a lone CR all end a line. A line longer than GcodeLineReader::kMaxLine
// keeps its first kMaxLine bytes, the rest up to its end is skipped and *cut
// is set (a file of one endless line once became one string of its size).
// False at the end of the file with nothing read.
bool readJobLine(std::istream &in, std::string &line, bool *cut = nullptr);

// Whether the job read from `in`'s position on holds a line the print would
// send: anything but comments, blanks and the "xgcode 1.0" mark. Stops at
// the first such line, so a job is mostly read no further than its first
// lines; a job of comments only is read to its end once, line by line.
bool hasGcodeLine(std::istream &in);

#endif
