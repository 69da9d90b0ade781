/*
 * Shows the update offer on a graphics scene, checks the stick's package and hands the
 * installation to a worker object in its own thread. Accepting starts a chain of delayed steps:
 * the layout check, three MD5 checks, the installing screen and then the signal that starts the
 * worker. A failed check ends the chain with a message. The worker's signals bring progress,
 * success or failure back to the screen. Leaving and restarting both end in startExit, which stops
 * the worker thread before it asks the program to exit.
 */
#include "TolvanUpdate.h"

#include "StickLocator.h"
#include "TolvanUpdateCore.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/PicShow/myAroundBar.h"
#include "device/CommandRunner.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLineEdit>
#include <QPen>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <climits>

namespace stickupdater {

namespace {

const char kCheckFailed[] = "Firmware Check Failed !";

// The widget is returned without a parent. buildScreen passes it to addWidget, whose proxy then
// owns it, so it goes away with the scene.
QLineEdit *makeTextLine(const QString &name, int pointSize, const QRect &geometry)
{
    auto *line = new QLineEdit;
    line->setObjectName(name);
    QFont font(QStringLiteral("ArquitectaMedium"), pointSize, QFont::Normal);
    line->setFont(font);
    line->setAlignment(Qt::AlignCenter);
    line->setStyleSheet(QStringLiteral("QLineEdit{border:none;background-color:white}"));
    line->setGeometry(geometry);
    return line;
}

ButtonBase *makeTextButton(const QString &name, const QString &caption, int fontSize, const QPointF &pos)
{
    auto *button = new ButtonBase(caption);
    button->setObjectName(name);
    button->setFontName(QStringLiteral("ArquitectaMedium"));
    button->setFontSize(fontSize);
    button->setFontColor(Qt::white);
    button->changeButtonColor(QColor(QStringLiteral("#11a19c")));
    button->setRectFlameColor(QColor(QStringLiteral("#11a19c")));
    // The rectangle is symmetric about zero (-103 + 206 = 103, -41.6 + 83.2 = 41.6), so pos means
    // the button's centre, not its corner.
    button->setButtonRectF(QRectF(-103, -41.6, 206, 83.2));
    button->changeButtonName(caption, true);
    button->setPos(pos);
    return button;
}

ButtonBase *makePictureButton(const QString &name, const QString &picture, const QPointF &pos)
{
    auto *button = new ButtonBase(QPixmap(picture), true, 1.5f);
    button->setObjectName(name);
    button->setPos(pos);
    return button;
}

// Cuts at the first zero byte and keeps everything when there is none: "ab\0cd" gives "ab". Both
// the md5sum output and the digest file pass through here, so they are treated alike before being
// compared.
QString textUpToZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLocal8Bit(zero < 0 ? bytes : bytes.left(zero));
}

}  // namespace

// Each entry starts with a slash because checkDir appends it directly to the mount point. An entry
// added here becomes mandatory: a stick without it is refused.
const QStringList &TolvanUpdate::stickLayout()
{
    static const QStringList layout = {
        QStringLiteral("/sources/tolvan-data-update.tar.xz"),
        QStringLiteral("/sources/updateMd5"),
        QStringLiteral("/sources/system.tar.xz"),
        QStringLiteral("/sources/systemMd5"),
        QStringLiteral("/sources/model.tar.xz"),
        QStringLiteral("/sources/modelMd5"),
        QStringLiteral("/scripts/establish_dirs.sh"),
        QStringLiteral("/scripts/waitFor_filePicBase.sh"),
        QStringLiteral("/scripts/waitFor_models.sh"),
        QStringLiteral("/scripts/waitFor_rcS.sh"),
        QStringLiteral("/scripts/waitFor_system.sh"),
        QStringLiteral("/scripts/waitFor_utar.sh"),
        QStringLiteral("/auto_run.sh"),
        QStringLiteral("/qelms_init_factory.sh"),
        QStringLiteral("/settings.update"),
    };
    return layout;
}

