#ifndef WARNSTICKSTIP_H
#define WARNSTICKSTIP_H

#include <QGraphicsWidget>
#include <QRectF>

class ButtonBase;
class ZButtonBase;

// Which parts a dialog box has.
enum TipStyle { Empty = 0, No_ButtonAndLable = 1, One_Button = 2, Two_Button = 3 };
// The icon above the message.
enum TipIconStyle { IconEmpty = 0, Icon_Ok = 1, Icon_Tip = 2, Icon_Warning = 3, Icon_Error = 4, Icon_Ask = 5 };
// What a button means; its release emits the matching signal of the box.
enum ButtonTips { Cancel = 0, Retry = 1, Later = 2, Accept = 3, Restart = 4, No = 5, Yes = 6, Decline = 7, Build = 8 };

// The standard dialog box: a full-width grey box with a white message panel,
// an icon, a close button, a hidden label bar and one, two or three buttons.
// All visible parts hang on a host item (tipHost()) that the page adds to its
// own scene and shows or hides; the box object itself is never put into a
// scene. A button's meaning is read when it is released, so pages may change
// meanings at any time. Delete the box before the scene that holds its host.
class WarnSticksTip : public QGraphicsWidget
{
    Q_OBJECT
public:
    WarnSticksTip();
    WarnSticksTip(TipStyle style, TipIconStyle icon, ButtonTips defaultAction);
    ~WarnSticksTip() override;

    QGraphicsItem *tipHost() const { return m_parent; }
    ZButtonBase *aButton() const { return m_aButton; }
    ZButtonBase *bButtonLeft() const { return m_bButton_00; }
    ZButtonBase *bButtonRight() const { return m_bButton_01; }
    ZButtonBase *threeButton() const { return m_threeButton; }
    ZButtonBase *lable() const { return m_warn; }
    ZButtonBase *backGround() const { return m_setGroundTip; }
    ZButtonBase *btnBackGround() const { return m_backGround; }
    ZButtonBase *btnMyBackGround() const { return m_myBackGround; }
    ButtonBase *btnBackGroundGray() const { return m_myGroundGray; }
    ButtonBase *setIconButton() const { return m_setIconButton; }
    ButtonBase *closeDialog() const { return m_btnClose; }
    TipStyle style() const { return m_type; }

    void setTwoButtonBackgroundColorBlue();
    void setTwoButtonBackgroundColorRed();

    // The picture of an icon style (empty for IconEmpty).
    static QString iconPath(TipIconStyle icon);

    // Sets the message (";" starts a line) so that it stays in the room
    // between the icon and the bottom of the white message panel: a line too
    // wide is broken between words (inside a word only when the word alone
    // is too wide), the font is made smaller, down to a floor, while the
    // lines do not fit, and what still does not fit is cut off with "...".
    void setFittedMessage(QString text, int fontSize, bool toUpper = true);
    // That room, in the message's own coordinates.
    QRectF messageRoom() const;

public slots:
    void setButtonTip(ButtonTips tip);
    void setButtonLeftTip(ButtonTips tip);
    void setButtonRightTip(ButtonTips tip);
    void setButton(QString text);
    void setButtonLeft(QString text);
    void setButtonRight(QString text);
    void setLabel(QString text);
    void addThreeButton();
    void mvLeftToMiddle();
    qreal width();
    qreal height();

signals:
    void sig_no();
    void sig_yes();
    void sig_decline();
    void sig_build();
    void sig_cancel();
    void sig_retry();
    void sig_later();
    void sig_accept();
    void sig_restart();

private:
    void buildParts();
    void buildButtons();
    void emitTip(ButtonTips tip);
    ZButtonBase *makeBox(const QRectF &field);
    ZButtonBase *makeActionButton(const QColor &color, int fontSize);

    QRectF m_defaultRect;
    QGraphicsItem *m_parent = nullptr;
    ZButtonBase *m_warn = nullptr;
    ZButtonBase *m_whiteLine = nullptr;
    ZButtonBase *m_aButton = nullptr;
    ButtonTips m_abuttonTip = Cancel;
    ZButtonBase *m_bButton_00 = nullptr;
    ZButtonBase *m_bButton_01 = nullptr;
    ButtonTips m_bButton_00Tip = Cancel;
    ButtonTips m_bButton_01Tip = Cancel;
    ZButtonBase *m_backGround = nullptr;
    ZButtonBase *m_myBackGround = nullptr;
    ZButtonBase *m_setGroundTip = nullptr;
    ButtonBase *m_setIconButton = nullptr;
    ButtonBase *m_btnClose = nullptr;
    ZButtonBase *m_threeButton = nullptr;
    TipStyle m_type = Empty;
    TipIconStyle m_tipIcon = IconEmpty;
    ButtonTips m_defaultAction = Cancel;
    ButtonBase *m_myGroundGray = nullptr;
    ButtonBase *m_myGroundWhite = nullptr;
};

#endif
