/*
 * Takes four IPv4 values in turn from a digit pad: address, netmask, gateway and name server.
 * enterStep loads the stored value into four octet labels, setMessageValue edits the label
 * m_address_index points at, and slot_btnTypeNext joins, checks and stores the text before it
 * enters the next step. The labels hold the only copy of what is typed, and each accepted step is
 * stored at once. intoPageInit has to run whenever the page is entered, as it starts the cursor's
 * blinking and goes back to step one; finishing or closing stops the blinking.
 */
#include "wifi/InputStaticIpPage.h"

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

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const char *const kOctetStyle = "QLabel{color:#5E686D;background:white;border-style:none;border:0px}";
// Left edges inside m_inputBox, matched by hand with the dots: octet 2 covers 165 to 300, its dot
// starts at 310 and octet 3 at 330. Change them together.
const int kOctetX[4] = {15, 165, 330, 495};
const int kOctetW = 135;
const int kDotX[3] = {145, 310, 475};
const int kBlinkMs = 1000;

// What each step asks for and where its answer is kept.
struct Step {
    TextQStringManage title;
    TextQStringManage nextCaption;
    // Pointers to member functions, so one piece of code can load and store all four values; they
    // are called on a local PickSettingsConf.
    QString (PickSettingsConf::*read)();
    void (PickSettingsConf::*write)(const QString &);
};

// Row n - 1 belongs to step n. The order must agree with the switch in slot_btnTypeNext, and the
// last row is the one with the DONE caption.
const Step kSteps[4] = {
    {T_IPADDRESS, BNT_NEXT, &PickSettingsConf::getStaticIp, &PickSettingsConf::setStaticIp},
    {T_NETMASK, BNT_NEXT, &PickSettingsConf::getStaticMask, &PickSettingsConf::setStaticMask},
    {T_GATEWAY, BNT_NEXT, &PickSettingsConf::getStaticGateway, &PickSettingsConf::setStaticGateway},
    {T_DNSSERVER, BNT_DONE, &PickSettingsConf::getStaticDns, &PickSettingsConf::setStaticDns},
};

// The NEXT / DONE key's size by language; a caption that would still not
// fit the key is set smaller.
int nextKeySize(LanguageManager l)
{
    switch (l) {
    case GERMAN:
    case NORWEGIAN:
    case SWEDISH: return 20;
    case ITALIAN:
    case DANISH: return 18;
    case SPANISH_NA:
    case SPANISH_EU:
    case FRENCH_CANADIAN:
    case FRENCH_EU:
    case FINNISH: return 15;
    case DUTCH:
    case HUNGARIAN: return 14;
    case POLISH:
    case PORTUGUESE:
    case TURKISH: return 12;
    case RUSSIAN:
    case GREEK: return 10;
    // Only a starting size: enterStep goes down from here until the caption fits, but not below 6.
    default: return 25;
    }
}

}  // namespace

