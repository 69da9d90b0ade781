/*
 * Runs an on-screen keyboard in its own graphics scene, with three modes: a full character
 * keyboard, a digit pad for the four parts of an IPv4 address, and the same pad for a single line
 * of digits. The constructor builds the widgets of all three, and the needInput calls only show,
 * hide and move them. Typed text gathers in m_inputStr, or in the four octet labels in address
 * mode, and leaves through sig_inputEnd. Text, masking and length limit are set by separate calls
 * and survive a change of mode.
 */
#include "keyboard/CKeyBoard.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "device/DeviceRoot.h"
#include "tool/Ipv4Address.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

// Row 1 keys 1-10, row 2 keys 11-20, row 3 keys 21-29, row 4 keys 30-36.
const QString CKeyBoard::keyCode[KEY_COUNT] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "q", "w", "e", "r", "t", "y", "u", "i", "o", "p",
    "a", "s", "d", "f", "g", "h", "j", "k", "l",
    "z", "x", "c", "v", "b", "n", "m"};
// Must keep the index order of keyCode: loadKeys() writes a table to the keys by index, so index
// 10 has to be "q" there and "Q" here.
const QString CKeyBoard::UpperkeyCode[KEY_COUNT] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P",
    "A", "S", "D", "F", "G", "H", "J", "K", "L",
    "Z", "X", "C", "V", "B", "N", "M"};
// "&&" is how a button shows a single "&"; keys 31-36 lie under the shortcut
// keys on this sheet and never show.
const QString CKeyBoard::OtherCode[KEY_COUNT] = {
    "!", "@", "#", "$", "%", "^", "&&", "*", "(", ")",
    "-", "_", "+", "=", "~", "`", "{", "}", "[", "]",
    ":", "\\", ";", "'", "<", ">", "?", ",", "/",
    "|", QString(QChar(0x3002)), QString(QChar(0x3001)), QString(QChar(0xFF01)),
    QString(QChar(0x300B)), QString(QChar(0xFFE5)), QString(QChar(0x300A))};

namespace {

// A device path, so it is opened only through DeviceRoot::path(), which maps it into the root when
// one is set.
const char *const kRememberedNetworks = "/opt/var/rememberWifi.conf";
const char *const kKeyStyle =
    "QPushButton{background-color:#11a19c;border:none;color:white}"
    "QPushButton::pressed{background-color:rgb(51, 170, 255);border:1px}";
// The done and next keys are yellow: white does not read on it (1.4:1), this
// dark grey does at any size (4.8:1).
const char *const kDoneKeyText = "#595a5c";
const char *const kOctetStyle = "QLabel{color:#5E686D;background:white;border-style:none;border:0px}";
const char *const kWhiteBoxStyle = "QGroupBox{background-color:white;border: 3px solid;border-color:#d3d3d4}";
// Left edges of the four octets inside m_inputBox. Each is kOctetW wide, so the first covers 15 to
// 150 and the last ends at 630 in a box of 650. moveFocus() derives the cursor's place from the
// same two constants.
const int kOctetX[4] = {15, 165, 330, 495};
const int kOctetW = 135;

bool oneOf(LanguageManager l, std::initializer_list<LanguageManager> set)
{
    for (LanguageManager x : set)
        if (x == l)
            return true;
    return false;
}

}  // namespace

