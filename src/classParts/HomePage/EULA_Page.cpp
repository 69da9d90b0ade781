/*
 * Puts a licence text and an Accept button on one graphics scene and records the acceptance. The
 * constructor does most of the work: it builds frame, button, heading and arrows, has
 * agreementFileName() choose the text by the settings and loadProgramText() fill the field with
 * it. After that the page reacts to its buttons: the arrows move the field's scroll bar, and
 * Accept first writes the setting, then emits sigAcceptEULA.
 */
#include "classParts/HomePage/EULA_Page.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QFile>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

namespace {
// Pixels per arrow press. It is less than the field's height of 220, so the last lines read stay
// in view after a step.
constexpr int kScrollStep = 170;

// The zero heights of add-line and sub-line remove the bar's own arrows; the page has its own two
// buttons for that.
const char *const kFieldStyle =
    "QTextEdit{background-color:white;border:3px solid #e7e7e7;}"
    "QScrollBar:vertical{width:15px;border:none;background:#e7e7e7;margin:0px;}"
    "QScrollBar::handle:vertical{background:#5f696d;min-height:30px;}"
    "QScrollBar::add-line:vertical{height:0px;background:#e7e7e7;border:none;"
    "subcontrol-position:bottom;subcontrol-origin:margin;}"
    "QScrollBar::sub-line:vertical{height:0px;background:#e7e7e7;border:none;"
    "subcontrol-position:top;subcontrol-origin:margin;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}";
}  // namespace

EULA_Page::EULA_Page()
{
    m_sceneName = QStringLiteral("EULA_Page");
    const SetFontType fonts;
    const LanguageManager language = PickSettingsConf().languageFirmware();

    // Background.
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QBrush(QColor("#595a5c"), Qt::SolidPattern));
    m_box = new QGroupBox();
    m_box->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg01.png);background-color:#595a5c;border:2px}"));
    m_box->setFixedSize(700, 370);
    m_scene->addWidget(m_box);
    m_box->setGeometry(77, 90, 700, 370);
    m_box1 = new QGroupBox();
    m_box1->setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/img/bg03.png);background-color:#595a5c;border:2px}"));
    m_box1->setFixedSize(700, 70);
    m_scene->addWidget(m_box1);
    // Covers the bottom strip of the first box: that one ends at 90 + 370 = 460, this one spans
    // 390 to 460. It lies on top because it was added to the scene later.
    m_box1->setGeometry(77, 390, 700, 70);

    // Content.
    m_btn_accept = new ButtonBase(QStringLiteral("NoName"));
    m_btn_accept->setPos(425, 425);
    m_btn_accept->setFontColor(Qt::white);
    m_btn_accept->changeButtonColor(QColor("#11a19c"));
    m_btn_accept->setRectFlameColor(QColor("#11a19c"));
    // Centred on the position, so the button reaches from 393.5 to 456.5 and stays inside the
    // bottom strip.
    m_btn_accept->setButtonRectF(QRectF(-103, -31.5, 206, 63));
    m_btn_accept->changeButtonName(g_TextManager[BNT_ACCEPT], true);
    m_scene->addItem(m_btn_accept);

    m_label = new QLabel();
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
    QFont labelFont(fonts.getArquitectaMedium());
    labelFont.setWeight(63);
    if (language == CHINESE) {
        labelFont.setPointSize(25);
        m_label->setText(QStringLiteral("最终用户许可协议:"));
    } else {
        labelFont.setPointSize(30);
        m_label->setText(QStringLiteral("EULA :"));
    }
    m_label->setFont(labelFont);
    m_label->setFixedSize(500, 40);
    m_scene->addWidget(m_label);
    m_label->setGeometry(140, 100, 500, 40);

    m_up = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntArrowUp.bmp")), false, 1);
    m_up->setIncreaseArea(true);
    m_up->setPos(720, 190);
    m_scene->addItem(m_up);
    m_down = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntArrowDown.bmp")), false, 1);
    m_down->setIncreaseArea(true);
    m_down->setPos(720, 190 + m_down->height() + 60);
    m_scene->addItem(m_down);

    m_EULA_face = new QTextEdit();
    // A disabled field takes no touches or keys; textUp() and textDown() still scroll it, as they
    // set the bar's value directly.
    m_EULA_face->setEnabled(false);
    // Colours and font must be set before loadProgramText(), which gives every line the field's
    // current character format.
    m_EULA_face->setTextColor(QColor("#5E686D"));
    m_EULA_face->setTextBackgroundColor(Qt::white);
    QFont textFont(fonts.getArquitectaMedium());
    textFont.setPointSize(20);
    m_EULA_face->setFont(textFont);
    m_EULA_face->setReadOnly(true);
    loadProgramText(m_EULA_face, agreementFileName());
    m_EULA_face->setFixedSize(560, 220);
    m_scene->addWidget(m_EULA_face);
    m_EULA_face->setGeometry(117, 150, 560, 220);
    m_EULA_face->setStyleSheet(QString::fromLatin1(kFieldStyle));
    m_EULA_face->verticalScrollBar()->setValue(m_EULA_face->verticalScrollBar()->minimum());

    // Connections.
    connect(m_btn_accept, &ButtonBase::released, this, &EULA_Page::nextClicked);
    connect(m_up, &ButtonBase::released, this, &EULA_Page::textUp);
    connect(m_down, &ButtonBase::released, this, &EULA_Page::textDown);
}

