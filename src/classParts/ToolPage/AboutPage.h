#ifndef ABOUTPAGE_H
#define ABOUTPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for AboutPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class AboutPage : public SceneBase
{
    Q_OBJECT
public:
    AboutPage();
    ~AboutPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void flashStatus();
    void getUid(QString uid);

signals:
    void sig_back();
    void sig_home();
    void sig_clickLicense();

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