// Builds the widgets of every mode but chooses none, so one of the needInput calls has to follow
// to decide what shows. The order inside matters: interfaceInit() needs all keys, and the timer
// exists only at the very end.
CKeyBoard::CKeyBoard()
{
    // Read once and kept: the font sizes below are picked from this value, so a later language
    // change does not reach a keyboard that already exists.
    m_languageManager = PickSettingsConf().languageFirmware();
    m_ssid = QStringLiteral("ssid not set");
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor("#595a5c"));

    // The background goes in before the keys, because items of equal z value in a scene are drawn
    // in the order they were added, later ones on top.
    m_box = new QGroupBox();
    m_box->setStyleSheet(
        QStringLiteral("QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    place(m_box, QRect(77, 90, 700, 370));
    m_box1 = new QGroupBox();
    m_box1->setStyleSheet(
        QStringLiteral("QGroupBox{background-image:url(:/img/bg02.png);background-color:#595a5c;border:2px}"));
    place(m_box1, QRect(77, 350, 700, 110));
    m_box1->hide();

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5);
    m_btnClose->setIncreaseArea(true);
    m_btnClose->setPos(750, 110);
    m_scene->addItem(m_btnClose);

    // The strip: prompt, input line and Done.
    m_boxLine = new QGroupBox();
    m_boxLine->setFlat(true);
    m_boxLine->setStyleSheet(QStringLiteral("QGroupBox{background-color:white;border-style:none;border:none}"));
    const QString light = SetFontType().getArquitectaLight();
    m_labelTip = new QPushButton(m_boxLine);
    // The width set here is what showPrompt() measures against, so the geometry has to come before
    // the first prompt.
    m_labelTip->setGeometry(1, 10, 200, 40);
    m_labelTip->setFlat(true);
    m_labelTip->setFocusPolicy(Qt::NoFocus);
    m_labelTip->setStyleSheet(QStringLiteral("QPushButton{background-color:white;color: #5E686D;border:2px}"));
    showPrompt(Capitals::of(g_TextManager[T_SERVERADDRESS]) + QLatin1Char(':'), QFont(light, 15, QFont::DemiBold));
    m_edit = new QLineEdit(m_boxLine);
    m_edit->setGeometry(200, 10, 300, 40);
    m_edit->setMaxLength(64);
    // Only the pad types: a line with focus would take a USB keyboard's or
    // the barcode scanner's keys in clear text, behind a password's mask,
    // while Done still sends what the pad typed.
    lockAgainstTyping(m_edit);
    m_edit->setFont(QFont(light, 18, QFont::DemiBold));
    m_edit->setStyleSheet(QStringLiteral(
        "QLineEdit{border:2px solid #596c80;border-radius:8px;background-color:rgba(255, 255, 255, 10);color:#5E686D}"));
    m_finish = new QPushButton(m_boxLine);
    m_finish->setGeometry(510, 10, 120, 40);
    m_finish->setFocusPolicy(Qt::NoFocus);
    m_finish->setFont(QFont(light, oneOf(m_languageManager, {RUSSIAN, GREEK, POLISH, PORTUGUESE, TURKISH}) ? 12 : 16,
                            QFont::DemiBold));
    m_finish->setStyleSheet(QString::fromLatin1(
        "QPushButton{background-color:#d7df28;color:%1;border-radius:8px}"
        "QPushButton::pressed{background-color:rgb(51, 170, 255);border:1px}").arg(QLatin1String(kDoneKeyText)));
    m_finish->setText(Capitals::of(g_TextManager[BNT_DONE]));
    place(m_boxLine, QRect(83, 93, 630, 50));

    // Character keys.
    for (int i = 0; i < KEY_COUNT; ++i) {
        // Keys stand 70 apart and are 67 wide, which leaves a gap of 3; rows are 60 apart. The
        // third and fourth rows start further right, so index 20 is at x 113 and index 29 at x
        // 149.
        QRect g;
        if (i < 10)
            g = QRect(79 + 70 * i, 160, 67, 55);
        else if (i < 20)
            g = QRect(79 + 70 * (i - 10), 220, 67, 55);
        else if (i < 29)
            g = QRect(113 + 70 * (i - 20), 280, 67, 55);
        else
            g = QRect(149 + 70 * (i - 29), 340, 67, 55);
        m_btn[i] = makeKey(g, 20);
        m_btn[i]->setText(keyCode[i]);
        connect(m_btn[i], &QPushButton::clicked, this, &CKeyBoard::slot_clickBtn);
    }
    m_change = makeKey(QRect(79, 340, 67, 115), 14);
    setKeyIcon(m_change, QStringLiteral(":/img/keyBoard/cap.png"));
    m_point = makeKey(QRect(149, 400, 67, 55), 20);
    m_point->setText(QStringLiteral("."));
    m_space = makeKey(QRect(219, 400, 136, 55), 14);
    setKeyIcon(m_space, QStringLiteral(":/img/keyBoard/kongge.png"));
    m_firstSheet = makeKey(QRect(359, 400, 136, 55), 14);
    m_secondSheet = makeKey(QRect(499, 400, 136, 55), 14);
    m_back = makeKey(QRect(639, 400, 134, 55), 14);
    setKeyIcon(m_back, QStringLiteral(":/img/keyBoard/back.png"));
    m_delete = makeKey(QRect(639, 340, 134, 55), 14);
    setKeyIcon(m_delete, QStringLiteral(":/img/keyBoard/delete.png"));
    // The three shortcut keys each cover two keys of the fourth row: this one spans 219 to 355,
    // over index 30 at 219 and index 31 at 289. togetherBtnIsVisible() therefore shows either the
    // shortcuts or those six keys.
    m_together1 = makeKey(QRect(219, 340, 136, 55), 20);
    m_together1->setText(QStringLiteral(".com"));
    m_together2 = makeKey(QRect(359, 340, 136, 55), 20);
    m_together2->setText(QStringLiteral("http://"));
    m_together3 = makeKey(QRect(499, 340, 136, 55), 20);
    m_together3->setText(QStringLiteral("https://"));

    connect(m_change, &QPushButton::clicked, this, &CKeyBoard::slot_change);
    connect(m_point, &QPushButton::clicked, this, &CKeyBoard::slot_point);
    connect(m_space, &QPushButton::clicked, this, &CKeyBoard::slot_space);
    connect(m_together1, &QPushButton::clicked, this, &CKeyBoard::slot_together1);
    connect(m_together2, &QPushButton::clicked, this, &CKeyBoard::slot_together2);
    connect(m_together3, &QPushButton::clicked, this, &CKeyBoard::slot_together3);
    connect(m_firstSheet, &QPushButton::clicked, this, &CKeyBoard::slot_firstSheet);
    connect(m_secondSheet, &QPushButton::clicked, this, &CKeyBoard::slot_secondSheet);
    connect(m_delete, &QPushButton::clicked, this, &CKeyBoard::slot_delete);
    connect(m_back, &QPushButton::clicked, this, &CKeyBoard::slot_back);
    connect(m_finish, &QPushButton::clicked, this, &CKeyBoard::slot_finish);
    // The close cross does the same as the back key: it leaves the keyboard without sending any
    // text.
    connect(m_btnClose, &ButtonBase::released, this, &CKeyBoard::slot_back);

    // Sets texts, icons and visibility of the keys, so it can run only once all of them exist.
    interfaceInit();

    // The warning for an address that is not one.
    m_warnTip = new WarnSticksTip(One_Button, Icon_Warning, Accept);
    m_warnTip->backGround()->yValueAdjust(-0.6);
    m_warnTip->backGround()->setFontSize(30);
    m_warnTip->backGround()->setText(g_TextManager[T_IPADDRESSINVALID], true);
    m_warnTip->setLabel(Capitals::of(g_TipTextManager[TIP_ERROR_LABEL]));
    m_warnTip->setButton(g_TextManager[BNT_ACCEPT]);
    m_warnTip->setButtonTip(Accept);
    m_warnTip->aButton()->setFiledBackGroundColor(QColor("#e85c58"));
    m_warnTip->aButton()->setFiledFlameColor(QColor("#e85c58"));
    connect(m_warnTip, &WarnSticksTip::sig_accept, this, &CKeyBoard::slot_acceptWarn);

    createIpAddressInterface();

    // The needInput calls start or stop this timer, so none of them may run before this point. The
    // interval follows the time scale: 1000 ms becomes 100 ms at a scale of 0.1.
    m_timer = new QTimer(this);
    m_timer->setInterval(DeviceRoot::scaledMs(1000));
    connect(m_timer, &QTimer::timeout, this, &CKeyBoard::slot_timerOut);
}