InputStaticIpPage::InputStaticIpPage()
{
    m_sceneName = QStringLiteral("InputStaticIpPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);
    // Both indexes count from 1. This one must be set before interfaceInit, which places the
    // cursor by it.
    m_address_index = 1;
    m_type_index = 1;
    m_focusLine = true;
    setBackGround();
    interfaceInit();
    warnInit();
    connectInit();
    // Created stopped; intoPageInit starts it. As a child of the page it needs no delete of its
    // own.
    m_timer = new QTimer(this);
    m_timer->setInterval(DeviceRoot::scaledMs(kBlinkMs));
    connect(m_timer, &QTimer::timeout, this, &InputStaticIpPage::slot_timerOut);
}

InputStaticIpPage::~InputStaticIpPage()
{
    // The box's host may lie in the scene: take it out before either goes.
    if (m_warnTip->tipHost()->scene())
        m_scene->removeItem(m_warnTip->tipHost());
    delete m_warnTip;
    // Deletes the items still in the scene, and with the proxies the widgets they hold.
    delete m_scene;
}

void InputStaticIpPage::setBackGround()
{
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));
    m_box = new QGroupBox();
    m_box->setStyleSheet(
        QStringLiteral("QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    m_box->setGeometry(77, 90, 700, 370);
    m_scene->addWidget(m_box);

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setIncreaseArea(true);
    m_btnClose->setPos(750, 110);
    m_scene->addItem(m_btnClose);
}

void InputStaticIpPage::interfaceInit()
{
    const QString medium = SetFontType().getArquitectaMedium();
    m_labelTip = new QLabel();
    m_labelTip->setObjectName(QStringLiteral("m_labelTip"));
    m_labelTip->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
    m_labelTip->setFont(QFont(medium, 18, 63));
    m_labelTip->setAlignment(Qt::AlignCenter);
    m_labelTip->setGeometry(210, 100, 420, 40);
    m_scene->addWidget(m_labelTip);

    m_inputBox = new QGroupBox();
    m_inputBox->setStyleSheet(QStringLiteral("QGroupBox{background-color:white;border: 3px solid;border-color:#d3d3d4}"));
    // Addresses of the members, so the loop can set all four while it lays them out.
    QLabel **octets[4] = {&m_address1, &m_address2, &m_address3, &m_address4};
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(m_inputBox);
        label->setObjectName(QStringLiteral("m_address%1").arg(i + 1));
        label->setGeometry(kOctetX[i], 4, kOctetW, 40);
        flushLabel(label, QString());
        *octets[i] = label;
    }
    QLabel **dots[3] = {&m_point1, &m_point2, &m_point3};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(m_inputBox);
        label->setGeometry(kDotX[i], 4, 10, 40);
        flushLabel(label, QStringLiteral("."));
        *dots[i] = label;
    }
    // A button used merely as the cursor bar. It is made after the octets and dots, so it is drawn
    // above them, and it refuses keyboard focus.
    m_focus = new QPushButton(m_inputBox);
    m_focus->setObjectName(QStringLiteral("m_focus"));
    m_focus->setFocusPolicy(Qt::NoFocus);
    m_focus->setStyleSheet(QStringLiteral("QPushButton{color:#5E686D;background:#d3d3d4;border-style:solid;border:2px}"));
    m_inputBox->setGeometry(100, 160, 650, 50);
    m_scene->addWidget(m_inputBox);
    // Needs m_focus, and m_address_index from the constructor.
    moveFocus();

    // Digits 1-5 on the upper row, 6-9 and 0 on the lower.
    for (int k = 1; k <= 10; ++k) {
        // The tenth key becomes digit 0: k = 10 gives x = 140 + 95 * 4 = 520 on the lower row,
        // while k = 6 starts that row at x = 140. The array is indexed by the digit, not by k.
        const int digit = k % 10;
        auto *key = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/num%1.bmp").arg(digit)), false, 1.5);
        key->setObjectName(QStringLiteral("m_btn_number%1").arg(digit));
        key->setPos(140 + 95 * ((k - 1) % 5), k <= 5 ? 280 : 380);
        m_scene->addItem(key);
        m_btn_number[digit] = key;
    }
    auto pictureKey = [this](const char *picture, const char *name, qreal x, qreal y) {
        auto *key = new ButtonBase(QPixmap(QString::fromLatin1(picture)), false, 1.5);
        key->setObjectName(QString::fromLatin1(name));
        key->setPos(x, y);
        m_scene->addItem(key);
        return key;
    };
    m_btn_numberNext = pictureKey(":/img/WifiPage/next1.bmp", "m_btn_numberNext", 615, 280);
    m_btn_numberDelete = pictureKey(":/img/WifiPage/delete.bmp", "m_btn_numberDelete", 710, 280);
    m_btn_numberFront = pictureKey(":/img/WifiPage/front1.bmp", "m_btn_numberFront", 615, 380);

    // The blank is a placeholder; enterStep sets the real caption and its size at each step.
    m_btn_numberBtnNext = new ZButtonBase(QStringLiteral(" "), true);
    m_btn_numberBtnNext->setObjectName(QStringLiteral("m_btn_numberBtnNext"));
    m_btn_numberBtnNext->setFieldRectF(QRectF(-50, -31.5, 100, 63));
    m_btn_numberBtnNext->setFiledBackGroundColor(QColor(QStringLiteral("#d7df28")));
    m_btn_numberBtnNext->setFiledFlameColor(QColor(QStringLiteral("#d7df28")));
    // White does not read on the yellow key (1.4:1); the dark grey does at any size.
    m_btn_numberBtnNext->setFontColor(QColor(QStringLiteral("#595a5c")));
    m_btn_numberBtnNext->setFontWeight(QFont::Weight(63));
    m_btn_numberBtnNext->setPos(710, 380);
    m_scene->addItem(m_btn_numberBtnNext);

    m_labelTip->setText(g_TextManager[kSteps[0].title]);
    restyleOctets();
}

