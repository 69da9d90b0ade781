#ifndef SEARCHWIFILISTPAGE_H
#define SEARCHWIFILISTPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;

// Stand-in for SearchWifiListPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the network pages.
class SearchWifiListPage : public SceneBase
{
    Q_OBJECT
public:
    SearchWifiListPage();
    ~SearchWifiListPage() override;

    QGraphicsScene *scene() const { return m_scene; }

private:
    QGraphicsScene *m_scene = nullptr;
};

#endif
