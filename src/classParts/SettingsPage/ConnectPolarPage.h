#ifndef CONNECTPOLARPAGE_H
#define CONNECTPOLARPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;
class QTimer;
class WarnSticksTip;
class ZButtonBase;
class myAroundBar;

// Shown while the printer registers with or greets Polar Cloud. A ring fills
// over two minutes (one tick a second, time-scaled); a connection that has
// not come up by the 121st tick is given up, and the failure dialog names the
// last reason the service gave, which a reason arriving earlier does not cut
// short: the service may still answer well on its next try.
class ConnectPolarPage : public SceneBase
{
    Q_OBJECT
public:
    static constexpr int kTicks = 120;

    ConnectPolarPage();
    ~ConnectPolarPage() override;

    QGraphicsScene *scene() const { return m_scene; }

    // Starts the ring and the count, unless they already run.
    void startConnect();
    void connectPolarSuccess();

    // What the page shows, for checks.
    bool isConnecting() const;
    int ticks() const { return m_timerCount; }
    int ringValue() const;
    bool isFailureTipShown() const;
    QString failureText() const { return m_polarErrorMsg; }
    QString failureMessage() const;
    WarnSticksTip *failureDialog() const { return m_warn_connect_failed; }

public slots:
    void slot_connectPolarFailed(QString reason);
    void slot_timerout();
    void slot_cntPolar_retry();
    void slot_cntPolar_accept();

signals:
    void sig_cntPolar_timeOut();
    void sig_cntPolar_accept();
    void sig_cntPolar_retry();

private:
    QGraphicsScene *m_scene = nullptr;
    myAroundBar *m_cntPolarProgress = nullptr;
    ZButtonBase *m_label = nullptr;
    WarnSticksTip *m_warn_connect_failed = nullptr;
    QTimer *m_timer = nullptr;
    int m_timerCount = 0;
    QString m_polarErrorMsg;
};

#endif
