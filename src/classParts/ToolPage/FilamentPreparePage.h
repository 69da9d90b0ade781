#ifndef FILAMENTPREPAREPAGE_H
#define FILAMENTPREPAREPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for FilamentPreparePage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class FilamentPreparePage : public SceneBase
{
    Q_OBJECT
public:
    FilamentPreparePage();
    ~FilamentPreparePage() override;

    QGraphicsScene *scene() const { return m_scene; }

signals:
    void sig_btnFilamentChange();
    void sig_btnFilamentView();
    void sig_btnBack();

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
