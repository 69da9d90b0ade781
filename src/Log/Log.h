#ifndef LOG_H
#define LOG_H

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QtGlobal>

// Size-rotated log writer: one line per message, rotated into name.1 .. name.N.
// Calls are serialised by one mutex, so lines from many threads never
// interleave and only one thread rotates. Its own diagnostics go to stderr.
class Log
{
public:
    Log(const QByteArray &logDir, const QByteArray &logName, int logSize, int logNum);
    ~Log();
    Log(const Log &) = delete;
    Log &operator=(const Log &) = delete;

    int openLog();
    int closeLog();
    int saveLog(QtMsgType type, const QMessageLogContext &context, const QString &msg);

    // For the SIGABRT handler: writes one preformatted line straight to the
    // open file, without the lock (the interrupted thread may hold it).
    // Async-signal-safe.
    void writeInSignalContext(const char *text) const;

    // The line for one message, as written.
    static QByteArray formatLine(QtMsgType type, const QString &msg);

private:
    int getFileSize();
    int shiftFiles();

    QByteArray m_logDir;
    QByteArray m_logName;
    int m_logSize;
    int m_logNum;
    volatile int m_fd;
    QByteArray m_logFile;
    QMutex m_mutex;
};

#endif
