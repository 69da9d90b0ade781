// The controller's tool flows of the tools menu: the levelling procedure
// (the user levels the platform with the levelling switch on the head and
// the two knobs under it), the jog page's moves, and the menu's wiring.
//
// Levelling runs on the GUI thread and drives the link, whose levelling
// sequences run on the link's own thread and report back queued. A run is
// live exactly while the link's levelling is enabled: every end (success,
// cancel, failure, a closed check-arm page) clears it first, and what
// reaches this file after that (a switch or Z report already queued, a late
// failure) is dropped, so nothing moves the head once a run has ended.
//
// The GUI thread never waits on the board: the questions of the flows (the
// switch before a run, the motion polls) go out on the link's command lane
// and the flow goes on in the reply's callback, once it has checked that
// the run that asked is still the one under way.
#include "manager/HostManager.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classBase/WarnSticks/WarnSticks.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "classParts/SettingsPage/HotKeysPoints.h"
#include "device/DeviceRoot.h"
#include "mainStatus/mainStatus.h"
#include "serial/SerialObject.h"

#include <QDebug>
#include <QGraphicsView>
#include <QTimer>

namespace {

StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

// How long the procedure waits for the head to stand before it gives up: a
// controller that never reports rest (a lost link) must not hold the screen.
constexpr int kStandStillBoundMs = 120000;
// How long an armed measurement waits for a Z reading at its height. The way
// to a point (up to Z 10, across the platform, down to Z 0) takes some
// seconds; a reading that never comes (a stuck axis, a lost poll) must not
// leave the wait dialog up for good.
constexpr int kZReadingBoundMs = 60000;

int ms(int programMs)
{
    return DeviceRoot::scaledMs(programMs);
}

// A motion reply: bad when shorter than four characters, idle with 'F' at 3.
enum class Motion { Bad, Idle, Moving };

Motion motionOf(const QString &reply)
{
    const QString r = reply.trimmed();
    if (r.size() < 4)
        return Motion::Bad;
    return r.at(3) == QLatin1Char('F') ? Motion::Idle : Motion::Moving;
}

}  // namespace

// ---- wiring

void HostManager::levelInit()
{
    m_levelPage.setSerialObj(m_serialObj);
    m_levelZTimer = new QTimer(this);
    m_levelZTimer->setSingleShot(true);
    m_levelZTimer->setInterval(ms(kZReadingBoundMs));
    connect(m_levelZTimer, &QTimer::timeout, this, &HostManager::slo_levelZReadingOverdue);
    connect(this, &HostManager::sig_level, this, &HostManager::slot_showLevelCheckArm);
    connect(&m_homePage, &HomePage::sig_level, this, &HostManager::slot_showLevelCheckArm);
    connect(&m_toolPage, &ToolPage::sig_level, this, &HostManager::slot_showLevelCheckArm);
    connect(this, &HostManager::sig_levelCheckArmOver, this, &HostManager::slo_warnPageShow);
    connect(this, &HostManager::sig_levelCheckArmOver, this, &HostManager::resetHostLevelThriggerFlag);
    connect(&m_levelPreparePage, &LevelPreparePage::sig_clickButton, this, &HostManager::slot_firstStartLevel);
    connect(&m_levelPreparePageCheckArm, &LevelPrepareCheckArmPage::sig_clickCloseCheckArmPage, this,
            &HostManager::slot_levelPrepareCheckArmClose);
    connect(&m_levelPreparePageCheckArm, &LevelPrepareCheckArmPage::sig_clickDoneCheckArmPage, this,
            &HostManager::slot_levelPrepareCheckArmDone);
    connect(this, &HostManager::sig_levelCheckMove, m_serialObj, &SerialObject::levelPrepareCheck);
    connect(this, &HostManager::sig_levelStart, m_serialObj, &SerialObject::waitLevelStart);
    connect(this, &HostManager::sig_levelContinue, m_serialObj, &SerialObject::levelGoP2);
    connect(m_serialObj, &SerialObject::sig_checkTrigger, this, &HostManager::slo_hostDealWithThrigger);
    connect(m_serialObj, &SerialObject::sig_autoCheckZ, this, &HostManager::slo_hostDealAutoLevelCheckZ);
    connect(m_serialObj, &SerialObject::sig_levelFail, this, &HostManager::slot_levelFaild);
    connect(&m_levelPage, &LevelPage::sig_accept, this, &HostManager::slo_levelP1ToP2);
    connect(&m_levelPage, &LevelPage::sig_acceptOver, this, &HostManager::slo_levelP2ToOver);
    connect(&m_levelPage, &LevelPage::sig_back, this, &HostManager::slo_levelP2ToP1Back);
    connect(&m_levelPage, &LevelPage::backToHome, this, &HostManager::levelCancelling);
    connect(m_serialObj, &SerialObject::sig_writeRfid, this, &HostManager::slot_building_writeRfid);
}