void InputStaticIpPage::warnInit()
{
    // Not added to the scene here. Being in the scene is what counts as shown, so the box goes in
    // for a refused value and comes out again on accept.
    m_warnTip = new WarnSticksTip(One_Button, Icon_Warning, Accept);
    m_warnTip->backGround()->yValueAdjust(-0.6);
    m_warnTip->backGround()->setFontSize(30);
    m_warnTip->backGround()->setText(g_TextManager[T_IPADDRESSINVALID], true);
    m_warnTip->setButton(g_TextManager[BNT_ACCEPT]);
    m_warnTip->setButtonTip(Accept);
    m_warnTip->aButton()->setFiledBackGroundColor(QColor(QStringLiteral("#e85c58")));
    m_warnTip->aButton()->setFiledFlameColor(QColor(QStringLiteral("#e85c58")));
    m_warnTip->aButton()->setObjectName(QStringLiteral("m_warnAccept"));
    m_warnTip->closeDialog()->setObjectName(QStringLiteral("m_warnClose"));
}

void InputStaticIpPage::connectInit()
{
    connect(m_btnClose, &ButtonBase::released, this, &InputStaticIpPage::slot_clickClose);
    connect(m_btn_numberBtnNext, &ZButtonBase::released, this, &InputStaticIpPage::slot_btnTypeNext);
    connect(m_btn_numberNext, &ButtonBase::released, this, &InputStaticIpPage::slot_btnAddressNext);
    connect(m_btn_numberFront, &ButtonBase::released, this, &InputStaticIpPage::slot_btnAddressFront);
    connect(m_btn_numberDelete, &ButtonBase::released, this, &InputStaticIpPage::slot_btnDelete);
    // d is captured by value, because the loop variable is gone by the time a key is tapped.
    // interfaceInit has filled all ten places.
    for (int d = 0; d < 10; ++d)
        connect(m_btn_number[d], &ButtonBase::released, this, [this, d] { setMessageValue(QString::number(d)); });
    connect(m_warnTip, &WarnSticksTip::sig_accept, this, &InputStaticIpPage::slot_acceptWarn);
}

void InputStaticIpPage::flushLabel(QLabel *label, const QString &text)
{
    label->setStyleSheet(QString::fromLatin1(kOctetStyle));
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(QFont(SetFontType().getArquitectaMedium(), 18, 63));
}

void InputStaticIpPage::restyleOctets()
{
    for (QLabel *label : {m_address1, m_address2, m_address3, m_address4})
        label->setStyleSheet(QString::fromLatin1(kOctetStyle));
}

QLabel *InputStaticIpPage::currentOctet() const
{
    // An index outside 1 to 3 gives the last octet, so the result is not null once interfaceInit
    // has run.
    switch (m_address_index) {
    case 1: return m_address1;
    case 2: return m_address2;
    case 3: return m_address3;
    default: return m_address4;
    }
}

void InputStaticIpPage::moveFocus()
{
    const int i = qBound(1, m_address_index, 4) - 1;
    // The bar stands 19 px right of the octet's middle, whatever the text's length. For octet 2
    // that is 165 + 67 + 19 = 251, the half width being cut to 67.
    m_focus->setGeometry(kOctetX[i] + kOctetW / 2 + 19, 4, 5, 40);
}

void InputStaticIpPage::intoPageInit()
{
    // Starting a running timer would begin its interval anew, so it is left alone.
    if (!m_timer->isActive())
        m_timer->start();
    toSetIp();
}

void InputStaticIpPage::toSetIp() { enterStep(1); }
void InputStaticIpPage::toSetNetmask() { enterStep(2); }
void InputStaticIpPage::toSetGateway() { enterStep(3); }
void InputStaticIpPage::toSetDns() { enterStep(4); }

// Step must be 1 to 4, as it indexes kSteps unchecked. Entering a step overwrites the octets, so
// anything typed has to be stored before.
void InputStaticIpPage::enterStep(int step)
{
    m_address_index = 1;
    m_type_index = step;
    const Step &s = kSteps[step - 1];

    const QString caption = Capitals::of(g_TextManager[s.nextCaption]);
    // The fitting is done on a copy of the font; the key itself gets just the final size. At size
    // 6 the caption is set even if it is still too wide.
    QFont font = m_btn_numberBtnNext->textFont();
    int size = nextKeySize(m_languageManager);
    font.setPointSize(size);
    while (size > 6 && QFontMetricsF(font).horizontalAdvance(caption) > m_btn_numberBtnNext->width() - 8)
        font.setPointSize(--size);
    m_btn_numberBtnNext->setFontSize(size);
    m_btn_numberBtnNext->setText(caption, true);

    restyleOctets();
    m_labelTip->setText(g_TextManager[s.title]);

    // A stored value fills the octets as it is; one that has not four parts
    // fills nothing, so no part of it lands in the wrong octet.
    PickSettingsConf settings;
    const QStringList parts = (settings.*s.read)().split(QLatin1Char('.'));
    const bool fill = parts.size() >= 4;
    QLabel *octets[4] = {m_address1, m_address2, m_address3, m_address4};
    for (int i = 0; i < 4; ++i)
        octets[i]->setText(fill ? parts.at(i) : QString());
    moveFocus();
}

