/*
 * Runs the launcher from start check to clean-up: SIGCHLD is blocked, the log is opened, Qt's
 * messages are routed into it, and only then is the window made, whose constructor forks the main
 * program. The fork's own messages therefore already reach the log file.
 */
#include "Log/Log.h"
#include "MainWindow.h"
#include "device/DeviceRoot.h"
#include "monitor.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

const char *const kLogDir = "/tmp/mnt/dev/mmcblk0p3/softShutDownLogFiles";
const char *const kLogName = "shutDown.log";
constexpr int kLogSize = 102400;
constexpr int kLogNum = 6;

}  // namespace

// Qt's message handler is a plain function and finds the log here; null sends it to its fall-back
// line.
Log *logFlag = nullptr;

void onShowMsg(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    // The fall-back lines go straight to standard error, never through here again.
    Log *log = logFlag;
    if (!log) {
        fprintf(stderr, "main onShowMsg   log not open: \n");
        return;
    }
    // A negative result is a negated errno value, hence strerror(-ret) below.
    const int ret = log->saveLog(type, context, msg);
    if (ret < 0)
        fprintf(stderr, "main onShowMsg   write log error:  %s\n", strerror(-ret));
}

int main(int argc, char *argv[])
{
    QString why;
    if (!DeviceRoot::mayStart(&why)) {
        fprintf(stderr, "launcher: %s\n", qPrintable(why));
        return -1;
    }
    // Before the application object starts any thread.
    blockChildSignal();

    QApplication app(argc, argv);

    const QString logDir = DeviceRoot::path(QString::fromLatin1(kLogDir));
    if (!QDir(logDir).exists())
        QDir().mkdir(logDir);   // one level: the partition itself is not made
    qDebug() << "main" << "main" << " add new";
    Log *log = new Log(QFile::encodeName(logDir), QByteArray(kLogName), kLogSize, kLogNum);
    logFlag = log;
    qDebug() << "open a log";
    const int opened = log->openLog();
    if (opened < 0) {
        qDebug() << qPrintable(logDir);
        qDebug() << "main" << "main" << "  open log error: " << strerror(-opened);
        logFlag = nullptr;
        delete log;
        return -1;
    }
    qInstallMessageHandler(onShowMsg);

    MainWindow *window = new MainWindow;
    const int ret = app.exec();
    Q_UNUSED(ret)

    logFlag = nullptr;
    // The pointer is cleared before this, so a message during closing or from the window's
    // destructor takes the fall-back branch instead of using a deleted log.
    log->closeLog();
    delete log;
    delete window;
    return 0;
}