// The scene deletes the items still in it, and with them the embedded widgets, so only the warning
// and the scene itself are deleted by hand. The timer goes as a child of this object.
CKeyBoard::~CKeyBoard()
{
    // The warning's host may lie in the scene: take it out before either goes.
    if (m_warnTip->tipHost()->scene())
        m_scene->removeItem(m_warnTip->tipHost());
    delete m_warnTip;
    delete m_scene;
}

QGraphicsScene *CKeyBoard::scene() const
{
    return m_scene;
}

// Makes a character or function key and puts it into the scene. The key takes no focus, so a tap
// does not move it. The size is already fixed on return, which setKeyIcon() relies on.
QPushButton *CKeyBoard::makeKey(const QRect &geometry, int pointSize)
{
    auto *key = new QPushButton();
    key->setFlat(true);
    key->setFocusPolicy(Qt::NoFocus);
    key->setFont(QFont(SetFontType().getArquitectaLight(), pointSize, QFont::DemiBold));
    key->setStyleSheet(QString::fromLatin1(kKeyStyle));
    place(key, geometry);
    return key;
}

// Closes each way a user could change the line past the keys: focus, editing, the context menu
// with its paste entry, and dropped text. setText() still works on a read-only line, and that is
// how the key slots fill it.
void CKeyBoard::lockAgainstTyping(QLineEdit *line)
{
    line->setFocusPolicy(Qt::NoFocus);
    line->setReadOnly(true);
    line->setContextMenuPolicy(Qt::NoContextMenu);
    line->setAcceptDrops(false);
}

// Puts a widget into the scene at scene coordinates. The widget must have no parent, since the
// scene embeds only top-level widgets; from then on the scene owns it together with its children.
void CKeyBoard::place(QWidget *widget, const QRect &geometry)
{
    // A widget in a scene keeps at least its minimum size hint; the layout
    // here is exact, so the size is fixed before the widget goes in.
    widget->setFixedSize(geometry.size());
    m_scene->addWidget(widget);
    widget->setGeometry(geometry);
}