void HostManager::jogInit()
{
    connect(&m_toolPage, &ToolPage::sig_jog, this, &HostManager::toJogPage);
    connect(&m_homePage, &HomePage::sig_jog, this, &HostManager::toJogPage);
    connect(&m_JogPage, &JogPage::sig_back, this, &HostManager::backFromJogPage);
    connect(&m_JogPage, &JogPage::sig_home, this, &HostManager::toHomePage);
    for (void (JogPage::*move)(QString) : {&JogPage::sig_xGoLeft, &JogPage::sig_xGoRight, &JogPage::sig_yGoAhead,
                                           &JogPage::sig_yGoBack, &JogPage::sig_zGoUp, &JogPage::sig_zGoDown,
                                           &JogPage::sig_stop})
        connect(&m_JogPage, move, this, &HostManager::slot_jogPageMove);
}

WarnSticks *HostManager::makeLevelWaitDialog(LanguageManager language)
{
    auto *dialog = new WarnSticks(One_Button);
    dialog->setButtonText(g_TipTextManager[TIP_CANCEL]);
    dialog->setButtonTip(Cancel);
    dialog->setLabelText(g_TipTextManager[TIP_WAIT_LABEL]);
    if (WarnSticksTip *box = dialog->warnTip()) {
        if (box->closeDialog())
            box->closeDialog()->hide();
        if (box->aButton())
            box->aButton()->setObjectName(QStringLiteral("m_levelCancel"));
    }
    const bool wide = language == RUSSIAN || language == GREEK;
    dialog->setBackGroundFontSize(wide ? 20 : 28);
    dialog->addWarnTips(g_TipTextManager[TIP_LEVEL_BACKG_VERPLAT]);
    return dialog;
}

void HostManager::setLevelSensorError(WarnSticks *waitDialog, LanguageManager language)
{
    const bool wide = language == RUSSIAN || language == GREEK;
    waitDialog->setBackGroundFontSize(wide ? 18 : 14);
    waitDialog->addWarnTips(g_TipTextManager[TIP_STEERISBAD_BACKG]);
}

WarnSticks *HostManager::makeLevelCompleteDialog(LanguageManager language)
{
    // A plain notice: it goes away by itself once the head stands.
    auto *dialog = new WarnSticks();
    if (WarnSticksTip *box = dialog->warnTip()) {
        if (box->setIconButton()) {
            box->setIconButton()->changeButtonPix(QPixmap(QStringLiteral(":/img/WarnningPage/iconOk.png")));
            box->setIconButton()->show();
        }
        if (box->closeDialog())
            box->closeDialog()->hide();
    }
    dialog->setLabelText(g_TipTextManager[TIP_WAIT_LABEL]);
    const bool wide = language == RUSSIAN || language == GREEK;
    dialog->setBackGroundFontSize(wide ? 20 : 27);
    dialog->addWarnTips(g_TipTextManager[TIP_LEVEL_BACKG_COMPLETED]);
    return dialog;
}

void HostManager::setLevelEndNotice(WarnSticks *waiting, bool failed)
{
    if (WarnSticksTip *box = waiting->warnTip())
        if (box->setIconButton())
            box->setIconButton()->show();
    if (failed)
        waiting->showProgress(false);
    waiting->addWarnTips(g_TipTextManager[failed ? TIP_LEVEL_FAILD : TIP_WATING]);
}

void HostManager::warnPage_levelWait()
{
    m_levelWarnPage_wait = makeLevelWaitDialog(m_languageManager);
    connect(m_levelWarnPage_wait->warnTip(), &WarnSticksTip::sig_cancel, this, &HostManager::levelCancelling);
}

void HostManager::warnPage_levelComplete()
{
    m_levelWarnPage_finish = makeLevelCompleteDialog(m_languageManager);
}

// ---- small slots

void HostManager::setAutoCheckFlag()
{
    m_autoLevelCheck = true;
    // The measurement is armed: from now on its Z reading has a bound.
    if (levelRunning())
        m_levelZTimer->start();
}

