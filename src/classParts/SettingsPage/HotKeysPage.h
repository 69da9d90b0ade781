#ifndef HOTKEYSPAGE_H
#define HOTKEYSPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"
#include "classParts/SettingsPage/HotKeysPoints.h"

#include <QPointF>
#include <QString>
#include <QVector>

class ButtonBase;
class QGraphicsItem;
class QGraphicsScene;

// Chooses the two functions on the home screen's short-cut keys. Two
// carousels, one a key, show the choice in colour between two grey
// neighbours; the six keys shown are always six different functions, so
// the two choices can never be the same and a carousel never offers the
// other's keys. Nothing is sent until accept: back leaves the home screen
// as it was, and the carousels keep what was left for the next visit.
class HotKeysPage : public SceneBase
{
    Q_OBJECT
public:
    enum ArrowFlag { MinusDirect = 0, PlusDirect = 1 };

    HotKeysPage();
    ~HotKeysPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    // Prepares an opening: accept dead until something changes, restore
    // defaults dead when the stored pair already is the default one.
    void pageInit(bool factoryPair);

    // What the page shows, for checks: left, middle and right of a carousel.
    QVector<HotKeysPoints> upperKeys() const { return {m_upLeft, m_upMiddlePoint, m_upRight}; }
    QVector<HotKeysPoints> lowerKeys() const { return {m_downLeft, m_downMiddlePoint, m_downRight}; }
    bool isAcceptEnabled() const;
    bool isDefaultEnabled() const;
    bool isFaceShown(HotKeysPoints key, bool coloured) const;

public slots:
    void upLeftArrowClicked();
    void upRightArrowClicked();
    void downLeftArrowClicked();
    void downRightArrowClicked();
    void hotKeysAccept();
    void hotKeyDefault();
    HotKeysPoints findTheNeededPoint(HotKeysPoints keyPoint, ArrowFlag flag);
    bool isPointNeeded(int keyPoint);
    void flashHotKeysView();

signals:
    void sig_back();
    void sig_home();
    void sig_sendHotKeysPoints(HotKeysPoints first, HotKeysPoints second);

private:
    void flushButton(ButtonBase *button, const QString &caption, int size, int key);
    void captionsBelowPicture(ButtonBase *button, qreal heightFactor);
    void setDefaultArrangement();
    void layoutCarousels();
    void stepCarousel(bool upper, ArrowFlag flag);
    void changed();
    ButtonBase *pictureButton(const QString &picture, float height, const QString &name);

    LanguageManager m_languageManager = ENGLISH;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsItem *m_hotKeysParent = nullptr;
    ButtonBase *m_bnt_basePoint[kHotKeysCount] = {};
    ButtonBase *m_bnt_grayPoint[kHotKeysCount] = {};
    HotKeysPoints m_upMiddlePoint = FilamentPoint;
    HotKeysPoints m_downMiddlePoint = LevelPoint;
    HotKeysPoints m_pointFirst = FilamentPoint;
    HotKeysPoints m_pointEnd = JogModePoint;
    HotKeysPoints m_upLeft = JogModePoint;
    HotKeysPoints m_upRight = ServicePoint;
    HotKeysPoints m_downLeft = AboutPoint;
    HotKeysPoints m_downRight = SettingsPoint;
    ButtonBase *m_bnt_upLeft = nullptr;
    ButtonBase *m_bnt_upRight = nullptr;
    ButtonBase *m_bnt_downLeft = nullptr;
    ButtonBase *m_bnt_downRight = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_accept = nullptr;
    ButtonBase *m_bnt_default = nullptr;
    // Where the left, middle and right faces of each carousel stand.
    QPointF m_upPos[3];
    QPointF m_downPos[3];
};

#endif