TolvanUpdate::TolvanUpdate(const QString &programFolder, QObject *parent)
    : QObject(parent), m_programFolder(programFolder)
{
    if (m_programFolder.isEmpty())
        m_programFolder = DeviceRoot::toDevicePath(QCoreApplication::applicationDirPath());

    m_scene = new QGraphicsScene(sceneRect);
    // The screen is built before the stick is looked up, so the scene exists even when the
    // constructor returns early below.
    buildScreen();

    const QString mount = StickLocator::stickMountPoint();
    if (mount == QLatin1String("false"))
        return;  // the stick went away after start-up: an offer without texts
    m_mountPoint = mount;

    // The log exists only when a mount point was found, which is why updateProgramPre tests the
    // pointer before using it.
    m_scriptLog = new QTextEdit;
    m_scriptLog->setObjectName(QStringLiteral("scriptLog"));
    m_scriptLog->setGeometry(0, 0, int(sceneRect.width()), int(sceneRect.height() * 0.6));
    m_scriptLog->setTextColor(Qt::blue);
    m_scriptLog->setFont(QFont(QStringLiteral("Times"), 10));
    m_scriptLog->setEnabled(false);
    m_scene->addWidget(m_scriptLog);
    m_scriptLog->hide();

    // The core gets no parent, because Qt refuses to move an object with a parent to another
    // thread. Its deletion is tied to the thread's finished signal instead, so m_core must not be
    // used once the thread has been told to quit.
    m_core = new TolvanUpdateCore(m_programFolder + QStringLiteral("/scripts"));
    m_coreThread = new QThread;
    m_core->moveToThread(m_coreThread);
    connect(m_coreThread, &QThread::finished, m_core, &QObject::deleteLater);
    m_coreThread->start(QThread::InheritPriority);

    m_firstLine->setText(QStringLiteral("THERE IS A FIRMWARE UPDATE"));
    QSettings versionFile(StickLocator::versionFilePath(m_mountPoint), QSettings::IniFormat);
    // A missing file or key does not stop the offer; the line then reads "AVAILABLE: NONE".
    m_availableVersion = versionFile.value(QStringLiteral("version"), QStringLiteral("NONE")).toString();
    m_secondLine->setText(QStringLiteral("AVAILABLE: ") + m_availableVersion);
    qDebug() << "offer:" << m_firstLine->text() << m_secondLine->text();

    connect(m_accept, &ButtonBase::released, this, &TolvanUpdate::slot_clickAccept);
    connect(m_later, &ButtonBase::released, this, &TolvanUpdate::exitUpdateProgram);
    connect(m_close, &ButtonBase::released, this, &TolvanUpdate::exitUpdateProgram);
    connect(m_restartNow, &ButtonBase::released, this, &TolvanUpdate::restart);
    // The core lives in another thread, so this connection is queued and updateStart runs there.
    // Signals it emits from that thread come back through the GUI event loop, the only place where
    // widgets may be touched.
    connect(this, &TolvanUpdate::sigUpdateStart, m_core, &TolvanUpdateCore::updateStart);
    connect(m_core, &TolvanUpdateCore::sigSendStr, m_scriptLog, &QTextEdit::append);
    connect(m_core, &TolvanUpdateCore::sig_progress, this, &TolvanUpdate::slot_progress);
    connect(m_core, &TolvanUpdateCore::updateOver, this, &TolvanUpdate::updateOver);
    connect(m_core, &TolvanUpdateCore::updateFailed, this, &TolvanUpdate::showUpdateFailed);
}

TolvanUpdate::~TolvanUpdate()
{
    if (m_coreThread) {
        // Destroying a QThread that is still running aborts the program, so the delete depends on
        // wait returning true. If startExit has already ended the thread, wait succeeds at once.
        m_coreThread->quit();
        // A script still running holds the thread; it ends with the process.
        if (m_coreThread->wait(DeviceRoot::scaledReplyMs(5000)))
            delete m_coreThread;
    }
    // The scene deletes its items and, through their proxies, the embedded widgets, so none of
    // them may be deleted separately.
    delete m_scene;
}

