#include "wifi/WifiListPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classParts/NamedScene.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

WifiListPage::WifiListPage()
{
    m_sceneName = QStringLiteral("WifiListPage");
    m_scene = namedPageScene(m_sceneName);
    m_close = new ButtonBase(QStringLiteral("NoName"));
    m_close->setButtonRectF(QRectF(-28, -28, 56, 56));
    m_close->setFontSize(20);
    m_close->setFontColor(Qt::white);
    m_close->changeButtonColor(QColor("#5E686D"));
    m_close->setRectFlameColor(QColor("#5E686D"));
    m_close->changeButtonName(QStringLiteral("X"), false);
    m_close->setPos(810, 44);
    m_scene->addItem(m_close);
    connect(m_close, &ButtonBase::released, this, &WifiListPage::sig_back);
}

WifiListPage::~WifiListPage()
{
    delete m_scene;
}

void WifiListPage::isVisibleClose(bool visible)
{
    m_close->setVisible(visible);
}

bool WifiListPage::isCloseVisible() const
{
    return m_close->isVisible();
}

void WifiListPage::setPageName(const QString &name)
{
    m_sceneName = name;
    for (QGraphicsItem *item : m_scene->items()) {
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item)) {
            const qreal centre = text->pos().x() + text->boundingRect().width() / 2;
            text->setText(name);
            text->setX(centre - text->boundingRect().width() / 2);
        }
    }
}