// The prompt and the pad's Next/Done key take the size chosen for the
// language; only a text that would not fit at that size is set smaller.
void CKeyBoard::showPrompt(const QString &text, QFont font)
{
    // The label is 200 wide, so 194 remain for the text. At 6 points the loop stops even if the
    // text is still too wide.
    const int room = m_labelTip->width() - 6;
    while (font.pointSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSize(font.pointSize() - 1);
    m_labelTip->setFont(font);
    m_labelTip->setText(text);
}

// Starts from m_padNextSize on each call and not from the size last used, so a long text that had
// to shrink does not leave the next, shorter one small.
void CKeyBoard::setPadKeyText(const QString &text)
{
    QFont font = m_btn_numberBtnNext->textFont();
    int size = m_padNextSize;
    font.setPointSizeF(size);
    const qreal room = m_btn_numberBtnNext->width() - 8;
    // Measured in capitals, which are usually wider than the text as passed; measuring the plain
    // text could let the label run over the edge of the key.
    while (size > 6 && QFontMetricsF(font).horizontalAdvance(Capitals::of(text)) > room)
        font.setPointSizeF(--size);
    m_btn_numberBtnNext->setFontSize(size);
    m_btn_numberBtnNext->setText(text, true);
}

// The icon takes three quarters of the key, rounded down: a key of 67 by 55 gets 50 by 41. The key
// needs its final size before this call.
void CKeyBoard::setKeyIcon(QPushButton *key, const QString &picture)
{
    key->setIcon(QIcon(picture));
    key->setIconSize(QSize(key->width() * 3 / 4, key->height() * 3 / 4));
}

// Builds the pad for both of its modes: the four octet labels with their cursor, the single digit
// line, the digit keys and the Next key. Everything goes into the scene at once; which part shows
// is left to the needInput calls.
void CKeyBoard::createIpAddressInterface()
{
    const QString medium = SetFontType().getArquitectaMedium();

    m_onlyNumberLabel = new QPushButton();
    m_onlyNumberLabel->setFlat(true);
    m_onlyNumberLabel->setFocusPolicy(Qt::NoFocus);
    m_onlyNumberLabel->setFont(QFont(SetFontType().getArquitectaLight(), 18, QFont::DemiBold));
    m_onlyNumberLabel->setStyleSheet(
        QStringLiteral("QPushButton{background-color:white;color: #5E686D;border:2px;text-align : center}"));
    m_onlyNumberLabel->setText(Capitals::of(g_TextManager[T_SERVERADDRESS]) + QLatin1Char(':'));
    place(m_onlyNumberLabel, QRect(135, 100, 580, 50));

    m_inputBox = new QGroupBox();
    m_inputBox->setStyleSheet(QString::fromLatin1(kWhiteBoxStyle));
    // Pointers to the members, so that one loop can create the four labels and store each in its
    // own field.
    QLabel **octets[4] = {&m_address1, &m_address2, &m_address3, &m_address4};
    for (int i = 0; i < 4; ++i) {
        QLabel *label = new QLabel(m_inputBox);
        label->setGeometry(kOctetX[i], 4, kOctetW, 40);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QString::fromLatin1(kOctetStyle));
        label->setFont(QFont(medium, 18, QFont::DemiBold));
        *octets[i] = label;
    }
    QLabel **dots[3] = {&m_point1, &m_point2, &m_point3};
    const int dotX[3] = {145, 310, 475};
    for (int i = 0; i < 3; ++i) {
        QLabel *label = new QLabel(QStringLiteral("."), m_inputBox);
        label->setGeometry(dotX[i], 4, 10, 40);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QString::fromLatin1(kOctetStyle));
        label->setFont(QFont(medium, 18, QFont::DemiBold));
        *dots[i] = label;
    }
    // The cursor is a thin, unfocusable button with no text. It is a child of m_inputBox and so
    // disappears with the octets.
    m_focus = new QPushButton(m_inputBox);
    m_focus->setFocusPolicy(Qt::NoFocus);
    m_focus->setStyleSheet(
        QStringLiteral("QPushButton{color:#5E686D;background:#d3d3d4;border-style:solid;border:2px}"));
    place(m_inputBox, QRect(100, 160, 650, 50));
    // moveFocus() reads the index, so it is set first.
    m_address_index = 1;
    moveFocus();

    m_onlyNumberGroup = new QGroupBox();
    m_onlyNumberGroup->setFlat(true);
    m_onlyNumberGroup->setStyleSheet(QString::fromLatin1(kWhiteBoxStyle));
    m_onlyNumberEdit = new QLineEdit(m_onlyNumberGroup);
    lockAgainstTyping(m_onlyNumberEdit);
    m_onlyNumberEdit->setGeometry(5, 5, 640, 40);
    m_onlyNumberEdit->setMaxLength(64);
    m_onlyNumberEdit->setFont(QFont(medium, 18, QFont::DemiBold));
    m_onlyNumberEdit->setStyleSheet(QStringLiteral("QLineEdit{border:0px solid white;;color:#5E686D}"));
    // The same rectangle as m_inputBox: the octets and the digit line lie on top of each other,
    // and each mode has to hide one of them.
    place(m_onlyNumberGroup, QRect(100, 160, 650, 50));

    for (int d = 0; d < 10; ++d) {
        m_btn_number[d] = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/num%1.bmp").arg(d)), false, 1.5);
        m_scene->addItem(m_btn_number[d]);
    }
    m_btn_numberNext = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/next1.bmp")), false, 1.5);
    m_btn_numberFront = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/front1.bmp")), false, 1.5);
    m_btn_numberDelete = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/delete.bmp")), false, 1.5);
    m_scene->addItem(m_btn_numberNext);
    m_scene->addItem(m_btn_numberFront);
    m_scene->addItem(m_btn_numberDelete);

    m_btn_numberBtnNext = new ZButtonBase(QStringLiteral(" "), true);
    m_btn_numberBtnNext->setFieldRectF(QRectF(-50, -31.5, 100, 63));
    m_btn_numberBtnNext->setFiledBackGroundColor(QColor("#d7df28"));
    m_btn_numberBtnNext->setFiledFlameColor(QColor("#d7df28"));
    m_btn_numberBtnNext->setFontColor(QColor(kDoneKeyText));
    m_btn_numberBtnNext->setFontWeight(QFont::DemiBold);
    const LanguageManager l = m_languageManager;
    // The starting size for the language, 25 unless a list below names it; Dutch gets 14 and
    // Russian 10, for example. setPadKeyText() may go lower but never higher.
    int size = 25;
    if (oneOf(l, {SPANISH_NA, FRENCH_CANADIAN, SPANISH_EU, FRENCH_EU, FINNISH}))
        size = 15;
    else if (oneOf(l, {ITALIAN, DANISH}))
        size = 18;
    else if (oneOf(l, {GERMAN, NORWEGIAN, SWEDISH}))
        size = 20;
    else if (oneOf(l, {DUTCH, HUNGARIAN}))
        size = 14;
    else if (oneOf(l, {RUSSIAN, GREEK}))
        size = 10;
    else if (oneOf(l, {POLISH, PORTUGUESE, TURKISH}))
        size = 12;
    // Has to be stored before the next call, which takes its starting size from it.
    m_padNextSize = size;
    setPadKeyText(g_TextManager[BNT_NEXT]);
    m_scene->addItem(m_btn_numberBtnNext);

    layoutPad(true);

    connect(m_btn_number[0], &ButtonBase::released, this, &CKeyBoard::slot_btnNum0);
    connect(m_btn_number[1], &ButtonBase::released, this, &CKeyBoard::slot_btnNum1);
    connect(m_btn_number[2], &ButtonBase::released, this, &CKeyBoard::slot_btnNum2);
    connect(m_btn_number[3], &ButtonBase::released, this, &CKeyBoard::slot_btnNum3);
    connect(m_btn_number[4], &ButtonBase::released, this, &CKeyBoard::slot_btnNum4);
    connect(m_btn_number[5], &ButtonBase::released, this, &CKeyBoard::slot_btnNum5);
    connect(m_btn_number[6], &ButtonBase::released, this, &CKeyBoard::slot_btnNum6);
    connect(m_btn_number[7], &ButtonBase::released, this, &CKeyBoard::slot_btnNum7);
    connect(m_btn_number[8], &ButtonBase::released, this, &CKeyBoard::slot_btnNum8);
    connect(m_btn_number[9], &ButtonBase::released, this, &CKeyBoard::slot_btnNum9);
    connect(m_btn_numberNext, &ButtonBase::released, this, &CKeyBoard::slot_btnAddressNext);
    connect(m_btn_numberFront, &ButtonBase::released, this, &CKeyBoard::slot_btnAddressFront);
    connect(m_btn_numberDelete, &ButtonBase::released, this, &CKeyBoard::slot_btnDelete);
    connect(m_btn_numberBtnNext, &ZButtonBase::released, this, &CKeyBoard::slot_btnTypeNext);
}

