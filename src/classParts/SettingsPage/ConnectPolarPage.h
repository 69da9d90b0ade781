#ifndef CONNECTPOLARPAGE_H
#define CONNECTPOLARPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;
class QTimer;

// Stand-in for the Polar Cloud connection progress page: the controller
// builds, wires and shows it. It keeps the page's count, so a connection that
// does not come up is given up after 120 one-second ticks (scaled), with the
// last failure text the cloud sent on its failure tip; the page's own
// pictures come with the rest of the settings pages.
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
    int ticks() const { return m_count; }
    bool isFailureTipShown() const { return m_failureTip; }
    QString failureText() const { return m_failureText; }

public slots:
    void slot_connectPolarFailed(QString text);

signals:
    void sig_cntPolar_timeOut();
    // The failure tip's two buttons.
    void sig_cntPolar_accept();
    void sig_cntPolar_retry();

private:
    void tick();

    QGraphicsScene *m_scene = nullptr;
    QTimer *m_timer = nullptr;
    int m_count = 0;
    int m_ring = 0;
    bool m_failureTip = false;
    QString m_failureText;
};

#endif
