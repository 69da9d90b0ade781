#ifndef WIFILISTPAGE_H
#define WIFILISTPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;

// Stand-in for the list page (network list, and base of the country and
// language lists): the controller builds, wires and shows it; the rows and
// their choice come with the rest of the network pages. It already carries
// its close button, which the controller shows or hides.
class WifiListPage : public SceneBase
{
    Q_OBJECT
public:
    WifiListPage();
    ~WifiListPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void isVisibleClose(bool visible);
    bool isCloseVisible() const;

signals:
    void sig_back();
    void sig_home();
    void sig_ssid(QString row);
    void sig_type(QString type);
    void sig_accept();

protected:
    // For the lists built on this page: their name on the scene.
    void setPageName(const QString &name);

private:
    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_close = nullptr;
};

#endif