// Places the digits in two rows of five. The address layout starts at x 140 and leaves column 615
// for the two arrow keys; without arrows the digits start at 175 and Delete and Next move in from
// 710 to 670.
void CKeyBoard::layoutPad(bool addressMode)
{
    const int firstX = addressMode ? 140 : 175;
    for (int k = 1; k <= 10; ++k) {
        // Puts 0 after 9: k = 10 gives digit 0, column 4 and row 1, the last place of the second
        // row.
        const int digit = k % 10;  // 1..9, then 0 last
        const int column = (k - 1) % 5;
        const int row = (k - 1) / 5;
        m_btn_number[digit]->setPos(firstX + 95 * column, row == 0 ? 280 : 380);
    }
    m_btn_numberNext->setPos(615, 280);
    m_btn_numberFront->setPos(615, 380);
    m_btn_numberDelete->setPos(addressMode ? 710 : 670, 280);
    m_btn_numberBtnNext->setPos(addressMode ? 710 : 670, 380);
}

// --- modes -------------------------------------------------------------------

void CKeyBoard::needInputAllKey()
{
    m_isInputPort = false;
    stopTimerOut();
    showInterfaceOnlyNumber(false);
    showOnlyNumberEdit(false);
    showOnlyNumberLabel(false);
    showInterfaceForAllKey(true);
    interfaceInit();
}

// Switches to the four octets and starts the blinking cursor. The octet contents are kept;
// setIpAddress() fills or clears them.
void CKeyBoard::needInputServer()
{
    m_isInputPort = false;
    showInterfaceForAllKey(false);
    // The shortcut keys are not among those showInterfaceForAllKey() hides.
    // togetherBtnIsVisible(false) would not do here, because it shows the last six character keys
    // again.
    setTogetherVisible(false);
    showOnlyNumberEdit(false);
    showOnlyNumberLabel(true);
    layoutPad(true);
    showInterfaceOnlyNumber(true);
    startTimerOut();
}

// Switches to the single digit line. m_isInputPort also redirects setInputStr(), typeDigit(), the
// delete key and Next to that line.
void CKeyBoard::needInputPort()
{
    m_isInputPort = true;
    stopTimerOut();
    showInterfaceForAllKey(false);
    setTogetherVisible(false);
    layoutPad(false);
    // Shows the whole pad, the octets and arrows included, so the three hide() calls have to come
    // after it.
    showInterfaceOnlyNumber(true);
    m_inputBox->hide();
    m_btn_numberNext->hide();
    m_btn_numberFront->hide();
    showOnlyNumberEdit(true);
    showOnlyNumberLabel(true);
}

void CKeyBoard::showInterfaceForAllKey(bool show)
{
    for (QPushButton *key : m_btn)
        key->setVisible(show);
    for (QPushButton *key : {m_change, m_point, m_space, m_firstSheet, m_secondSheet, m_back, m_delete, m_finish})
        key->setVisible(show);
    m_edit->setVisible(show);
    m_boxLine->setVisible(show);
}

void CKeyBoard::showInterfaceOnlyNumber(bool show)
{
    m_inputBox->setVisible(show);
    for (ButtonBase *b : m_btn_number)
        b->setVisible(show);
    m_btn_numberNext->setVisible(show);
    m_btn_numberFront->setVisible(show);
    m_btn_numberDelete->setVisible(show);
    m_btn_numberBtnNext->setVisible(show);
}

void CKeyBoard::showOnlyNumberEdit(bool show)
{
    m_onlyNumberGroup->setVisible(show);
}

void CKeyBoard::showOnlyNumberLabel(bool show)
{
    m_onlyNumberLabel->setVisible(show);
}

// Swaps the last six character keys with the three shortcuts. Index 29 is left out of the loop,
// since no shortcut covers it.
void CKeyBoard::togetherBtnIsVisible(bool show)
{
    setTogetherVisible(show);
    for (int i = 30; i < KEY_COUNT; ++i)
        m_btn[i]->setVisible(!show);
}

void CKeyBoard::setTogetherVisible(bool show)
{
    m_together1->setVisible(show);
    m_together2->setVisible(show);
    m_together3->setVisible(show);
}

// Back to the first sheet in lower case, with the flags, icons and enabled states that belong to
// it. These have to agree, as the sheet slots return early according to m_isSecondSheet.
void CKeyBoard::interfaceInit()
{
    loadKeys(keyCode);
    m_isUpper = false;
    m_isSecondSheet = false;
    setKeyIcon(m_change, QStringLiteral(":/img/keyBoard/cap.png"));
    setKeyIcon(m_firstSheet, QStringLiteral(":/img/keyBoard/previous_d.png"));
    m_firstSheet->setEnabled(false);
    setKeyIcon(m_secondSheet, QStringLiteral(":/img/keyBoard/next.png"));
    m_secondSheet->setEnabled(true);
    togetherBtnIsVisible(false);
}

