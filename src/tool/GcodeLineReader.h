#ifndef GCODELINEREADER_H
#define GCODELINEREADER_H

#include <QByteArray>

class QIODevice;

// Reads a job's G-code line by line without ever holding more than one
// bounded line: a damaged file with no line breaks costs no more memory
// than an ordinary one. The text beyond kMaxLine bytes of a line is skipped.
class GcodeLineReader
{
public:
    static constexpr int kMaxLine = 4096;

    explicit GcodeLineReader(QIODevice *device) : m_device(device) {}

    // The next line without its line break; false at the end of the file.
    bool next(QByteArray *line);

private:
    QIODevice *m_device;
};

#endif