void HostManager::slo_levelZReadingOverdue()
{
    if (!levelRunning() || !m_autoLevelCheck)
        return;
    qWarning() << __FUNCTION__ << "no Z reading at the measuring height within" << kZReadingBoundMs
               << "ms: levelling fails";
    slot_levelFaild();
}
void HostManager::resetAutoCheckFlag() { m_autoLevelCheck = false; }
void HostManager::setAutoDealWithCheck() { m_autoDealWithTrigger = true; }
void HostManager::resetAutoDealWithCheck() { m_autoDealWithTrigger = false; }

void HostManager::resetHostLevelThriggerFlag()
{
    m_isPrint_from_notLocal = true;
    m_hostLevelThriggerFlag = 0;
}

void HostManager::slot_firstStartLevel() { emit sig_level(); }
void HostManager::slot_levelPrepareCheckArmDone() { emit sig_levelCheckArmOver(); }

bool HostManager::levelRunning() const
{
    return m_serialObj && m_serialObj->isLevelEnabled();
}

bool HostManager::levelWaitOver() const
{
    return m_levelWaitClock.isValid() && m_levelWaitClock.elapsed() > ms(kStandStillBoundMs);
}

// ---- start

void HostManager::slot_showLevelCheckArm()
{
    m_levelSucceeded = false;
    m_notShowPreHeatPage = true;
    ++m_levelRun;
    m_serialObj->enableLevelling();
    m_view->setScene(m_levelPreparePageCheckArm.scene());
    emit sig_levelCheckMove();
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("leveling"));
}

void HostManager::slo_warnPageShow()
{
    m_isPrint_from_notLocal = true;
    m_view->hide();
    m_warnView->setScene(m_levelWarnPage_wait->scene());
    warnViewShow();
    const quint64 run = m_levelRun;
    ask(QStringLiteral("M116"), false, [this, run](const QString &answer) {
        if (run != m_levelRun || !levelRunning()) {
            qDebug() << "levelling has ended: switch reply dropped";
            return;
        }
        const QString reply = answer.trimmed();
        const bool wide = m_languageManager == RUSSIAN || m_languageManager == GREEK;
        const bool bad = reply.size() < 4;
        if (bad)
            qWarning() << "slo_warnPageShow" << "result is error";
        if (bad || reply.at(3) == QLatin1Char('T')) {
            // The switch reports a touch before any: it cannot be trusted. The
            // dialog's cancel is the way out.
            setLevelSensorError(m_levelWarnPage_wait, m_languageManager);
            return;
        }
        m_levelWarnPage_wait->setBackGroundFontSize(wide ? 20 : 28);
        m_levelWarnPage_wait->addWarnTips(g_TipTextManager[TIP_LEVEL_BACKG_VERPLAT]);
        emit sig_levelStart();
        qDebug() << "M104 S0";
        send(QStringLiteral("M104 S0 T0"), true);
        send(QStringLiteral("M140 S0"), true);
    });
}

// ---- measuring

void HostManager::slo_hostDealWithThrigger(bool triggered)
{
    qDebug() << "==--==--==";
    qDebug() << "now Page at: " << m_hostLevelThriggerFlag << " : useful? :" << m_autoDealWithTrigger;
    qDebug() << "==--==--==--==--==--==--==--==";
    if (!levelRunning()) {
        qDebug() << "levelling has ended: switch report dropped";
        return;
    }
    if (!m_autoDealWithTrigger)
        return;
    const int stage = m_hostLevelThriggerFlag;
    if (stage == 0) {
        if (!triggered)
            return;
        m_serialObj->resetCheckTrigger();
        m_hostLevelThriggerFlag = 1;
        m_autoDealWithTrigger = false;
        QTimer::singleShot(ms(1000), m_serialObj, &SerialObject::levelGoP1);
        QTimer::singleShot(ms(1500), this, &HostManager::setAutoCheckFlag);
        QTimer::singleShot(ms(1500), this, &HostManager::setAutoDealWithCheck);
        return;
    }
    if (stage != 1 && stage != 2)
        return;
    m_serialObj->resetCheckTrigger();
    m_autoDealWithTrigger = false;
    QTimer::singleShot(ms(1500), this, &HostManager::setAutoDealWithCheck);
    if (triggered && stage == 2)
        qDebug() << "P2 touched trigger";

    auto passed = [this, stage] {
        if (stage == 1) {
            m_hostLevelThriggerFlag = 2;
            QTimer::singleShot(ms(1000), m_serialObj, &SerialObject::levelGoP2);
        } else {
            m_hostLevelThriggerFlag = 3;
            QTimer::singleShot(ms(1000), this, &HostManager::slo_levelOverAccept);
        }
        QTimer::singleShot(ms(2000), this, &HostManager::setAutoCheckFlag);
    };
    if (triggered) {
        switch (m_Z0Check) {
        case 0:
            qDebug() << "now z get 0, so need to go z0.1 to check";
            slo_checkZPoint(QStringLiteral("0.1"));
            break;
        case 1:
            qDebug() << "now z get 0.1, z0 must be true and now trigger on, failed here: too close";
            slo_hostDealLevelErrTooClose();
            break;
        case -1:
            if (stage == 1)
                qDebug() << "now z get -0.1, z0 must be false and now trigger on, great! go next.";
            passed();
            break;
        default:
            break;
        }
        return;
    }
    switch (m_Z0Check) {
    case 0:
        qDebug() << "now z get 0, so need to go z-0.1";
        slo_checkZPoint(QStringLiteral("-0.1"));
        break;
    case 1:
        qDebug() << "now z get 0.1, z0 must be true and now trigger off, great! go next.";
        passed();
        break;
    case -1:
        qDebug() << "now z get -0.1, z0 must be false and now trigger off, failed here: too far";
        slo_hostDealLevelErrTooFar();
        break;
    default:
        break;
    }
}

