#ifndef QUEUEPAGE_H
#define QUEUEPAGE_H

#include "classBase/SceneBase/SceneBase.h"

class Polar3D;
class QGraphicsScene;
class SparkObj;

// Stand-in for the cloud print-queue page: the workflow wires it, hands it the
// two cloud connectors and shows it; the listing comes with the page itself.
// Until then every queue counts as empty.
class QueuePage : public SceneBase
{
    Q_OBJECT
public:
    QueuePage();
    ~QueuePage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setSparkObj(SparkObj *spark) { m_spark = spark; }
    void setPolarObj(Polar3D *polar) { m_polar = polar; }
    void freshJobList() {}
    bool queueIsEmpty() const { return true; }
    void isNoFile();
    void setBuildButton(bool enabled) { m_buildEnabled = enabled; }
    bool isBuildButtonEnabled() const { return m_buildEnabled; }

signals:
    void sig_back();
    void sig_home();
    void sig_noFileQueue(bool printerOs, bool polar3D);

private:
    QGraphicsScene *m_scene = nullptr;
    SparkObj *m_spark = nullptr;
    Polar3D *m_polar = nullptr;
    bool m_buildEnabled = true;
};

#endif
