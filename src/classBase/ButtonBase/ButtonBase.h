#ifndef BUTTONBASE_H
#define BUTTONBASE_H

#include <QColor>
#include <QFont>
#include <QGraphicsWidget>
#include <QList>
#include <QPen>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The touch button of the kit. The constructor chooses one of five kinds:
//   0 text in a rounded rectangle, 1 picture (round or plain), 2 picture card
//   with a caption, 3 text in a plain rectangle, 4 left-aligned text row.
// It draws around its own origin, shows a pressed look while it is the
// scene's mouse grabber, and has an enabled switch of its own: switched off
// it still takes the touch but emits nothing and shows no pressed look.
class ButtonBase : public QGraphicsWidget
{
    Q_OBJECT
public:
    // An extra text line drawn on the button; pos is its baseline origin.
    struct textTip {
        QString text;
        QSizeF pos;
    };
    // A caption given a box (item coordinates) rather than a position: the
    // kit sets it into the box by the fitting rule (CaptionFit).
    struct boxedCaption {
        QString text;
        QRectF box;
    };
    // A text as paint() lays it out: the ink's line box, the room it was
    // given (null for a tip placed by its page) and how it is drawn.
    struct DrawnText {
        QString text;
        QRectF rect;
        QRectF box;
        QColor color;
        QFont font;
    };

    explicit ButtonBase(QString name, QGraphicsItem *parent = nullptr);                  // kind 0
    ButtonBase(const QPixmap &pix, bool isRect, float heightOffset, QGraphicsItem *parent = nullptr);  // kind 1
    ButtonBase(int num, const QPixmap &pix, QString caption, QGraphicsItem *parent = nullptr);         // kind 2
    explicit ButtonBase(int num);                                                           // kind 3
    ButtonBase(int type, QString name, QGraphicsItem *parent = nullptr);                   // kind 4
    ~ButtonBase() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    void setFileNameColor(QColor color);
    void setIncreaseArea(bool increase);
    void changePixSize();
    void changeQueueFileName();
    void rectSetText();
    QFont bntFont() const;

    char kind() const { return m_flag; }
    // The extra text lines drawn on the button, in the order added.
    const QList<textTip> &textTips() const { return m_textTipList; }
    // Every text of the button where the unpressed look draws it.
    QList<DrawnText> drawnTexts() const { return layoutTexts(false); }

    // Keys of one row or set read as one set: every caption the kit fits
    // into them (a name set into its key, a caption given a box) stands at
    // one size, the largest at which each caption of the set fits its room
    // by the fitting rule. A key's own size is the start; a key may be in one
    // set at a time, and fitting a set again (its keys or captions changed)
    // sets it afresh. Text tips placed by their page are left as they are.
    static void fitAsOneSet(const QList<ButtonBase *> &keys);

public slots:
    void setButtonRectF(QRectF rect);
    void flashFontActivitedRect();
    void changeButtonName(QString name, bool toUpper);
    void flashFont();
    void flashFont(QFont font);
    void setFontSize(int size);
    void setFontName(QString family);
    void setFontWeight(QFont::Weight weight);
    void setFontFamily(QString family);
    void resetFontFamily();
    void setFontColor(QColor color);
    void setRectFlameColor(QColor color);
    void changeButtonColor(QColor color);
    void changeButtonPix(const QPixmap &pix);
    void setButtonPixZoom(qreal zoom);
    void addTextTip(QString text, QSizeF pos, bool toUpper);
    void addCaption(QString text, QRectF box, bool toUpper);
    // A caption under the picture, its ink centred in the strip of that
    // height below the key, in room 2 * halfRoom across (set smaller there
    // when wider).
    void addCaptionInStrip(const QString &text, qreal strip, qreal halfRoom);
    void textTipClear();
    qreal width();
    qreal height();
    QString buttonName();
    bool enable(bool on);
    bool isEnabled();

signals:
    void released();
    void pressed();
    void buttonNameChanged();
    void sendButtonName(QString name);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void initCommon();
    bool isTextKind() const { return m_flag == 0 || m_flag == 3 || m_flag == 4; }
    QRectF pictureRect() const;  // the picture centred, integer halves
    QFont scaledFont(qreal factor) const;
    QList<DrawnText> layoutTexts(bool pressed) const;
    void paintText(QPainter *painter, bool pressed);
    void paintPicture(QPainter *painter, bool pressed);
    void paintCard(QPainter *painter, bool pressed);

    QPixmap *m_pix = nullptr;
    QRectF m_defaultRectF;
    QString m_bntName;
    qreal m_zoom = 0;
    QFont m_font;
    QString m_fontName;
    QString m_pixName;
    qreal m_buttonNameHeight = 22;
    bool m_isChangePixSize = false;
    bool m_isChangeQueueFileName = false;
    int m_num = 0;
    int m_type = 0;
    char m_flag = 0;
    bool m_enable = true;
    bool m_isRect = false;
    QColor m_buttonColor;
    QSizeF m_textPos;
    QPen m_pen;
    QPen m_rectFlameColor;
    qreal m_fontStrWidth = 0;
    qreal m_fontStrHeight = 0;
    float m_height_offset = 1;
    QList<textTip> m_textTipList;
    QList<boxedCaption> m_captions;
    QColor m_fileName_color;
    bool m_rectSet = false;
    bool m_roomGiven = false;   // the page set the key's rectangle: its caption is fitted into it
    qreal m_setPointSize = 0;   // the size of the key's set (fitAsOneSet); 0: the key stands alone
};

#endif