void HostManager::slo_hostDealAutoLevelCheckZ(qreal z)
{
    qDebug() << "++++++++++++Check z Place++++++++++++++";
    qDebug() << "host know Z: " << z << " is it useful? : " << m_autoLevelCheck;
    if (!levelRunning()) {
        qDebug() << "levelling has ended: Z report dropped";
        return;
    }
    if (!(z > -0.5 && z < 0.5))
        return;
    // A reading before the arm is dropped, but the polling goes on until one
    // is taken. A board that reports where its queued moves end gives a
    // point's first reading near zero at once, up to 200 ms before the arm;
    // and while this thread is busy, a later reading reaches it before the
    // arm's overdue timer does. Stopped on a dropped reading, the polling
    // would leave the run waiting for good.
    if (!m_autoLevelCheck)
        return;
    m_serialObj->resetLevelAutoCheckZ();
    m_autoLevelCheck = false;
    m_levelZTimer->stop();
    // In tenths of a millimetre; a reading between the steps (0.05 gives
    // "0.5") is not a whole number and counts as Z 0.
    m_Z0Check = QString::number(z * 10, 'g', 6).toInt(nullptr, 10);
    m_levelWaitClock.start();
    slo_checkZMoving();
}

void HostManager::slo_checkZMoving()
{
    if (!levelRunning())
        return;
    const quint64 run = m_levelRun;
    ask(QStringLiteral("M121"), true, [this, run](const QString &reply) {
        if (run != m_levelRun || !levelRunning())
            return;
        const Motion m = motionOf(reply);
        if (m == Motion::Idle) {
            m_serialObj->setCheckTrigger();
            QTimer::singleShot(ms(500), m_serialObj, &SerialObject::checkTrigger);
            return;
        }
        if (m == Motion::Bad)
            qWarning() << "slo_checkZMoving" << "result is error";
        if (levelWaitOver()) {
            qWarning() << "slo_checkZMoving" << "the head never came to rest: levelling ends";
            slot_levelFaild();
            return;
        }
        QTimer::singleShot(ms(500), this, [this, run] {
            if (run == m_levelRun)
                slo_checkZMoving();
        });
    });
}

void HostManager::slo_checkZPoint(QString place)
{
    if (!levelRunning())
        return;
    // The measurement is armed once the moves are out: a Z read before
    // would be the old height.
    const quint64 run = m_levelRun;
    m_serialObj->post({QStringLiteral("G4 S1"), QStringLiteral("G1 Z10 F600"),
                       QStringLiteral("G1 Z") + place + QStringLiteral(" F600")},
                      true, this, [this, run](const QStringList &, bool) {
                          if (run != m_levelRun || !levelRunning())
                              return;
                          QTimer::singleShot(ms(1000), this, &HostManager::setAutoCheckFlag);
                          QTimer::singleShot(ms(1000), m_serialObj, &SerialObject::setLevelAutoCheckZ);
                          QTimer::singleShot(ms(1200), m_serialObj, &SerialObject::checkZPlace);
                      });
}

// ---- the user's adjustment