EULA_Page::~EULA_Page()
{
    // The scene owns the embedded widgets and the buttons.
    delete m_scene;
}

// The cloud setting is asked first and wins over the country: with "on", a printer set to China
// also gets EULA_file.txt. Only China looks at the language as well. For an empty result
// loadProgramText() shows its failure text.
QString EULA_Page::agreementFileName()
{
    PickSettingsConf settings;
    if (settings.getUseAllCloud() == QLatin1String("on"))
        return QStringLiteral("EULA_file.txt");
    const CountryManager country = settings.countryFirmware();
    if (country == AUSTRALIA || country == NEW_ZEALAND)
        return QStringLiteral("EULA_AUS_FILE.txt");
    if (country == CHINA)
        return settings.languageFirmware() == CHINESE ? QStringLiteral("EULA_CHINA_FILE.txt")
                                                      : QStringLiteral("EULA_CHINA_ENGLISH_FILE.txt");
    return QString();
}

void EULA_Page::loadProgramText(QTextEdit *field, const QString &fileName)
{
    field->clear();
    // An empty name is kept apart here, since joining it to the folder would give the path of the
    // folder itself.
    QFile file(fileName.isEmpty() ? QString()
                                  : DeviceRoot::path(DeviceRoot::programDir() + QLatin1Char('/') + fileName));
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        field->append(QStringLiteral("file open failed."));
        return;
    }
    // Every line goes in as plain text: append() would take a line that
    // looks like HTML as markup and change the legal text ("<b>" vanishes,
    // "&lt;" turns into "<").
    QTextCursor cursor(field->document());
    const QTextCharFormat format = field->currentCharFormat();
    bool first = true;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // Strips both kinds of line end, so "text\r\n" becomes "text". A blank line becomes empty
        // and still makes a paragraph of its own.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        cursor.movePosition(QTextCursor::End);
        // A cleared document already holds one empty block, which takes the first line; three
        // lines need two new blocks.
        if (!first)
            cursor.insertBlock();
        cursor.insertText(QString::fromUtf8(line), format);
        first = false;
    }
    file.close();
}

// Changes only whether the bar is drawn; the arrows work with a hidden bar too.
void EULA_Page::isVisableBar(bool visible)
{
    m_EULA_face->setVerticalScrollBarPolicy(visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// The bar clamps the value to its range: from 100 a step up asks for -70 and ends at 0.
void EULA_Page::textUp()
{
    if (!m_EULA_face)
        return;
    QScrollBar *bar = m_EULA_face->verticalScrollBar();
    bar->setValue(bar->value() - kScrollStep);
}

// Clamped like textUp(): with a maximum of 500, a step from 400 asks for 570 and stops at 500.
void EULA_Page::textDown()
{
    if (!m_EULA_face)
        return;
    QScrollBar *bar = m_EULA_face->verticalScrollBar();
    bar->setValue(bar->value() + kScrollStep);
}

void EULA_Page::nextClicked()
{
    // Stored before the signal, so a directly connected receiver already finds the first start
    // ended in the settings.
    PickSettingsConf().setNoFirstUp();
    emit sigAcceptEULA();
    m_scene->update();
}
