#include "classParts/ToolPage/FilamentPreparePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>

namespace {

// The choice pictures are square; the buttons count them half as high again
// for the caption beneath.
constexpr float kChoiceHeight = 1.5f;
// The English choices stand 274 pixels apart; a caption keeps a gap to the next.
constexpr qreal kCaptionRoom = 250;
// Pixels between the label's bottom and the line of a caption set under it.
constexpr qreal kCaptionUnderLabel = 2;

const char *const kChineseView = "预览/编辑 丝料设置";

// Horizontal room of the two choices: a is the change button's shift from a
// quarter of the panel, b the gap the view button keeps after it.
struct ChoicePlace {
    int a;
    int b;
};

ChoicePlace choicePlace(LanguageManager l)
{
    switch (l) {
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU: case DANISH: case GERMAN:
    case ITALIAN: case FINNISH: case SWEDISH: case NORWEGIAN: case DUTCH: case HUNGARIAN:
        return {50, 160};
    case RUSSIAN: case GREEK:
        return {50, 180};
    default:
        return {70, 130};
    }
}

// How the view caption is split between the button and the label below it.
struct ViewSplit {
    QString onButton;
    QString below;        // empty: the label stays hidden
    QRect geometry;
    int fontSize;
};

ViewSplit viewSplit(LanguageManager l)
{
    const QString view1 = g_TextManager[T_VIEW1];
    const QString view2 = g_TextManager[T_VIEW2];
    const QRect wide(380, 370, 450, 30);
    switch (l) {
    case ENGLISH:
        return {QStringLiteral("view/edit filament"), g_TextManager[T_SETTINGS], QRect(460, 370, 200, 30), 19};
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU:
        return {view1, view2, wide, 20};
    case DANISH: case NORWEGIAN: case SWEDISH: case FINNISH:
        return {view1, view2, wide, 19};
    case ITALIAN:
        return {view1, view2, wide, 16};
    case GERMAN: case DUTCH:
        return {view2, view1, wide, 19};
    // Below the picture there is no room for the button's caption above a
    // label at 340 or 347: these labels stand where the others do.
    case HUNGARIAN:
        return {view2, view1, wide, 19};
    case RUSSIAN:
        return {view2, view1, QRect(395, 360, 450, 30), 19};
    case GREEK:
        return {view2, view1, QRect(395, 330, 450, 30), 19};
    case POLISH:
        return {view2, view1, QRect(415, 370, 300, 30), 19};
    case PORTUGUESE: case TURKISH:
        return {view2, view1, QRect(410, 370, 320, 30), 19};
    case CHINESE:
        return {QString::fromUtf8(kChineseView), QString(), QRect(), 19};
    default:
        return {view1, view2, wide, 19};
    }
}

}  // namespace

FilamentPreparePage::FilamentPreparePage()
{
    m_sceneName = QStringLiteral("FilamentPreparePage");
    m_languageManager = PickSettingsConf().languageFirmware();
    baseInit();
    buttonInit();
    connectInit();
}

FilamentPreparePage::~FilamentPreparePage()
{
    delete m_scene;
}

void FilamentPreparePage::baseInit()
{
    m_scene = new QGraphicsScene(sceneRect);
}

void FilamentPreparePage::buttonInit()
{
    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    // The German captions reach down to the back button's enlarged area.
    m_bnt_back->setIncreaseArea(m_languageManager != GERMAN);
    m_bnt_back->setPos(100, sceneRect.height() - m_bnt_back->height() - 20);
    m_scene->addItem(m_bnt_back);

    const ChoicePlace place = choicePlace(m_languageManager);
    m_btn_changeFilament = new ButtonBase(QPixmap(QStringLiteral(":/img/FilamentPage/btnFilamentChange.bmp")),
                                          false, kChoiceHeight);
    m_btn_changeFilament->setObjectName(QStringLiteral("m_btn_changeFilament"));
    m_btn_changeFilament->rectSetText();
    m_btn_changeFilament->setPos(sceneRect.width() / 4 + place.a, sceneRect.height() / 4 + 100);
    m_scene->addItem(m_btn_changeFilament);

    m_btn_filamentView = new ButtonBase(QPixmap(QStringLiteral(":/img/FilamentPage/btnFilamentView.bmp")),
                                        false, kChoiceHeight);
    m_btn_filamentView->setObjectName(QStringLiteral("m_btn_filamentView"));
    m_btn_filamentView->rectSetText();
    m_btn_filamentView->setPos(sceneRect.width() / 4 + m_btn_changeFilament->width() + place.b,
                               sceneRect.height() / 4 + 100);
    m_scene->addItem(m_btn_filamentView);

    m_settings = new QLabel;
    m_settings->setObjectName(QStringLiteral("m_settings"));
    m_settings->setStyleSheet(QStringLiteral("QLabel{background-color:white;color:#5E686D}"));
    m_settings->setAlignment(Qt::AlignCenter);
    m_settings->setFont(QFont(SetFontType().getArquitectaMedium(), 19, QFont::DemiBold));
    m_settings->setText(Capitals::of(g_TextManager[T_SETTINGS]));
    m_settings->setGeometry(460, 370, 200, 30);
    m_settings->hide();
    m_scene->addWidget(m_settings);

    flushButton(m_btn_changeFilament, g_TextManager[T_FILAMENTCHANGE], false);
    flushButton(m_btn_filamentView, g_TextManager[T_VIEWFILAMENT], true);
}

