#ifndef SCENEBASE_H
#define SCENEBASE_H

#include <QObject>
#include <QString>

// Base of every page and dialog. A page builds its own QGraphicsScene over
// sceneRect in its constructor, keeps it and hands it out through scene();
// the base itself owns no scene, only the page's name.
class SceneBase : public QObject
{
    Q_OBJECT
public:
    SceneBase();
    ~SceneBase() override;

public slots:
    QString sceneName();

protected:
    QString m_sceneName;
};

#endif
