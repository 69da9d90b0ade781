#ifndef SPARKCLOUD_TOOL_H
#define SPARKCLOUD_TOOL_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>

// A pipe to a child process, in the manner of popen/pclose but started with
// vfork, whose child closes the parent's ends of every other such pipe.
//
// The command-line form runs "/bin/sh -c cmd" and suits fixed command lines
// only; anything that carries outside text (a file name, a user's entry)
// uses the program-and-arguments form, which involves no shell. Both go
// through the command runner: under a device root a program runs only as a
// file tool on the root's files or as its stand-in there.
FILE *vpopen(const char *cmd, const char *type);
FILE *vpopen(const QString &program, const QStringList &arguments, const char *type);
// Closes a stream from vpopen and waits for its child: the child's wait
// status, or -1 (also for a stream vpopen did not make, which stays open).
int vpclose(FILE *stream);

class Tool
{
public:
    // Runs cmd and gives its standard output as lines (at most 1023 bytes
    // each; longer lines come in pieces), without line feeds. The number of
    // lines, or -1 when the command cannot be started.
    static int myexec(const char *cmd, QList<QByteArray> &result);
    static int myexec(const QString &program, const QStringList &arguments, QList<QByteArray> &result);

private:
    static int readLines(FILE *stream, QList<QByteArray> &result);
};

#endif