// Takes one digit, or "D" for delete. Delete works within the current octet and does not step back
// from an empty one. The range is not checked here: 999 can be typed and is judged only when the
// step is confirmed.
void InputStaticIpPage::setMessageValue(QString key)
{
    QLabel *octet = currentOctet();
    const QString text = octet->text();
    if (key == QLatin1String("D")) {
        if (!text.isEmpty())
            octet->setText(text.left(text.size() - 1));
        // Without this return the letter itself would be added to the octet.
        return;
    }
    // A full octet drops the digit: with "192" loaded, a 5 changes nothing but moves on, and the
    // next digit lands in the following octet. On the fourth octet the cursor stays.
    if (text.size() < 3)
        octet->setText(text + key);
    // The third digit moves on by itself; so does a digit on a full octet.
    if (m_address_index < 4 && octet->text().size() == 3)
        slot_btnAddressNext();
}

bool InputStaticIpPage::ipIsError(const QString &text)
{
    // Only four decimal octets 0-255 are an address here. A general address
    // parser would read a leading zero as octal ("001.020" as 1.16, "08"
    // refused) or take an IPv6 text with four dots; the pad types three
    // digits per octet, so leading zeros are common.
    return !Ipv4Address::parse(text);
}

void InputStaticIpPage::slot_btnTypeNext()
{
    const QString text = m_address1->text() + QLatin1Char('.') + m_address2->text() + QLatin1Char('.')
                         + m_address3->text() + QLatin1Char('.') + m_address4->text();
    // A refused value is not stored, and the step and the octets stay as they are for correction.
    // The scene check keeps a repeated tap from adding the same box twice.
    if (ipIsError(text)) {
        if (!m_warnTip->tipHost()->scene())
            m_scene->addItem(m_warnTip->tipHost());
        return;
    }
    PickSettingsConf settings;
    (settings.*kSteps[m_type_index - 1].write)(text);
    // The value is already written at this point, which matters because enterStep changes
    // m_type_index and reloads the octets.
    switch (m_type_index) {
    case 1: toSetNetmask(); break;
    case 2: toSetGateway(); break;
    case 3: toSetDns(); break;
    default:
        // Stopped before the signal, so the cursor no longer blinks when the receiver takes over.
        m_timer->stop();
        emit sig_useStaticIp();
        break;
    }
}

void InputStaticIpPage::slot_btnAddressNext()
{
    // Wraps round: 1 gives 2, and 4 gives 4 % 4 + 1 = 1. Going back does not wrap but stops at the
    // first octet.
    m_address_index = m_address_index % 4 + 1;
    restyleOctets();
    moveFocus();
}

void InputStaticIpPage::slot_btnAddressFront()
{
    if (m_address_index <= 1)
        return;
    --m_address_index;
    restyleOctets();
    moveFocus();
}

void InputStaticIpPage::slot_btnDelete()
{
    setMessageValue(QStringLiteral("D"));
}

void InputStaticIpPage::slot_clickClose()
{
    // Steps confirmed earlier stay stored; the octets on show are dropped unsaved.
    m_timer->stop();
    emit sig_inputPage_close();
}

void InputStaticIpPage::slot_acceptWarn()
{
    if (m_warnTip->tipHost()->scene())
        m_scene->removeItem(m_warnTip->tipHost());
}

void InputStaticIpPage::slot_timerOut()
{
    // Flag and visibility change together here, so after a stop the bar keeps its last state and
    // the next tick carries on from it.
    m_focusLine = !m_focusLine;
    m_focus->setVisible(m_focusLine);
}

QStringList InputStaticIpPage::octets() const
{
    // The raw texts, so an octet can be empty or have leading zeros.
    return {m_address1->text(), m_address2->text(), m_address3->text(), m_address4->text()};
}

QString InputStaticIpPage::title() const
{
    return m_labelTip->text();
}

QString InputStaticIpPage::nextCaption() const
{
    return m_btn_numberBtnNext->text();
}

bool InputStaticIpPage::isWarningShown() const
{
    // The host's scene is null while the box is out, which gives false.
    return m_warnTip->tipHost()->scene() == m_scene;
}

bool InputStaticIpPage::isBlinking() const
{
    return m_timer->isActive();
}