void CKeyBoard::loadKeys(const QString *table)
{
    for (int i = 0; i < KEY_COUNT; ++i)
        m_btn[i]->setText(table[i]);
}

// --- input -------------------------------------------------------------------

void CKeyBoard::setInputStr(QString editStr, bool showLastChar)
{
    if (editStr.isEmpty()) {
        m_inputStr.clear();
        m_edit->clear();
        if (m_isInputPort)
            m_onlyNumberEdit->clear();
        if (m_isInputPass)
            m_password.clear();
        return;
    }
    // Cuts whatever passes the limit, also in the middle of a shortcut: with a limit of 64 and 62
    // characters typed, ".com" adds only ".c".
    editStr = editStr.left(m_editLength);
    if (m_isInputPort) {
        m_onlyNumberEdit->setText(editStr);
    } else if (m_isInputPass) {
        // Only asterisks reach the visible line, apart from the newest character when showLastChar
        // is set: "abc" then shows as "**c", otherwise as "***". m_password keeps the real text.
        QString masked(editStr.size(), QLatin1Char('*'));
        if (showLastChar)
            masked[masked.size() - 1] = editStr.at(editStr.size() - 1);
        m_edit->setText(masked);
        m_password = editStr;
    } else {
        m_edit->setText(editStr);
    }
    m_inputStr = editStr;
}

// Builds on m_inputStr and not on the visible line, which may hold asterisks. The new last
// character is left readable so the user can check the key just hit.
void CKeyBoard::appendText(const QString &text)
{
    setInputStr(m_inputStr + text, true);
}

// Sets the prompt of the full keyboard and the pad's heading together, so it can be called before
// or after the mode is chosen.
void CKeyBoard::setLabelText(QString text)
{
    const bool small = oneOf(m_languageManager, {GREEK, POLISH, PORTUGUESE, TURKISH})
        && (text == g_TextManager[T_USER_NAME] + QLatin1Char(':')
            || text == Capitals::of(g_TextManager[PROXY_PASSWORD]) + QLatin1Char(':'));
    // showPrompt() leaves a shrunk font in the label, so the size is set anew here; otherwise one
    // long prompt would make the following ones small too.
    QFont f = m_labelTip->font();
    f.setPointSize(small ? 10 : 15);
    showPrompt(text, f);
    m_onlyNumberLabel->setText(text);
}

// Affects only text set from now on: a line already shown is neither masked nor revealed until
// setInputStr() runs again.
void CKeyBoard::setIsInputPass(bool on)
{
    m_isInputPass = on;
}

// Only slot_finish() looks at this flag. The pad checks its four octets without it.
void CKeyBoard::setIsIpAddress(bool on)
{
    m_isIpAddress = on;
}

// Only the upper bound is applied. It limits the digit line as well, through m_editLength in
// typeDigit() and setInputStr().
void CKeyBoard::setEditLengthRange(int minLen, int maxLen)
{
    Q_UNUSED(minLen)
    m_editLength = maxLen;
    m_edit->setMaxLength(maxLen);
}