// Order matters: items with equal z values stack in the order they were added, so the panels go in
// before the lines and buttons that lie on them. Items that the offer does not need are hidden
// here and shown later by the installing and finish screens.
void TolvanUpdate::buildScreen()
{
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));

    m_upperPanel = new QGroupBox;
    m_upperPanel->setObjectName(QStringLiteral("upperPanel"));
    m_upperPanel->setGeometry(77, 90, 700, 370);
    m_upperPanel->setStyleSheet(
        QStringLiteral("QGroupBox{background-image:url(:/bg01.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(m_upperPanel);

    // The band covers the foot of the upper panel, as both end at y = 460 (90 + 370 and 350 +
    // 110). Being a widget of its own, it can be hidden with the buttons while the panel stays.
    m_lowerBand = new QGroupBox;
    m_lowerBand->setObjectName(QStringLiteral("lowerBand"));
    m_lowerBand->setGeometry(77, 350, 700, 110);
    m_lowerBand->setStyleSheet(
        QStringLiteral("QGroupBox{background-image:url(:/bg02.png);background-color:#595a5c;border:2px}"));
    m_scene->addWidget(m_lowerBand);

    m_close = makePictureButton(QStringLiteral("m_close"), QStringLiteral(":/iconClose.png"), QPointF(750, 110));
    m_scene->addItem(m_close);
    m_tip = makePictureButton(QStringLiteral("m_tip"), QStringLiteral(":/iconTip.png"), QPointF(430, 140));
    m_scene->addItem(m_tip);

    m_accept = makeTextButton(QStringLiteral("m_accept"), QStringLiteral("accept"), 25, QPointF(570, 405));
    m_scene->addItem(m_accept);
    m_later = makeTextButton(QStringLiteral("m_later"), QStringLiteral("later"), 25, QPointF(300, 405));
    m_scene->addItem(m_later);

    m_firstLine = makeTextLine(QStringLiteral("firstLine"), 24, QRect(87, 220, 680, 50));
    m_scene->addWidget(m_firstLine);
    m_secondLine = makeTextLine(QStringLiteral("secondLine"), 24, QRect(87, 270, 680, 50));
    m_scene->addWidget(m_secondLine);
    // This shares the second line's rectangle, which works only while it is hidden.
    // placeFinishLines gives the three lines separate places before showing it.
    m_thirdLine = makeTextLine(QStringLiteral("thirdLine"), 24, QRect(87, 270, 680, 50));
    m_scene->addWidget(m_thirdLine);
    m_thirdLine->hide();

    m_ring = new myAroundBar(200, 200);
    m_ring->setObjectName(QStringLiteral("ring"));
    m_ring->setGeometry(320, 150, 210, 210);
    m_ring->setMax(100);
    m_ring->setCirclePenSize(4);
    m_ring->setProgressPenSize(6);
    m_ring->setAroundColor(QColor(QStringLiteral("#293878")));
    m_ring->setCircleColor(QColor(QStringLiteral("#5f696d")));
    m_ring->setValue(1);
    m_scene->addWidget(m_ring);
    m_ring->hide();

    m_title = makeTextLine(QStringLiteral("title"), 28, QRect(87, 380, 680, 30));
    m_title->setText(QStringLiteral("UPDATING FIRMWARE"));
    m_scene->addWidget(m_title);
    m_title->hide();

    m_restartNow = makeTextButton(QStringLiteral("m_restartNow"), QStringLiteral("restart now"), 20, QPointF(425, 405));
    m_scene->addItem(m_restartNow);
    m_restartNow->hide();

    m_header = new QPushButton;
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setGeometry(20, 15, 436, 32);
    m_header->setFlat(true);
    m_header->setEnabled(false);
    QFont headerFont(QStringLiteral("ArquitectaMedium"), 14);
    headerFont.setBold(true);
    m_header->setFont(headerFont);
    m_header->setStyleSheet(QStringLiteral("border-style:none;border:0px;background-color:#595a5c"));
    m_header->setIcon(QIcon(QStringLiteral(":/background.png")));
    m_header->setIconSize(QSize(436, 32));
    m_scene->addWidget(m_header);

    m_rule = m_scene->addLine(0, 65, 874, 65, QPen(Qt::white, 6, Qt::SolidLine));

    // Created here rather than with the worker, so restartPending can use the timer even after the
    // constructor's early return.
    m_restartTimer = new QTimer(this);
    m_restartTimer->setSingleShot(true);
    connect(m_restartTimer, &QTimer::timeout, this, &TolvanUpdate::restart);
}

bool TolvanUpdate::restartPending() const
{
    // updateOver starts the timer, and its firing or a call to restart ends it. showUpdateFailed
    // leaves it alone, so a failed update does not count as pending.
    return m_restartTimer->isActive();
}

// Returns at once and lets the event loop run the step later, so the text just set is painted
// before the next check begins. Passing this as context drops a waiting step if the object is
// destroyed first.
void TolvanUpdate::afterOneSecond(void (TolvanUpdate::*step)())
{
    QTimer::singleShot(DeviceRoot::scaledMs(1000), this, step);
}

void TolvanUpdate::showFirstLine(const QString &text)
{
    m_firstLine->setText(text);
    qDebug() << "first line:" << text;
}

// Hiding the buttons also keeps the user from starting a second chain of checks or leaving in the
// middle of one.
void TolvanUpdate::showChecking()
{
    m_lowerBand->hide();
    m_accept->hide();
    m_later->hide();
    m_secondLine->hide();
    m_close->hide();
}

void TolvanUpdate::slot_clickAccept()
{
    showChecking();
    showFirstLine(QStringLiteral("START CHECK MD5SUM"));
    afterOneSecond(&TolvanUpdate::slot_checkDir);
}

void TolvanUpdate::exitUpdateProgram()
{
    m_scene->setBackgroundBrush(Qt::white);
    QGraphicsPixmapItem *picture = m_scene->addPixmap(QPixmap(QStringLiteral(":/mainScreen.jpg")));
    picture->setPos(0, 0);
    // The large z value lifts the picture above the other items. The delay that follows lets it be
    // painted before startExit blocks the GUI thread.
    picture->setZValue(1e6);
    afterOneSecond(&TolvanUpdate::startExit);
}

// quit only ends the thread's event loop, so a slot still running there must return first. The
// wait is bounded, and the exit signal is emitted whether or not the thread ended in time. The
// thread object itself is left to the destructor.
void TolvanUpdate::startExit()
{
    if (m_coreThread) {
        m_coreThread->quit();
        m_coreThread->wait(DeviceRoot::scaledReplyMs(5000));
    }
    emit sigExitProgram(0);
}

// No further step is scheduled, so the chain stops here and sigUpdateStart is not emitted.
void TolvanUpdate::checkFailed()
{
    showFirstLine(QString::fromLatin1(kCheckFailed));
}

// The quick test for existing files comes before the MD5 steps, which have to read whole archives.
// Each step of the chain either reports failure and returns, or schedules the next one.
void TolvanUpdate::slot_checkDir()
{
    if (!checkDir()) {
        checkFailed();
        return;
    }
    showFirstLine(QStringLiteral("Check Md5 Please Wait....."));
    afterOneSecond(&TolvanUpdate::checkMD5_1);
}

void TolvanUpdate::checkMD5_1()
{
    if (!checkMD5Update()) {
        checkFailed();
        return;
    }
    showFirstLine(QStringLiteral("Update.tar Check Success."));
    afterOneSecond(&TolvanUpdate::checkMD5_2);
}

void TolvanUpdate::checkMD5_2()
{
    if (!checkMD5System()) {
        checkFailed();
        return;
    }
    showFirstLine(QStringLiteral("System.tar Check Success."));
    afterOneSecond(&TolvanUpdate::checkMD5_3);
}

void TolvanUpdate::checkMD5_3()
{
    if (!checkMD5Model()) {
        checkFailed();
        return;
    }
    showFirstLine(QStringLiteral("Ready update firmware !"));
    afterOneSecond(&TolvanUpdate::changeYes);
}

// Split from updateProgramPre so that the ring and title are on screen before the worker starts.
void TolvanUpdate::changeYes()
{
    showInstalling();
    afterOneSecond(&TolvanUpdate::updateProgramPre);
}

void TolvanUpdate::showInstalling()
{
    m_accept->hide();
    m_later->hide();
    m_close->hide();
    m_tip->hide();
    m_firstLine->hide();
    m_title->show();
    m_ring->setValue(1);
    m_ring->show();
    qDebug() << "installing";
}

void TolvanUpdate::updateProgramPre()
{
    m_firstLine->hide();
    m_secondLine->hide();
    if (m_scriptLog)
        m_scriptLog->hide();
    // The signal is only queued for the worker thread, so this returns at once and the GUI stays
    // free to draw progress.
    emit sigUpdateStart();
}

// Only existence is tested, and the first missing entry ends the search. The contents of the three
// archives are checked later by their digests.
bool TolvanUpdate::checkDir()
{
    for (const QString &entry : stickLayout()) {
        const QString full = m_mountPoint + entry;
        if (!QFileInfo::exists(DeviceRoot::path(full))) {
            qDebug() << full << "not complete";
            return false;
        }
    }
    return true;
}

// Returns an empty text when the command cannot be prepared or started, or when its output holds
// no digest. The local event loop keeps the screen alive while md5sum reads the archive, so other
// slots and timers can run before this returns.
QString TolvanUpdate::getMD5(const QString &file)
{
    QProcess md5sum;
    if (!CommandRunner::prepare(md5sum, QStringLiteral("md5sum"), {file}))
        return QString();
    QEventLoop loop;
    connect(&md5sum, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    connect(&md5sum, &QProcess::errorOccurred, &loop, [&loop, &md5sum](QProcess::ProcessError error) {
        // Only a process that never started has no finished() to wait for.
        if (error == QProcess::FailedToStart || md5sum.state() == QProcess::NotRunning)
            loop.quit();
    });
    md5sum.start(QIODevice::ReadWrite);
    // A start that fails at once calls quit before the loop runs, which has no effect; entering
    // exec afterwards would wait forever.
    if (md5sum.state() != QProcess::NotRunning)
        loop.exec();
    if (md5sum.error() == QProcess::FailedToStart) {
        qWarning() << "md5sum cannot start:" << md5sum.errorString();
        return QString();
    }

    // md5sum prints 32 hex digits, two spaces and the path. The added space puts a start marker
    // before the digits and the path's first slash is the end marker. The 34 characters between
    // them fit the 40-byte buffer with its terminator, and trimmed drops the spaces.
    const QByteArray text = ' ' + textUpToZero(md5sum.readAllStandardOutput()).toLocal8Bit();
    char digest[40] = {};
    if (!pickStrEndStr(text.constData(), " ", "/", digest, sizeof digest))
        return QString();
    return QString::fromLocal8Bit(digest).trimmed();
}

// The digest file must hold the bare digest and nothing else. Its whole trimmed text is compared,
// case included, so a line in md5sum's own format with a path after the digest would fail.
bool TolvanUpdate::checkDigest(const QString &archive, const QString &digestFile, const char *okLine,
                               const char *failLine)
{
    const auto fail = [failLine]() {
        qWarning() << failLine;
        return false;
    };
    QFile archiveFile(DeviceRoot::path(archive));
    if (!archiveFile.exists())
        return fail();
    // Opening proves that the archive is readable before md5sum is started; nothing is read
    // through this handle.
    if (!archiveFile.open(QIODevice::ReadOnly)) {
        qWarning() << "cannot open" << archive << archiveFile.errorString();
        return fail();
    }
    const QString computed = getMD5(archive);
    archiveFile.close();

    // Stays empty when the digest file does not exist, so that case fails at the comparison below.
    QString expected;
    QFile digest(DeviceRoot::path(digestFile));
    if (digest.exists()) {
        if (!digest.open(QIODevice::ReadOnly)) {
            qWarning() << "cannot open" << digestFile << digest.errorString();
            return fail();
        }
        expected = textUpToZero(digest.readAll()).trimmed();
    }
    // An empty digest never vouches for anything, whatever md5sum said.
    if (expected.isEmpty() || expected != computed)
        return fail();
    qDebug() << okLine;
    return true;
}

bool TolvanUpdate::checkMD5Update()
{
    return checkDigest(m_mountPoint + QStringLiteral("/sources/tolvan-data-update.tar.xz"),
                       m_mountPoint + QStringLiteral("/sources/updateMd5"), "update check ok.",
                       "update check failed.");
}

bool TolvanUpdate::checkMD5System()
{
    return checkDigest(m_mountPoint + QStringLiteral("/sources/system.tar.xz"),
                       m_mountPoint + QStringLiteral("/sources/systemMd5"), "system check ok.",
                       "system check failed.      ");
}

bool TolvanUpdate::checkMD5Model()
{
    return checkDigest(m_mountPoint + QStringLiteral("/sources/model.tar.xz"),
                       m_mountPoint + QStringLiteral("/sources/modelMd5"), "model check ok.",
                       "model check failed.");
}

void TolvanUpdate::slot_progress(int value)
{
    // buildScreen sets the ring's maximum to 100, so value is taken as a percentage.
    m_ring->setValue(value);
    qDebug() << "progress:" << value;
}

// The third line goes between the other two: first at y = 200, third at 250, second at 300.
// Callers must set their texts with that reading order in mind.
void TolvanUpdate::placeFinishLines()
{
    m_title->hide();
    m_ring->hide();
    m_tip->show();
    m_lowerBand->show();
    m_firstLine->setGeometry(87, 200, 680, 50);
    m_thirdLine->setGeometry(87, 250, 680, 50);
    m_secondLine->setGeometry(87, 300, 680, 50);
    m_firstLine->show();
    m_secondLine->show();
    m_thirdLine->show();
}

void TolvanUpdate::updateOver()
{
    placeFinishLines();
    showFirstLine(QStringLiteral("UPDATE SUCCESSFUL"));
    m_thirdLine->setText(QStringLiteral("REMOVE USB FLASH DRIVE"));
    m_secondLine->setText(QStringLiteral("RESTARTING PRINTER"));
    m_restartNow->show();
    // The timer and the restart button both lead to restart, so whichever comes first wins.
    m_restartTimer->start(DeviceRoot::scaledMs(30000));
    m_scene->update();
}

void TolvanUpdate::showUpdateFailed(const QString &script)
{
    // The printer is left half-updated: it says so and which step broke, and
    // leaves the restart to the user instead of rebooting into it unasked.
    placeFinishLines();
    showFirstLine(QStringLiteral("UPDATE FAILED"));
    m_thirdLine->setText(script);
    m_secondLine->setText(QStringLiteral("PLEASE CONTACT SUPPORT"));
    m_restartNow->show();
    m_scene->update();
}

void TolvanUpdate::restart()
{
    if (m_ending)
        return;
    // Set before the command runs, so a click or timeout arriving during the shutdown returns at
    // the test above.
    m_ending = true;
    m_restartTimer->stop();
    qDebug() << "reboot";
    const CommandRunner::Result result = CommandRunner::run(QStringLiteral("reboot"), {});
    // Logs -1 when the command did not start. Neither outcome changes the flow: the detached call
    // follows in any case, and then the program exits.
    qDebug() << "reboot status:" << (result.started ? result.exitCode : -1);
    const bool detached = CommandRunner::startDetached(QStringLiteral("reboot"), {});
    qDebug() << (detached ? "true" : "false");
    startExit();
}

}  // namespace stickupdater
