#include "classParts/ToolPage/ToolPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>

namespace {

struct ToolSpec {
    const char *picture;
    TextQStringManage caption;
};

const ToolSpec kTools[kHotKeysCount] = {
    {":/img/ToolPage/bntFilament.bmp", T_FILAMENT},    {":/img/ToolPage/bntLevel.bmp", T_LEVEL},
    {":/img/ToolPage/bntService.bmp", BNT_HELP},       {":/img/ToolPage/bntSettings.bmp", T_SETTINGS},
    {":/img/ToolPage/bntWifi.bmp", T_NETWORK},         {":/img/ToolPage/bntPreheating.bmp", T_PREHEAT},
    {":/img/ToolPage/bntCalibrate.bmp", T_CALIBRATE},  {":/img/ToolPage/bntAbout.bmp", T_ABOUT},
    {":/img/ToolPage/bntUpdate.bmp", T_UPDATE},        {":/img/ToolPage/bntJogMode.bmp", T_JOGMODE},
};

// The grid: row 1 then row 2, left to right. Filament and level, the
// default hot keys, have no place of their own.
const HotKeysPoints kRow1[4] = {WifiPoint, PreheatPoint, CalibratePoint, JogModePoint};
const HotKeysPoints kRow2[4] = {UpdatePoint, ServicePoint, SettingsPoint, AboutPoint};

// Captions too long for one line in a language: the first line stays on the
// button, the second goes into one of the two labels.
struct TwoLines {
    LanguageManager language;
    HotKeysPoints key;
    const char *first;
    const char *second;
    bool secondLabel;  // m_tip2 rather than m_tip
    QRect geometry;
};

const TwoLines kTwoLines[] = {
    {SPANISH_EU, JogModePoint, "MODO DE", "DESPLAZAMIENTO", false, QRect(628, 242, 200, 30)},
    {RUSSIAN, JogModePoint, "КОРРЕКЦИОННЫЙ", "РЕЖИМ", false, QRect(628, 247, 200, 30)},
    {RUSSIAN, PreheatPoint, "ПРЕДВАРИТЕЛЬНЫЙ", "НАГРЕВ", true, QRect(275, 247, 200, 30)},
    {GREEK, JogModePoint, "ΚΑΤΑΣΤΑΣΗ", "ΩΘΗΣΗΣ", false, QRect(630, 247, 200, 30)},
    {POLISH, PreheatPoint, "PODGRZEWANIE", "WSTĘPNE", true, QRect(275, 250, 200, 30)},
};

// The widest a caption may run: a column's pitch less a small gap.
constexpr qreal kCaptionWidth = 170;

// Caption offsets and size of one language. The button draws its text 15
// pixels left of the offset, so 15 centres a caption exactly.
struct CaptionStyle {
    int dx = 0;
    int dy = 0;
    int size = 17;
};

CaptionStyle styleFor(LanguageManager language, HotKeysPoints key)
{
    CaptionStyle s;
    switch (language) {
    case RUSSIAN:
    case GREEK: s = {12, 5, 15}; break;
    case POLISH:
    case PORTUGUESE:
    case TURKISH: s = {15, 5, 17}; break;
    case CHINESE: s = {15, 10, 17}; break;
    case ENGLISH: break;
    default: s = {15, 0, 17}; break;
    }
    if (language == SPANISH_EU && key == JogModePoint)
        s = {22, -5, 15};
    return s;
}

}  // namespace

