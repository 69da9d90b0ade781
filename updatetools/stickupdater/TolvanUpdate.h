#ifndef STICKUPDATER_TOLVANUPDATE_H
#define STICKUPDATER_TOLVANUPDATE_H

#include <QObject>
#include <QString>

class ButtonBase;
class QGraphicsLineItem;
class QGraphicsScene;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QThread;
class QTimer;
class myAroundBar;

namespace stickupdater {

class TolvanUpdateCore;

// The USB-stick updater's one screen: the offer of the stick's firmware, the
// package check, the installation with its ring and the finish (or failure).
//
// Nothing on the printer changes before the last check has passed: the checks
// only read the stick, and the scripts start only after "Ready update
// firmware !". A check that fails leaves the screen saying so for good.
class TolvanUpdate : public QObject
{
    Q_OBJECT
public:
    // programFolder is the device folder the updater's program file lies in
    // (its scripts are in programFolder/scripts); empty: the running program's.
    explicit TolvanUpdate(const QString &programFolder = QString(), QObject *parent = nullptr);
    ~TolvanUpdate() override;

    QGraphicsScene *scene() const { return m_scene; }
    QString mountPoint() const { return m_mountPoint; }
    QString availableVersion() const { return m_availableVersion; }
    // The finish screen's automatic restart is armed.
    bool restartPending() const;

    // The check steps, each reading the stick only.
    bool checkDir();
    bool checkMD5Update();
    bool checkMD5System();
    bool checkMD5Model();
    // The digest md5sum computes for a file (device path); empty when md5sum
    // cannot run or prints no digest.
    QString getMD5(const QString &file);

    // The stick layout, in the order its presence is tested.
    static const QStringList &stickLayout();

    // Screen states, also for the gallery.
    void showFirstLine(const QString &text);
    void showChecking();      // the offer gone, the check's text line alone
    void showInstalling();    // the title and the ring
    void showUpdateFailed(const QString &script);

signals:
    void sigUpdateStart();
    // The program should end with this exit code (main leaves the event loop).
    void sigExitProgram(int code);

public slots:
    void exitUpdateProgram();
    void updateProgramPre();
    void updateOver();
    void restart();
    void startExit();
    void slot_checkDir();
    void checkMD5_1();
    void checkMD5_2();
    void checkMD5_3();
    void changeYes();
    void slot_clickAccept();
    void slot_progress(int value);

private:
    void buildScreen();
    void checkFailed();
    bool checkDigest(const QString &archive, const QString &digestFile, const char *okLine, const char *failLine);
    void afterOneSecond(void (TolvanUpdate::*step)());
    void placeFinishLines();

    QGraphicsScene *m_scene = nullptr;
    QString m_mountPoint;
    QLineEdit *m_firstLine = nullptr;
    QLineEdit *m_secondLine = nullptr;
    QLineEdit *m_thirdLine = nullptr;
    QTextEdit *m_scriptLog = nullptr;
    TolvanUpdateCore *m_core = nullptr;
    QThread *m_coreThread = nullptr;
    QGroupBox *m_upperPanel = nullptr;
    QGroupBox *m_lowerBand = nullptr;
    ButtonBase *m_accept = nullptr;
    ButtonBase *m_close = nullptr;
    ButtonBase *m_tip = nullptr;
    QPushButton *m_header = nullptr;
    ButtonBase *m_restartNow = nullptr;
    ButtonBase *m_later = nullptr;
    QString m_availableVersion;
    myAroundBar *m_ring = nullptr;
    QLineEdit *m_title = nullptr;
    QGraphicsLineItem *m_rule = nullptr;
    QTimer *m_restartTimer = nullptr;
    QString m_programFolder;
    bool m_ending = false;
};

}  // namespace stickupdater

#endif
