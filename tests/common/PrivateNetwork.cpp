/*
 * Moves the calling process into new user and network namespaces and maps its user and group to
 * root there. Failures are kept as text for refusal(), since enter() returns nothing.
 */
#include "PrivateNetwork.h"

#include <QProcess>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {

QString g_refusal;

bool writeProc(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

}  // namespace

void PrivateNetwork::enter()
{
    // Both ids are read before unshare(), because inside the new namespace they read as the
    // overflow ids until a map is written.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) < 0) {
        g_refusal = QStringLiteral("no private network namespace here: %1").arg(strerror(errno));
        return;
    }
    // The group map may only be written once setgroups is denied.
    writeProc("/proc/self/setgroups", "deny");
    // Each map line is inside id, outside id and length: user 1000 gives "0 1000 1".
    if (!writeProc("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
        || !writeProc("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
        g_refusal = QStringLiteral("cannot map the user into the namespace: %1").arg(strerror(errno));
}

QString PrivateNetwork::refusal()
{
    return g_refusal;
}

bool PrivateNetwork::ip(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("ip"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