ToolPage::ToolPage()
{
    m_sceneName = QStringLiteral("ToolPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    g_debugHotKeysPointInit();
    m_scene = new QGraphicsScene(sceneRect);
    buttonFlush();
    connectInit();
}

ToolPage::~ToolPage()
{
    for (ButtonBase *b : m_bnt_basePoint)
        delete b;
    delete m_bnt_backToHome;
    delete m_scene;
}

QString ToolPage::keyObjectName(HotKeysPoints point)
{
    static const char *const names[kHotKeysCount] = {"m_bnt_filament", "m_bnt_level",   "m_bnt_service",
                                                     "m_bnt_settings", "m_bnt_wifi",    "m_bnt_preheat",
                                                     "m_bnt_calibrate", "m_bnt_about",  "m_bnt_update",
                                                     "m_bnt_jogMode"};
    if (point < 0 || point >= kHotKeysCount)
        return QString();
    return QString::fromLatin1(names[point]);
}

ButtonBase *ToolPage::bntKey(HotKeysPoints point) const
{
    if (point < 0 || point >= kHotKeysCount)
        return nullptr;
    return m_bnt_basePoint[point];
}

void ToolPage::buttonFlush()
{
    const SetFontType fonts;
    auto makeLabel = [&](const QRect &geometry, const char *name) {
        auto *label = new QLabel();
        label->setObjectName(QString::fromLatin1(name));
        label->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
        QFont font(fonts.getArquitectaMedium(), 16);
        font.setWeight(QFont::DemiBold);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(geometry);
        QGraphicsProxyWidget *proxy = m_scene->addWidget(label);
        proxy->hide();
        return label;
    };
    m_tip = makeLabel(QRect(265, 435, 320, 30), "m_tip");
    m_tip2 = makeLabel(QRect(125, 435, 320, 30), "m_tip2");
    m_lines[0].proxy = m_tip->graphicsProxyWidget();
    m_lines[1].proxy = m_tip2->graphicsProxyWidget();

    for (int i = 0; i < kHotKeysCount; ++i) {
        m_bnt_basePoint[i] = new ButtonBase(QPixmap(QString::fromLatin1(kTools[i].picture)), false, 1.52f);
        m_bnt_basePoint[i]->setObjectName(keyObjectName(HotKeysPoints(i)));
        flushButton(i, g_TextManager[kTools[i].caption]);
    }

    m_bnt_backToHome = new ButtonBase(QPixmap(QStringLiteral(":/img/ToolPage/bntHome.bmp")), false, 1.52f);
    m_bnt_backToHome->setObjectName(QStringLiteral("m_bnt_backToHome"));
    m_bnt_backToHome->setIncreaseArea(true);
    m_scene->addItem(m_bnt_backToHome);

    for (ButtonBase *b : m_bnt_basePoint) {
        b->setFontColor(QColor("#5E686D"));
        m_scene->addItem(b);
        b->hide();
    }
    buttonLayout();
}

void ToolPage::flushButton(int key, const QString &text)
{
    ButtonBase *button = m_bnt_basePoint[key];
    const SetFontType fonts;
    const CaptionStyle style = styleFor(m_languageManager, HotKeysPoints(key));
    button->setFontFamily(fonts.getArquitectaLight());
    button->setFontSize(style.size);
    button->setFontWeight(QFont::DemiBold);
    button->setFontColor(Qt::white);

    QString firstLine = text;
    for (const TwoLines &t : kTwoLines) {
        if (t.language != m_languageManager || t.key != key)
            continue;
        firstLine = QString::fromUtf8(t.first);
        placeSecondLine(t.secondLabel ? m_tip2 : m_tip, key, QString::fromUtf8(t.second), t.geometry);
    }
    // The line's height at the language's size, so a caption made smaller
    // below keeps the baseline of its row.
    const qreal lineHeight = QFontMetricsF(button->bntFont()).height();
    // A caption wider than its column would run into the next one: such a
    // caption gets a smaller size until it fits.
    for (int size = style.size; size > 11; --size) {
        button->setFontSize(size);
        if (QFontMetricsF(button->bntFont()).horizontalAdvance(firstLine.toUpper()) <= kCaptionWidth)
            break;
    }
    const QFontMetricsF fm(button->bntFont());
    const qreal w = fm.horizontalAdvance(firstLine.toUpper());
    const int x = int(-w / 2 + style.dx);
    const int y = int(-lineHeight / 1.5 + button->height() / 2 + style.dy);
    button->addTextTip(firstLine, QSizeF(x, y), true);
}

void ToolPage::placeSecondLine(QLabel *label, int key, const QString &text, const QRect &geometry)
{
    label->setText(text);
    label->setGeometry(geometry);
    // The label is as wide as a column: a longer line is set smaller.
    QFont font = label->font();
    while (font.pointSize() > 10 && QFontMetrics(font).horizontalAdvance(text) > geometry.width() - 8)
        font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
    SecondLine &line = m_lines[label == m_tip ? 0 : 1];
    line.key = key;
    // Where the label lies from its button is known once the grid is laid out.
    line.offset = QPointF(geometry.topLeft());
}

void ToolPage::buttonLayout()
{
    visibleButtons();
    const qreal w = m_bnt_basePoint[0]->width();
    const qreal h = m_bnt_basePoint[0]->height();
    for (int column = 0; column < 4; ++column) {
        const qreal x = 120 + w / 2 + column * (w + 30);
        m_bnt_basePoint[kRow1[column]]->setPos(x, 40 + h / 2);
        m_bnt_basePoint[kRow2[column]]->setPos(x, 40 + h / 2 + h - 25);
    }
    m_bnt_backToHome->setPos(60, sceneRect.height() - m_bnt_backToHome->height() + 20);

    for (SecondLine &line : m_lines) {
        if (line.key < 0)
            continue;
        line.offset -= m_bnt_basePoint[line.key]->pos();
    }
    followSecondLines();
}

void ToolPage::visibleButtons()
{
    if (m_firstAtHome == m_secondAtHome)
        return;
    for (int i = 0; i < kHotKeysCount; ++i)
        m_bnt_basePoint[i]->setVisible(i != m_firstAtHome && i != m_secondAtHome);
}

// A second caption line stands under its own button or nowhere: hidden while
// the button is pinned to the home screen, moved when the button moves.
void ToolPage::followSecondLines()
{
    for (const SecondLine &line : m_lines) {
        if (line.key < 0)
            continue;
        ButtonBase *button = m_bnt_basePoint[line.key];
        line.proxy->setPos(button->pos() + line.offset);
        line.proxy->setVisible(button->isVisible());
    }
}

void ToolPage::connectInit()
{
    typedef void (ToolPage::*Handler)();
    const Handler handlers[kHotKeysCount] = {
        &ToolPage::sig_filament, &ToolPage::sig_level,   &ToolPage::sig_service,          &ToolPage::sig_settings,
        &ToolPage::sig_wifi,     &ToolPage::sig_preheat, &ToolPage::bntCalibrateReleased, &ToolPage::sig_about,
        &ToolPage::slot_checkUpdate, &ToolPage::sig_jog};
    for (int i = 0; i < kHotKeysCount; ++i)
        connect(m_bnt_basePoint[i], &ButtonBase::released, this, handlers[i]);
}

void ToolPage::moveInto(HotKeysPoints mover, HotKeysPoints place)
{
    ButtonBase *target = m_bnt_basePoint[place];
    ButtonBase *moving = m_bnt_basePoint[mover];
    target->hide();
    moving->setPos(target->pos());
    moving->show();
}

void ToolPage::slo_getHotKeysPoint(HotKeysPoints first, HotKeysPoints second)
{
    if (first < 0 || first >= kHotKeysCount || second < 0 || second >= kHotKeysCount) {
        // A damaged settings file must not index past the ten buttons.
        qWarning() << "tools menu: no such hot key" << int(first) << int(second) << "- the menu stays as it is";
        return;
    }
    if (first == second)
        return;
    const HotKeysPoints oldFirst = m_firstAtHome;
    const HotKeysPoints oldSecond = m_secondAtHome;
    qDebug() << "tools menu hot keys" << g_debugHotKeysPoint[oldFirst] << g_debugHotKeysPoint[oldSecond] << "->"
             << g_debugHotKeysPoint[first] << g_debugHotKeysPoint[second];
    if (first == oldFirst && second == oldSecond)
        return;
    if (first == oldSecond && second == oldFirst) {
        m_firstAtHome = first;
        m_secondAtHome = second;
        return;
    }
    if (second == oldFirst) {
        moveInto(oldSecond, first);
        m_firstAtHome = first;
        m_secondAtHome = second;
    } else if (first == oldSecond) {
        moveInto(oldFirst, second);
        m_firstAtHome = first;
        m_secondAtHome = second;
    } else {
        if (first != oldFirst) {
            moveInto(oldFirst, first);
            m_firstAtHome = first;
        }
        if (second != oldSecond) {
            moveInto(oldSecond, second);
            m_secondAtHome = second;
        }
    }
    followSecondLines();
}

void ToolPage::bntCalibrateReleased()
{
    emit sig_calibrate();
}

void ToolPage::slot_checkUpdate()
{
    // The update offers come with their own pages; until then the button
    // only tells that it was pressed.
    qDebug() << "tools menu: update check asked, stick at" << m_usbMountPath << "online" << m_getIsConnectNet;
}

void ToolPage::getNetIsConnect(bool connected)
{
    m_getIsConnectNet = connected;
}

void ToolPage::slot_usbUpdateVersionTips(QString dev, QString path)
{
    Q_UNUSED(dev)
    m_usbMountPath = path;
}

void ToolPage::slot_usbUpdateVersionNo()
{
    m_usbMountPath.clear();
}

void ToolPage::disableButtons()
{
    for (ButtonBase *b : m_bnt_basePoint)
        b->enable(false);
    m_bnt_backToHome->enable(false);
}

void ToolPage::enabelButtons()
{
    for (ButtonBase *b : m_bnt_basePoint)
        b->enable(true);
    m_bnt_backToHome->enable(true);
}
