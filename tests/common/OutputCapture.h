#ifndef OUTPUTCAPTURE_H
#define OUTPUTCAPTURE_H

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// What code prints where the device's tools and drivers write their
// messages: the descriptor goes to a file while f runs (stdio and direct
// writes alike) and is put back, and the file's bytes are the answer.
template <typename F>
QByteArray captureDescriptor(int fd, FILE *stream, F f)
{
    QTemporaryFile tmp;
    if (!tmp.open())
        return QByteArray();
    fflush(stream);
    const int saved = ::dup(fd);
    ::dup2(tmp.handle(), fd);
    f();
    fflush(stream);
    ::dup2(saved, fd);
    ::close(saved);
    QFile back(tmp.fileName());
    if (!back.open(QIODevice::ReadOnly))
        return QByteArray();
    return back.readAll();
}

template <typename F>
QByteArray captureStdout(F f)
{
    return captureDescriptor(1, stdout, f);
}

template <typename F>
QByteArray captureStderr(F f)
{
    return captureDescriptor(2, stderr, f);
}

#endif