void HostManager::slo_hostDealLevelErrTooClose()
{
    m_levelPage.setTriggerFlag(true);
    if (m_hostLevelThriggerFlag == 1)
        m_levelPage.pageSetLeftTooClose();
    else if (m_hostLevelThriggerFlag == 2)
        m_levelPage.pageSetRightTooClose();
    if (m_warnView->isVisible()) {
        m_warnView->hide();
        m_view->setScene(m_levelPage.scene());
        viewShow();
    }
}

void HostManager::slo_hostDealLevelErrTooFar()
{
    m_levelPage.setTriggerFlag(false);
    if (m_hostLevelThriggerFlag == 1)
        m_levelPage.pageSetLeftTooFar();
    else if (m_hostLevelThriggerFlag == 2)
        m_levelPage.pageSetRightTooFar();
    if (m_warnView->isVisible()) {
        m_warnView->hide();
        m_view->setScene(m_levelPage.scene());
        viewShow();
    }
}

void HostManager::slo_levelP1ToP2()
{
    // Despite the name: the same point is measured again after the knob turned.
    slo_checkZPoint(QStringLiteral("0"));
    m_view->hide();
    warnViewShow();
}

void HostManager::slo_levelP2ToOver()
{
    slo_checkZPoint(QStringLiteral("0"));
    m_view->hide();
    warnViewShow();
}

void HostManager::slo_levelP2ToP1Back()
{
    // The link's own procedure, on the link's thread, as from the switch reports.
    QMetaObject::invokeMethod(m_serialObj, &SerialObject::levelGoP1, Qt::QueuedConnection);
    m_hostLevelThriggerFlag = 1;
    setAutoCheckFlag();
    m_view->hide();
    warnViewShow();
}

// ---- the end of a run

void HostManager::slo_levelOverAccept()
{
    if (!levelRunning())
        return;
    if (m_isFirstStartPrinter) {
        m_hostLevelThriggerFlag = 0;
        m_view->hide();
        m_level_success->isShowNextNotEnable(false);
        m_warnView->setScene(m_level_success->scene());
        m_warnView->update();
        warnViewShow();
    } else {
        m_warnView->setScene(m_levelWarnPage_finish->scene());
    }
    m_serialObj->disableLevelling();
    m_serialObj->resetCheckTrigger();
    m_serialObj->resetLevelAutoCheckZ();
    send(QStringLiteral("M906"));
    m_autoLevelCheck = false;
    m_levelZTimer->stop();
    m_serialObj->postProcedure(&SerialObject::slo_returnHome);
    m_levelCompleting = true;
    m_levelWaitClock.start();
    QTimer::singleShot(ms(3000), this, &HostManager::levelCompleted);
}

void HostManager::levelCompleted()
{
    if (!m_levelCompleting)
        return;
    const quint64 run = m_levelRun;
    m_serialObj->postMotionQuery(this, [this, run](bool moving) {
        if (run != m_levelRun || !m_levelCompleting)
            return;
        if (!moving) {
            QTimer::singleShot(ms(500), this, [this, run] {
                if (run == m_levelRun)
                    levelCompletedOver();
            });
            return;
        }
        if (levelWaitOver()) {
            qWarning() << "levelCompleted" << "the head never came to rest after levelling";
            slot_levelFaild();
            return;
        }
        QTimer::singleShot(ms(1000), this, [this, run] {
            if (run == m_levelRun)
                levelCompleted();
        });
    });
}

void HostManager::levelCompletedOver()
{
    m_levelCompleting = false;
    m_levelSucceeded = true;
    m_notShowPreHeatPage = false;
    if (m_isFirstStartPrinter) {
        m_isFirstStartPrinter = false;
        m_level_success->isShowNextNotEnable(true);
        m_warnView->update();
        return;
    }
    levelSetOver();
    m_hostLevelThriggerFlag = 0;
}

void HostManager::levelSetOver()
{
    m_notShowPreHeatPage = false;
    m_warnView->hide();
    if (m_isOffsetAssisted) {
        m_isOffsetAssisted = false;
        // Only a platform levelled to the end is fit for the test print; a
        // cancelled or failed run goes back to where the user started it.
        if (m_levelSucceeded) {
            qDebug() << __FUNCTION__ << "assisted offset: the nozzle-gap test follows";
            slot_startGapTest();
        } else {
            qDebug() << __FUNCTION__ << "assisted offset: levelling did not end well, no test print";
            hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
            toCalibratePage();
            viewShow();
            m_warnView->setScene(m_levelWarnPage_wait->scene());
        }
    } else {
        hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
        m_view->setScene(g_hotKeysFlags[LevelPoint] ? m_homePage.scene() : m_toolPage.scene());
        viewShow();
        m_warnView->setScene(m_levelWarnPage_wait->scene());
    }
    m_isPrint_from_notLocal = false;
}