// Masks only what the digit line displays. Its text() still returns the real digits, and this is
// separate from the password flag of the full keyboard.
void CKeyBoard::setNumberMasked(bool on)
{
    m_onlyNumberEdit->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void CKeyBoard::setIpAddress(QString s_str)
{
    const QStringList parts = s_str.split(QLatin1Char('.'));
    const bool four = !s_str.isEmpty() && parts.size() == 4;
    QLabel *octets[4] = {m_address1, m_address2, m_address3, m_address4};
    for (int i = 0; i < 4; ++i)
        octets[i]->setText(four ? parts.at(i) : QString());
    m_address_index = 1;
    moveFocus();
}

QString CKeyBoard::getSsid()
{
    return m_ssid;
}

// The clear password, not the asterisks. It is filled only by text set while the password flag is
// on, and by slot_setSSID().
QString CKeyBoard::getPass()
{
    return m_password;
}

QString CKeyBoard::getType()
{
    return m_type;
}

// Empties the stored text along with the password; otherwise the next key would be appended to the
// old entry. The mode and the password flag stay.
void CKeyBoard::resetPassword()
{
    m_password.clear();
    m_inputStr.clear();
    m_edit->clear();
    if (m_isInputPort)
        m_onlyNumberEdit->clear();
}

void CKeyBoard::setButtonDoneAllKey()
{
    m_finish->setText(Capitals::of(g_TextManager[BNT_DONE]));
}

void CKeyBoard::setButtonNextAllKey()
{
    m_finish->setText(Capitals::of(g_TextManager[BNT_NEXT]));
}

void CKeyBoard::setInputPortDoneText()
{
    setPadKeyText(g_TextManager[BNT_DONE]);
}

void CKeyBoard::setInputPortNextText()
{
    setPadKeyText(g_TextManager[BNT_NEXT]);
}

// --- full keyboard keys ------------------------------------------------------

void CKeyBoard::slot_clickBtn()
{
    auto *key = qobject_cast<QPushButton *>(sender());
    // sender() is null when the slot is called directly and not through a signal.
    if (!key)
        return;
    QString label = key->text();
    if (label == QLatin1String("&&"))
        label = QStringLiteral("&");
    appendText(label);
}

void CKeyBoard::slot_change()
{
    if (!m_isUpper) {
        loadKeys(UpperkeyCode);
        setKeyIcon(m_change, QStringLiteral(":/img/keyBoard/cap_h.png"));
    } else {
        loadKeys(keyCode);
        setKeyIcon(m_change, QStringLiteral(":/img/keyBoard/cap.png"));
    }
    m_isUpper = !m_isUpper;
}

void CKeyBoard::slot_point()
{
    appendText(QStringLiteral("."));
}

void CKeyBoard::slot_space()
{
    appendText(QStringLiteral(" "));
}

void CKeyBoard::slot_together1()
{
    appendText(QStringLiteral(".com"));
}

void CKeyBoard::slot_together2()
{
    appendText(QStringLiteral("http://"));
}

void CKeyBoard::slot_together3()
{
    appendText(QStringLiteral("https://"));
}

// Returns to the letters in the case chosen before, since m_isUpper is kept while the symbols
// show.
void CKeyBoard::slot_firstSheet()
{
    if (!m_isSecondSheet)
        return;
    togetherBtnIsVisible(false);
    loadKeys(m_isUpper ? UpperkeyCode : keyCode);
    setKeyIcon(m_firstSheet, QStringLiteral(":/img/keyBoard/previous_d.png"));
    m_firstSheet->setEnabled(false);
    setKeyIcon(m_secondSheet, QStringLiteral(":/img/keyBoard/next.png"));
    m_secondSheet->setEnabled(true);
    m_isSecondSheet = false;
}

void CKeyBoard::slot_secondSheet()
{
    if (m_isSecondSheet)
        return;
    togetherBtnIsVisible(true);
    loadKeys(OtherCode);
    setKeyIcon(m_firstSheet, QStringLiteral(":/img/keyBoard/previous.png"));
    m_firstSheet->setEnabled(true);
    setKeyIcon(m_secondSheet, QStringLiteral(":/img/keyBoard/next_d.png"));
    m_secondSheet->setEnabled(false);
    m_isSecondSheet = true;
}

// Shortens m_inputStr and redraws from it, since the visible line may be masked.
void CKeyBoard::slot_delete()
{
    if (m_inputStr.isEmpty())
        return;
    if (m_inputStr.size() == 1) {
        m_inputStr.clear();
        m_edit->clear();
        if (m_isInputPass)
            m_password.clear();
        return;
    }
    // With false no character is revealed: deleting from "abc" shows "**", not "*b".
    setInputStr(m_inputStr.left(m_inputStr.size() - 1), false);
}

void CKeyBoard::slot_back()
{
    stopTimerOut();
    emit sig_keyBoardBack();
}

bool CKeyBoard::isValidAddress(const QString &text)
{
    return Ipv4Address::parse(text);
}

// The warning counts as shown while its host is in the scene. The test keeps a second press from
// adding the same item twice.
void CKeyBoard::showWarning()
{
    if (!m_warnTip->tipHost()->scene())
        m_scene->addItem(m_warnTip->tipHost());
}

// Sends the text as typed, or in its normalised form when an address is expected. An empty result
// from the check brings up the warning and keeps the keyboard open with the text intact.
void CKeyBoard::slot_finish()
{
    QString text = m_inputStr;
    if (m_isIpAddress) {
        text = Ipv4Address::normalised(m_inputStr);
        if (text.isEmpty()) {
            showWarning();
            return;
        }
    }
    // The text goes out before the done signal, so a directly connected receiver has it by the
    // time the keyboard reports that it is finished.
    emit sig_inputEnd(text);
    emit sig_keyBoardDone();
}

// Only takes the warning out of the scene. The item is not deleted, so it can be shown again.
void CKeyBoard::slot_acceptWarn()
{
    if (m_warnTip->tipHost()->scene())
        m_scene->removeItem(m_warnTip->tipHost());
}

// --- pad ---------------------------------------------------------------------

QLabel *CKeyBoard::currentOctet() const
{
    switch (m_address_index) {
    case 1:
        return m_address1;
    case 2:
        return m_address2;
    case 3:
        return m_address3;
    default:
        return m_address4;
    }
}

void CKeyBoard::moveFocus()
{
    const int i = qBound(1, m_address_index, 4) - 1;
    // Just right of the middle of the centred digits: for the first octet 15 + 67 + 19 = 101. The
    // place does not depend on how many digits are there.
    m_focus->setGeometry(kOctetX[i] + kOctetW / 2 + 19, 4, 5, 40);
}

// In port mode the digit goes to the single line, up to m_editLength, and m_inputStr follows.
// Otherwise it goes to the current octet, which takes three digits at most; the value is not
// checked, so 999 can be typed and is judged only on Next.
void CKeyBoard::typeDigit(int digit)
{
    const QString d = QString::number(digit);
    if (m_isInputPort) {
        if (m_onlyNumberEdit->text().size() < m_editLength)
            m_onlyNumberEdit->setText(m_onlyNumberEdit->text() + d);
        m_inputStr = m_onlyNumberEdit->text();
        return;
    }
    QLabel *octet = currentOctet();
    if (octet->text().size() < 3)
        octet->setText(octet->text() + d);
    // The third digit moves the cursor on: after 1, 9, 2 the next digit lands in the second octet.
    // A shorter octet needs the arrow key, and the last one keeps the cursor.
    if (m_address_index < 4 && octet->text().size() >= 3) {
        ++m_address_index;
        moveFocus();
    }
}

// Deletes within the current octet only; on an empty one nothing happens and the cursor does not
// step back.
void CKeyBoard::slot_btnDelete()
{
    if (m_isInputPort) {
        const QString text = m_onlyNumberEdit->text();
        if (text.size() <= 1)
            m_onlyNumberEdit->clear();
        else
            m_onlyNumberEdit->setText(text.left(text.size() - 1));
        m_inputStr = m_onlyNumberEdit->text();
        return;
    }
    QLabel *octet = currentOctet();
    if (!octet->text().isEmpty())
        octet->setText(octet->text().left(octet->text().size() - 1));
}

void CKeyBoard::slot_btnAddressNext()
{
    // Wraps around: 1 becomes 2, and 4 becomes 4 % 4 + 1 = 1. The other arrow stops at the first
    // octet.
    m_address_index = m_address_index % 4 + 1;
    moveFocus();
}

void CKeyBoard::slot_btnAddressFront()
{
    if (m_address_index > 1) {
        --m_address_index;
        moveFocus();
    }
}

// Finishes input on the pad with sig_inputEnd alone; sig_keyBoardDone belongs to the full
// keyboard. The digit line is sent unchecked, while the four octets are joined with dots and have
// to pass as an address.
void CKeyBoard::slot_btnTypeNext()
{
    if (m_isInputPort) {
        stopTimerOut();
        emit sig_inputEnd(m_inputStr);
        return;
    }
    const QString address = Ipv4Address::normalised(m_address1->text() + QLatin1Char('.') + m_address2->text()
                                                     + QLatin1Char('.') + m_address3->text() + QLatin1Char('.')
                                                     + m_address4->text());
    if (address.isEmpty()) {
        showWarning();
        return;
    }
    // Reached only with an accepted address; after a warning the cursor goes on blinking for the
    // correction.
    stopTimerOut();
    emit sig_inputEnd(address);
}

void CKeyBoard::slot_btnNum0() { typeDigit(0); }
void CKeyBoard::slot_btnNum1() { typeDigit(1); }
void CKeyBoard::slot_btnNum2() { typeDigit(2); }
void CKeyBoard::slot_btnNum3() { typeDigit(3); }
void CKeyBoard::slot_btnNum4() { typeDigit(4); }
void CKeyBoard::slot_btnNum5() { typeDigit(5); }
void CKeyBoard::slot_btnNum6() { typeDigit(6); }
void CKeyBoard::slot_btnNum7() { typeDigit(7); }
void CKeyBoard::slot_btnNum8() { typeDigit(8); }
void CKeyBoard::slot_btnNum9() { typeDigit(9); }

void CKeyBoard::startTimerOut()
{
    // Starting a running QTimer begins its interval again, so repeated calls would hold up the
    // blink.
    if (!m_timer->isActive())
        m_timer->start();
}

void CKeyBoard::stopTimerOut()
{
    m_timer->stop();
}

// Flips the cursor on each tick, so at scale 1 it is on for one second and off for the next.
void CKeyBoard::slot_timerOut()
{
    m_focusLine = !m_focusLine;
    m_focus->setVisible(m_focusLine);
}

// What the line displays, asterisks included; it can differ from the text that Done sends.
QString CKeyBoard::shownText() const
{
    return m_edit->text();
}

QString CKeyBoard::numberText() const
{
    return m_onlyNumberEdit->text();
}

QString CKeyBoard::numberShownText() const
{
    return m_onlyNumberEdit->displayText();
}

// The labels as they stand: parts may be empty or out of range, as nothing is checked before Next.
QStringList CKeyBoard::addressOctets() const
{
    return {m_address1->text(), m_address2->text(), m_address3->text(), m_address4->text()};
}

bool CKeyBoard::isWarningShown() const
{
    return m_warnTip->tipHost()->scene() == m_scene;
}

bool CKeyBoard::isCursorTimerRunning() const
{
    return m_timer->isActive();
}

// --- remembered networks -----------------------------------------------------

QMap<QString, QString> CKeyBoard::parseRememberedNetworks(const QByteArray &content)
{
    // One line per network: "name:" SSID " pass:" password, CR LF or LF.
    // A damaged line is skipped; it must not cost the user the other networks.
    QMap<QString, QString> networks;
    for (QByteArray raw : content.split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.isEmpty())
            continue;
        const QString line = QString::fromUtf8(raw);
        // The search starts behind the five characters of "name:". In "name:home pass:abc" it
        // finds 9, so the name is the 4 characters from 5 and the password starts at 15. The first
        // match splits the line, so a password may itself contain " pass:".
        const int pass = line.indexOf(QLatin1String(" pass:"), 5);
        if (pass < 0)
            continue;
        // For a name listed twice the later line replaces the earlier one.
        networks.insert(line.mid(5, pass - 5), line.mid(pass + 6));
    }
    return networks;
}

// Prepares password entry for a network and fills in the password remembered for it.
void CKeyBoard::slot_setSSID(QString ssid)
{
    m_ssid = ssid;
    QFont f = m_labelTip->font();
    if (m_languageManager == GREEK)
        f.setPointSize(12);
    showPrompt(g_TextManager[PROXY_PASSWORD] + QLatin1Char(':'), f);

    QFile file(DeviceRoot::path(QString::fromLatin1(kRememberedNetworks)));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QMap<QString, QString> networks = parseRememberedNetworks(file.readAll());
    file.close();

    // A network that is not in the file yields an empty string, and setInputStr() then clears the
    // line and the stored password.
    const QString password = networks.value(ssid);
    m_password = password;
    m_inputStr = password;
    // Has to be set before setInputStr(), or the remembered password would appear in clear text.
    // Passing false there masks its last character too.
    m_isInputPass = true;
    setInputStr(password, false);
    needInputAllKey();
    setButtonDoneAllKey();
    m_scene->update();
}

void CKeyBoard::slot_setType(QString type)
{
    m_type = type;
}