void FilamentPreparePage::flushButton(ButtonBase *button, const QString &caption, bool isView)
{
    button->setFontFamily(SetFontType().getArquitectaMedium());
    button->setFontWeight(QFont::DemiBold);
    button->setFontSize(m_languageManager == ITALIAN ? 16 : 20);
    button->textTipClear();

    QString onButton = caption;
    if (isView) {
        const ViewSplit split = viewSplit(m_languageManager);
        onButton = split.onButton;
        if (!split.below.isEmpty()) {
            m_settings->setText(Capitals::of(split.below));
            m_settings->setGeometry(split.geometry);
            QFont f = m_settings->font();
            f.setPointSize(split.fontSize);
            m_settings->setFont(f);
            m_settings->show();
        }
    }

    // A caption wider than the room between the two choices is set smaller:
    // it must never run into its neighbour's.
    int size = m_languageManager == ITALIAN ? 16 : 20;
    while (size > 10 && QFontMetricsF(button->bntFont()).horizontalAdvance(Capitals::of(onButton)) > kCaptionRoom)
        button->setFontSize(--size);
    const QFontMetricsF fm(button->bntFont());
    const qreal w = fm.horizontalAdvance(Capitals::of(onButton));
    const qreal h = fm.height();
    const qreal buttonH = button->height();
    // The button draws its caption 15 pixels left of the given origin.
    qreal x;
    if (m_languageManager == ENGLISH)
        x = -w / 2 - (isView ? 15 : 13);
    else
        x = -w / 2 + 15;
    // Elsewhere both captions stand on one line, clear of the label below.
    qreal y = -h / 1.5 + buttonH / 2 - 8;
    if (m_languageManager == ENGLISH)
        y = isView ? buttonH / 2 - 1.8 * h + 30 : -h / 1.5 + buttonH / 2;
    // Where the label stands on the caption's line (it is drawn over it), the
    // caption goes under the label: the label holds the caption's first part.
    if (isView && !m_settings->isHidden()) {
        const QRectF line(button->pos().x() + x, button->pos().y() + y - fm.ascent(), w, h);
        const QRect label = m_settings->geometry();
        if (line.intersects(QRectF(label)))
            y = label.bottom() + 1 + kCaptionUnderLabel + fm.ascent() - button->pos().y();
    }
    button->addTextTip(onButton, QSizeF(x, y), true);
}

void FilamentPreparePage::connectInit()
{
    connect(m_bnt_back, &ButtonBase::released, this, &FilamentPreparePage::sig_btnBack);
    connect(m_btn_changeFilament, &ButtonBase::released, this, &FilamentPreparePage::slot_btnFilamentChangeReleased);
    connect(m_btn_filamentView, &ButtonBase::released, this, &FilamentPreparePage::slot_btnFilamentViewReleased);
}

void FilamentPreparePage::slot_btnFilamentChangeReleased() { emit sig_btnFilamentChange(); }
void FilamentPreparePage::slot_btnFilamentViewReleased() { emit sig_btnFilamentView(); }

QString FilamentPreparePage::changeCaption() const
{
    const auto &tips = m_btn_changeFilament->textTips();
    return tips.isEmpty() ? QString() : tips.first().text;
}

QString FilamentPreparePage::viewCaption() const
{
    const auto &tips = m_btn_filamentView->textTips();
    return tips.isEmpty() ? QString() : tips.first().text;
}

QString FilamentPreparePage::settingsLabel() const
{
    return m_settings->isHidden() ? QString() : m_settings->text();
}
