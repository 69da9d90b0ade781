#ifndef CKEYBOARD_H
#define CKEYBOARD_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QMap>
#include <QString>
#include <QStringList>

class ButtonBase;
class QGraphicsScene;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;
class WarnSticksTip;
class ZButtonBase;

// The page on which text is typed on the panel. Two surfaces share the scene:
//  - the full keyboard: 36 character keys (digits and QWERTY, a caps key and
//    a second sheet of symbols), ".", space, ".com"/"http://"/"https://",
//    delete, back and Done, under a strip with the prompt and the input line;
//  - a numeric pad, either for a dotted IPv4 address (four octet fields with a
//    blinking cursor) or for a plain number such as a port or a PIN.
// A caller picks the surface with needInputAllKey(), needInputServer() or
// needInputPort() before it shows scene(). Pages derived from the keyboard
// use only the public operations and the three signals.
// What is typed never goes to the log: it may be a password.
class CKeyBoard : public SceneBase
{
    Q_OBJECT
public:
    CKeyBoard();
    ~CKeyBoard() override;

    QGraphicsScene *scene() const;

    void needInputAllKey();
    void needInputServer();
    void needInputPort();

    void setInputStr(QString editStr, bool showLastChar);
    void setLabelText(QString text);
    void setIsInputPass(bool on);
    void setIsIpAddress(bool on);
    void setEditLengthRange(int minLen, int maxLen);
    // The number pad's entry line shows one mask character per digit (a
    // PIN) instead of the digits; what is typed is kept as it is.
    void setNumberMasked(bool on);
    void setIpAddress(QString s_str);
    QString getSsid();
    QString getPass();
    QString getType();
    void resetPassword();
    void setButtonDoneAllKey();
    void setButtonNextAllKey();
    void setInputPortDoneText();
    void setInputPortNextText();
    void showInterfaceForAllKey(bool show);
    void showInterfaceOnlyNumber(bool show);
    void showOnlyNumberEdit(bool show);
    void showOnlyNumberLabel(bool show);
    void togetherBtnIsVisible(bool show);
    void setTogetherVisible(bool show);
    void interfaceInit();
    void createIpAddressInterface();
    void startTimerOut();
    void stopTimerOut();

    // For checks: what the keyboard holds and shows.
    QString inputStr() const { return m_inputStr; }
    QString shownText() const;
    QString numberText() const;
    QString numberShownText() const;
    QStringList addressOctets() const;
    int addressIndex() const { return m_address_index; }
    bool isWarningShown() const;
    bool isCursorTimerRunning() const;
    bool isCapsOn() const { return m_isUpper; }
    bool isSecondSheet() const { return m_isSecondSheet; }

    // The remembered networks as the keyboard reads them: SSID -> password.
    // Empty lines and lines without "pass:" are skipped; a later line for the
    // same SSID wins.
    static QMap<QString, QString> parseRememberedNetworks(const QByteArray &content);

signals:
    void sig_inputEnd(QString str);
    void sig_keyBoardDone();
    void sig_keyBoardBack();

public slots:
    void slot_setSSID(QString ssid);
    void slot_setType(QString type);

private slots:
    void slot_clickBtn();
    void slot_change();
    void slot_point();
    void slot_space();
    void slot_together1();
    void slot_together2();
    void slot_together3();
    void slot_firstSheet();
    void slot_secondSheet();
    void slot_delete();
    void slot_back();
    void slot_finish();
    void slot_acceptWarn();
    void slot_timerOut();
    void slot_btnTypeNext();
    void slot_btnAddressNext();
    void slot_btnAddressFront();
    void slot_btnDelete();
    void slot_btnNum0();
    void slot_btnNum1();
    void slot_btnNum2();
    void slot_btnNum3();
    void slot_btnNum4();
    void slot_btnNum5();
    void slot_btnNum6();
    void slot_btnNum7();
    void slot_btnNum8();
    void slot_btnNum9();

private:
    static const int KEY_COUNT = 36;

    QPushButton *makeKey(const QRect &geometry, int pointSize);
    void place(QWidget *widget, const QRect &geometry);
    void setKeyIcon(QPushButton *key, const QString &picture);
    void showPrompt(const QString &text, QFont font);
    void setPadKeyText(const QString &text);
    void loadKeys(const QString *table);
    void appendText(const QString &text);
    void typeDigit(int digit);
    QLabel *currentOctet() const;
    void moveFocus();
    void layoutPad(bool addressMode);
    void showWarning();
    static bool isValidAddress(const QString &text);
    static void lockAgainstTyping(QLineEdit *line);

    int m_address_index = 1;
    LanguageManager m_languageManager = ENGLISH;
    QPushButton *m_btn[KEY_COUNT] = {};
    QLineEdit *m_edit = nullptr;
    QPushButton *m_finish = nullptr;
    QPushButton *m_labelTip = nullptr;
    static const QString keyCode[KEY_COUNT];
    static const QString UpperkeyCode[KEY_COUNT];
    static const QString OtherCode[KEY_COUNT];
    QGraphicsScene *m_scene = nullptr;
    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
    QGroupBox *m_boxLine = nullptr;
    ButtonBase *m_btnClose = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_point = nullptr;
    QPushButton *m_firstSheet = nullptr;
    QPushButton *m_secondSheet = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_space = nullptr;
    QPushButton *m_together1 = nullptr;
    QPushButton *m_together2 = nullptr;
    QPushButton *m_together3 = nullptr;
    bool m_isUpper = false;
    bool m_isSecondSheet = false;
    QString m_inputStr;
    bool m_isInputPass = false;
    QString m_ssid;
    QString m_password;
    QString m_type;
    WarnSticksTip *m_warnTip = nullptr;
    bool m_isIpAddress = false;
    int m_editLength = 64;
    QGroupBox *m_inputBox = nullptr;
    QLabel *m_address1 = nullptr;
    QLabel *m_point1 = nullptr;
    QLabel *m_address2 = nullptr;
    QLabel *m_point2 = nullptr;
    QLabel *m_address3 = nullptr;
    QLabel *m_point3 = nullptr;
    QLabel *m_address4 = nullptr;
    QPushButton *m_focus = nullptr;
    ButtonBase *m_btn_number[10] = {};
    ButtonBase *m_btn_numberNext = nullptr;
    ButtonBase *m_btn_numberFront = nullptr;
    ButtonBase *m_btn_numberDelete = nullptr;
    ZButtonBase *m_btn_numberBtnNext = nullptr;
    int m_padNextSize = 25;  // the size the language asks for
    QTimer *m_timer = nullptr;
    bool m_focusLine = true;
    QLineEdit *m_onlyNumberEdit = nullptr;
    QPushButton *m_onlyNumberLabel = nullptr;
    QGroupBox *m_onlyNumberGroup = nullptr;
    bool m_isInputPort = false;
};

#endif
