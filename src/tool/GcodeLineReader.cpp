#include "tool/GcodeLineReader.h"

#include <QIODevice>

bool GcodeLineReader::next(QByteArray *line)
{
    if (m_device->atEnd())
        return false;
    QByteArray text = m_device->readLine(kMaxLine + 1);
    if (text.isEmpty())
        return false;
    if (!text.endsWith('\n')) {
        // Longer than a line can sensibly be: drop the rest of it.
        char skip[4096];
        for (;;) {
            const qint64 n = m_device->readLine(skip, sizeof skip);
            if (n <= 0 || skip[n - 1] == '\n')
                break;
        }
    } else {
        text.chop(1);
    }
    *line = text;
    return true;
}