void HostManager::slot_level_ok()
{
    levelSetOver();
    showTokenPageFirstStart();
}

void HostManager::levelCancelling()
{
    m_levelSucceeded = false;
    m_serialObj->disableLevelling();
    m_serialObj->resetCheckTrigger();
    m_serialObj->resetLevelAutoCheckZ();
    m_serialObj->postProcedure(&SerialObject::slo_returnHome);
    m_autoLevelCheck = false;
    m_levelZTimer->stop();
    setLevelEndNotice(m_warnPage_waiting, false);
    m_warnView->setScene(m_warnPage_waiting->scene());
    warnViewShow();
    m_levelWaitClock.start();
    QTimer::singleShot(ms(3000), this, [this, run = m_levelRun] {
        if (run == m_levelRun)
            slot_levelFaildTip();
    });
}

void HostManager::slot_levelFaild()
{
    // A failure the link reports after the run ended (it was cancelled
    // meanwhile) has nothing left to end. The procedure's own bounds call
    // this while the run is still live, or while it completes.
    if (!levelRunning() && !m_levelCompleting) {
        qDebug() << __FUNCTION__ << "levelling has ended: failure report dropped";
        return;
    }
    m_levelCompleting = false;
    m_levelSucceeded = false;
    m_serialObj->disableLevelling();
    m_serialObj->resetCheckTrigger();
    m_serialObj->resetLevelAutoCheckZ();
    m_serialObj->postProcedure(&SerialObject::slo_returnHome);
    m_autoLevelCheck = false;
    m_levelZTimer->stop();
    setLevelEndNotice(m_warnPage_waiting, true);
    m_warnView->setScene(m_warnPage_waiting->scene());
    if (!m_warnView->isVisible()) {
        m_view->hide();
        warnViewShow();
    }
    m_levelWaitClock.start();
    QTimer::singleShot(ms(3000), this, [this, run = m_levelRun] {
        if (run == m_levelRun)
            slot_levelFaildTip();
    });
}

void HostManager::slot_levelFaildTip()
{
    const quint64 run = m_levelRun;
    m_serialObj->postMotionQuery(this, [this, run](bool moving) {
        // A run started meanwhile has the panel now.
        if (run != m_levelRun)
            return;
        if (moving) {
            if (!levelWaitOver()) {
                QTimer::singleShot(ms(1000), this, [this, run] {
                    if (run == m_levelRun)
                        slot_levelFaildTip();
                });
                return;
            }
            // The run is ending anyway: the end path goes on.
            qWarning() << "slot_levelFaildTip" << "the head never came to rest; levelling ends without it";
        }
        QTimer::singleShot(ms(500), this, &HostManager::slo_levelDisabled);
    });
}

void HostManager::slo_levelDisabled()
{
    m_notShowPreHeatPage = false;
    if (m_isFirstStartPrinter) {
        m_isFirstStartPrinter = false;
        m_view->hide();
        m_warnView->setScene(m_level_success->scene());
        warnViewShow();
    } else {
        QTimer::singleShot(ms(500), this, &HostManager::levelSetOver);
    }
    m_hostLevelThriggerFlag = 0;
}

void HostManager::slot_levelPrepareCheckArmClose()
{
    m_serialObj->disableLevelling();
    m_serialObj->resetCheckTrigger();
    m_serialObj->resetLevelAutoCheckZ();
    m_serialObj->postProcedure(&SerialObject::slo_returnHome);
    m_autoLevelCheck = false;
    m_levelZTimer->stop();
    m_notShowPreHeatPage = false;
    if (m_isOffsetAssisted) {
        // A closed check-arm page is a cancel: no test print.
        m_isOffsetAssisted = false;
        hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
        toCalibratePage();
        return;
    }
    hub()->setWebConsoleMessage(WCT_PRINTERSTATUS, QStringLiteral("idle"));
    m_view->setScene(g_hotKeysFlags[LevelPoint] ? m_homePage.scene() : m_toolPage.scene());
}

// ---- jog page

void HostManager::toJogPage()
{
    m_view->setScene(m_JogPage.scene());
}

void HostManager::backFromJogPage()
{
    if (g_hotKeysFlags[JogModePoint])
        toHomePage();
    else
        toToolPage();
}

void HostManager::slot_jogPageMove(QString gcode)
{
    send(gcode);
}
