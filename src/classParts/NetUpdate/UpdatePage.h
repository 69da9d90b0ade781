#ifndef UPDATEPAGE_H
#define UPDATEPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for the network firmware update page and its update check: the
// controller and the home page create, wire and show it; the check never
// offers an update until the web services bring the real one.
class UpdatePage : public SceneBase
{
    Q_OBJECT
public:
    UpdatePage();
    ~UpdatePage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setMountPath(QString path);

public slots:
    void startDownloadUpdateTar();
    void isNewUpdate();

signals:
    void sig_restart();
    void sig_downloadOver();
    void sig_isNewUpdate(bool isNew, QString version);

private:
    QGraphicsScene *m_scene = nullptr;
    QString m_mountPath;
};

#endif
