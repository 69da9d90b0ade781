#ifndef WARNSTICKS_H
#define WARNSTICKS_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class ZButtonBase;
class myAroundBar;

// A whole dialog page around a dialog box. Four constructors, four variants:
//   WarnSticks()                                 progress: button-less box, hidden ring and caption
//   WarnSticks(TipStyle)                         notice or question with the OK icon
//   WarnSticks(TipStyle, TipIconStyle, ButtonTips)  invalid Wi-Fi password, accept and retry
//   WarnSticks(TipStyle, TipIconStyle, int)      first-start success notice 1, 2 or 3 with Next/Done
// The owner shows scene() on its dialog view.
class WarnSticks : public SceneBase
{
    Q_OBJECT
public:
    WarnSticks();
    explicit WarnSticks(TipStyle style);
    WarnSticks(TipStyle style, TipIconStyle icon, ButtonTips defaultAction);
    WarnSticks(TipStyle style, TipIconStyle icon, int number);
    ~WarnSticks() override;

    QGraphicsScene *scene() const { return m_scene; }
    WarnSticksTip *warnTip() const { return m_warnSticksTip; }
    WarnSticksTip *wifisuccess() const { return m_wifisuccess_warn; }
    WarnSticksTip *wifiFail() const { return m_wifiFail_warn; }
    myAroundBar *aroundBar() const { return m_progressBar; }
    ZButtonBase *progressLabel() const { return m_label; }
    ButtonBase *btnback() const { return m_bnt_back; }
    ButtonBase *btnHome() const { return m_bnt_backToHome; }
    ButtonBase *btnNext() const { return m_bnt_next; }
    QGroupBox *buttonBar() const { return m_boxAddButton; }

    void showProgress(bool show);
    void showNext(bool show);
    void isShowNextNotEnable(bool enable);
    void showHaveBackGround();
    void showNotHaveBackGround();

public slots:
    void setLabelText(QString text);
    void addWarnTips(QString text);
    void setBackGroundFontSize(int size);
    void setButtonTip(ButtonTips tip);
    void setButtonText(QString text);
    void setButtonLeftTip(ButtonTips tip);
    void setButtonLeftText(QString text);
    void setButtonRightTip(ButtonTips tip);
    void setButtonRightText(QString text);
    void setButtonVisibel(bool visible);
    void tempAnimate();

signals:
    void sig_accept_fail();
    void sig_retry_fail();
    void sig_click_next();

private:
    void initCommon(TipStyle style);
    void buildBackAndHome();
    void addBox(WarnSticksTip *box);
    static void animateStep();

    QGraphicsScene *m_scene = nullptr;
    WarnSticksTip *m_warnSticksTip = nullptr;
    WarnSticksTip *m_wifiFail_warn = nullptr;
    WarnSticksTip *m_wifisuccess_warn = nullptr;
    QGroupBox *m_boxAddButton = nullptr;
    ButtonBase *m_bnt_next = nullptr;
    TipStyle m_type = Empty;
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_backToHome = nullptr;
    myAroundBar *m_progressBar = nullptr;
    ZButtonBase *m_label = nullptr;
    LanguageManager m_languageManager = ENGLISH;
};

#endif
