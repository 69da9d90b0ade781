/*
 * Lays out a temporary device root with the simulator's init, points the process at it through
 * environment variables and puts the old values back at the end. DeviceRoot is reloaded after each
 * change of the environment. The remaining methods read the logs under that root, leave canned
 * tool results there, or locate programs and source files.
 */
#include "DeviceRootFixture.h"

#include "device/DeviceRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

DeviceRootFixture::DeviceRootFixture(const QMap<QString, QString> &settings, const QString &timeScale)
    : m_oldRoot(qgetenv("QV61_ROOT")), m_oldScale(qgetenv("QV61_TIME_SCALE"))
{
    if (!m_dir.isValid())
        return;
    // Each setting becomes a pair of arguments, such as --set polarSN=5.
    QStringList args = {QStringLiteral("init"), m_dir.path()};
    for (auto it = settings.begin(); it != settings.end(); ++it)
        args << QStringLiteral("--set") << it.key() + QLatin1Char('=') + it.value();
    QProcess init;
    init.start(simProgram(), args);
    m_ok = init.waitForFinished(kSimToolWaitMs) && init.exitStatus() == QProcess::NormalExit && init.exitCode() == 0;
    if (m_ok) {
        // The web console of a program started on this root takes any free
        // port, so tests and a running simulated printer never collide on
        // the device's fixed one.
        QFile port(m_dir.path() + QStringLiteral("/sim/webconsole-port"));
        m_ok = port.open(QIODevice::WriteOnly | QIODevice::Truncate) && port.write("0\n") == 2;
    }
    // Set even when init failed, so a test has to check isValid() before it relies on the root's
    // content.
    qputenv("QV61_ROOT", QFile::encodeName(m_dir.path()));
    if (!timeScale.isEmpty())
        qputenv("QV61_TIME_SCALE", timeScale.toLatin1());
    DeviceRoot::reload();
}

DeviceRootFixture::~DeviceRootFixture()
{
    // A null saved value means the variable was not set before; it is removed again rather than
    // left behind empty.
    if (m_oldRoot.isNull())
        qunsetenv("QV61_ROOT");
    else
        qputenv("QV61_ROOT", m_oldRoot);
    if (m_oldScale.isNull())
        qunsetenv("QV61_TIME_SCALE");
    else
        qputenv("QV61_TIME_SCALE", m_oldScale);
    DeviceRoot::reload();
}

namespace {

QList<QStringList> readCommandLog(const QString &path)
{
    QList<QStringList> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // The log's last newline yields an empty piece, which is skipped. A line "gpio<tab>5<tab>1"
    // becomes the three entries gpio, 5 and 1.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.isEmpty())
            out << QString::fromUtf8(line).split(QLatin1Char('\t'));
    return out;
}

}  // namespace

QList<QStringList> DeviceRootFixture::recordedCommands() const
{
    return readCommandLog(host(QStringLiteral("/sim/commands.log")));
}

QList<QStringList> DeviceRootFixture::runnerCommands() const
{
    return readCommandLog(host(QStringLiteral("/sim/runner.log")));
}

// Both files are overwritten on each call and stay in force until the next one for the same tool.
void DeviceRootFixture::setToolOutput(const QString &tool, const QByteArray &output, int exitCode) const
{
    QFile out(host(QStringLiteral("/sim/out/") + tool));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(output);
    QFile code(host(QStringLiteral("/sim/exit/") + tool));
    if (code.open(QIODevice::WriteOnly | QIODevice::Truncate))
        code.write(QByteArray::number(exitCode));
}

// The fallback is a bare name, so QProcess looks it up in PATH.
QString DeviceRootFixture::simProgram()
{
    return qEnvironmentVariable("QV61_SIM", QStringLiteral("qv61-sim"));
}

QString DeviceRootFixture::sourceFile(const QString &relative)
{
    // CTest names the checkout; a test run by hand finds it in the build
    // folder's CMakeCache.txt, above the test's own folder.
    QString top = qEnvironmentVariable("QV61_SOURCE_DIR");
    // A value from the environment skips the loop. Otherwise it climbs from the test's folder and
    // stops at the first cache it can open, or at the file system's top.
    for (QDir dir(QCoreApplication::applicationDirPath()); top.isEmpty();) {
        QFile cache(dir.filePath(QStringLiteral("CMakeCache.txt")));
        if (cache.open(QIODevice::ReadOnly)) {
            static const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
            while (!cache.atEnd()) {
                const QByteArray line = cache.readLine().trimmed();
                if (line.startsWith(key))
                    top = QString::fromLocal8Bit(line.mid(key.size()));
            }
            break;
        }
        if (!dir.cdUp())
            break;
    }
    const QString path = QDir(top).filePath(relative);
    // The check on top matters: an empty one would make QDir resolve the path against the working
    // directory and perhaps find an unrelated file.
    return !top.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

QString DeviceRootFixture::tolvanProgram()
{
    return qEnvironmentVariable("QV61_TOLVAN", QStringLiteral("Tolvan-ii"));
}
