#ifndef NOCONNECTCLOUD_H
#define NOCONNECTCLOUD_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>
#include <QStringList>

class ButtonBase;
class QGraphicsScene;
class QLabel;

// Stands where the cloud queue would be when there is nothing to list: the
// printer reaches no print cloud, or the cloud's queue is empty and the owner
// is told where to add a print. It keeps the notice set last.
class NoConnectCloud : public SceneBase
{
    Q_OBJECT
public:
    static constexpr int kLines = 3;

    NoConnectCloud();
    ~NoConnectCloud() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setNotNetwork();
    void setEmptyQueue(bool printerOs, bool polar3D);

    // The empty-queue notice for a cloud switch ("on" or not), a region and
    // the two flags; three empty lines when there is none.
    static QStringList emptyQueueLines(bool cloudSwitchOn, int region, bool printerOs, bool polar3D);
    QStringList lines() const;
    QLabel *label(int i) const { return m_label[i]; }

signals:
    void sig_back();
    void sig_home();

public slots:
    void slo_bntBack();
    void slo_bntHome();

private:
    void setLines(const QStringList &lines);

    QGraphicsScene *m_scene = nullptr;
    QLabel *m_label[kLines] = {};
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_backToHome = nullptr;
    ButtonBase *m_setIconButton = nullptr;
};

#endif
