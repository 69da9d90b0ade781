/*
 * Builds a page with two picture keys, a back button and a hidden debug button, and turns their
 * presses into signals. The brightness key works on both edges: its press stores the time, and its
 * release compares that with the clock to decide between opening the brightness page and showing
 * the debug button. Leaving by brightness, hot keys or back hides the debug button again. The
 * captions are shifted per language and fitted into a column under each key.
 */
#include "classParts/SettingsPage/DisplayPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/KernoParamter.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetricsF>
#include <QGraphicsScene>

namespace {

// Between the two keys; a caption keeps kCaptionGap of it free from its neighbour's.
constexpr qreal kKeyGap = 60;
constexpr qreal kCaptionGap = 12;

// A hold longer than this many whole seconds shows the debug button.
constexpr int kDebugHoldSeconds = 4;

// The debug button, centred on its place: the captions end above it.
const QRectF kDebugField(-112.5, -42.5, 225, 85);
const QPointF kDebugPlace(420, 410);

// Moves the caption's column sideways from the key's centre; a negative value moves it left.
qreal brightnessShift(LanguageManager l)
{
    switch (l) {
    case ENGLISH: return -5;
    case SPANISH_NA: case FRENCH_CANADIAN: case SPANISH_EU: case FRENCH_EU: return 10;
    case CHINESE: return 15;
    case DANISH: case HUNGARIAN: case RUSSIAN: case GREEK: case POLISH: case PORTUGUESE: case TURKISH: return 18;
    default: return 20;
    }
}

qreal hotKeysShift(LanguageManager l)
{
    switch (l) {
    case ENGLISH: return -12;
    case SPANISH_NA: case POLISH: return 15;
    case CHINESE: return 17;
    case FRENCH_CANADIAN: case DANISH: return 20;
    case HUNGARIAN: case RUSSIAN: case PORTUGUESE: case TURKISH: return 25;
    default: return 20;
    }
}

// The languages whose hot-keys caption is a fixed text of its own, longer
// than the UI text: the kit breaks it between words in the key's column.
struct TwoLines {
    LanguageManager language;
    // UTF-8 literals, joined with a space into one text before they are set, so the line break
    // need not fall between the two halves.
    const char *first, *second;
};

const TwoLines kTwoLines[] = {
    {GERMAN, "SCHNELLTASTEN FÜR", "STARTANZEIGE ÄNDERN"},
    {SPANISH_EU, "CAMBIAR LAS TECLAS ", "DIRECTAS DE LA PANTALLA DE INICIO"},
    {FRENCH_EU, "CHANGER LES RACCOURCIS CLAVIER", "SUR L’ÉCRAN DE LA PAGE D’ACCUEIL"},
    {ITALIAN, "CAMBIARE TASTI DI SCELTA", "RAPIDA DELLA SCHERMATA PRINCIPALE"},
    {NORWEGIAN, "ENDRE HURTIGTASTER PÅ", "STARTSKJERMEN"},
    {SWEDISH, "BYTA HEMSKÄRMENS", "SNAPPTANGENTER"},
    {FINNISH, "VAIHDA ALOITUSNÄYTÖN", "PIKANÄPPÄIMET"},
    {DUTCH, "SNELTOETSEN HOMESCHERM", "WIJZIGEN"},
    {GREEK, "ΑΛΛΑΓΗ ΠΛΗΚΤΡΩΝ", "ΠΡΟΣΒΑΣΗΣ"},
};

// Null when the language has no entry, which sends the caption back to the translated UI text and
// the shift from hotKeysShift().
const TwoLines *twoLinesFor(LanguageManager l)
{
    for (const TwoLines &t : kTwoLines)
        if (t.language == l)
            return &t;
    return nullptr;
}

}  // namespace

DisplayPage::DisplayPage()
{
    m_sceneName = QStringLiteral("DisplayPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    // The press and release slots call m_clock without testing it, so it must hold a function
    // before a key can be touched.
    m_clock = [] { return QTime::currentTime(); };
    buildPage();
    connect(m_bnt_back, &ButtonBase::released, this, &DisplayPage::sendSigBack);
    connect(m_btn_brightness, &ButtonBase::pressed, this, &DisplayPage::slot_brightnessPress);
    connect(m_btn_brightness, &ButtonBase::released, this, &DisplayPage::sendToBrightnessPage);
    connect(m_btn_key, &ButtonBase::released, this, &DisplayPage::sendToHotKeysPage);
    connect(m_bnt_debug, &ZButtonBase::released, this, &DisplayPage::sig_clickDebug);
}

DisplayPage::~DisplayPage()
{
    // The scene owns the keys and buttons added to it and deletes them with itself.
    delete m_scene;
}

void DisplayPage::buildPage()
{
    const qreal W = sceneRect.width(), H = sceneRect.height();
    const SetFontType fonts;
    m_scene = new QGraphicsScene(sceneRect);

    QFont captionFont(fonts.getArquitectaLight(), 17);
    captionFont.setWeight(QFont::DemiBold);
    const QFontMetricsF fm(captionFont);
    // The two keys stand their width and kKeyGap apart: each caption has the
    // column under its key down to the debug button, and the kit sets it
    // smaller or onto more lines there.
    const qreal keysY = H / 4 + 80;
    // The lowest edge a caption may reach, relative to its key: the debug field's top is 410 -
    // 42.5 = 367.5, the gap of 12 leaves 355.5, and keysY is taken off because captions are placed
    // in the key's own coordinates.
    const qreal bottom = kDebugPlace.y() + kDebugField.top() - kCaptionGap - keysY;
    const auto caption = [&](ButtonBase *b, const QString &text, qreal dx) {
        b->setFontFamily(captionFont.family());
        b->setFontSize(captionFont.pointSize());
        b->setFontWeight(QFont::DemiBold);
        // Each column is 60 - 12 = 48 wider than its key. With keys of equal width and equal
        // shifts, 12 stays free between the two columns.
        const qreal column = b->width() + kKeyGap - kCaptionGap;
        const qreal top = -fm.height() / 1.5 + b->height() / 2 - fm.ascent();
        // The height is bottom - top, so a font that moves the top leaves the lower edge where it
        // is.
        b->addCaption(text, QRectF(-column / 2 + dx, top, column, bottom - top), true);
    };

    m_btn_brightness = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/brightness.bmp")), false, 1.5f);
    m_btn_brightness->setObjectName(QStringLiteral("m_btn_brightness"));
    caption(m_btn_brightness, g_TextManager[DISPLAY_BRIGHTNESS], brightnessShift(m_languageManager));
    m_scene->addItem(m_btn_brightness);
    m_btn_brightness->setPos(W / 4 + 70, keysY);

    m_btn_key = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/hotkey.bmp")), false, 1.5f);
    m_btn_key->setObjectName(QStringLiteral("m_btn_key"));
    if (const TwoLines *two = twoLinesFor(m_languageManager))
        caption(m_btn_key, QString::fromUtf8(two->first) + QLatin1Char(' ') + QString::fromUtf8(two->second), 20);
    else
        caption(m_btn_key, g_TextManager[DISPLAY_CHANGHOTKEYS], hotKeysShift(m_languageManager));
    m_scene->addItem(m_btn_key);
    m_btn_key->setPos(W / 4 + 70 + m_btn_brightness->width() + kKeyGap, keysY);

    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.0f);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    m_bnt_back->setIncreaseArea(true);
    m_scene->addItem(m_bnt_back);
    m_bnt_back->setPos(100, H - m_bnt_back->height() - 20);

    m_bnt_debug = new ZButtonBase(Capitals::of(tr("debug")), true);
    m_bnt_debug->setObjectName(QStringLiteral("m_bnt_debug"));
    m_bnt_debug->setFieldRectF(kDebugField);
    const QColor blue = KernoParamter().blue();
    m_bnt_debug->setFontColor(Qt::white);
    m_bnt_debug->setFiledBackGroundColor(blue);
    m_bnt_debug->setFiledFlameColor(blue);
    m_bnt_debug->setFontWeight(QFont::DemiBold);
    m_scene->addItem(m_bnt_debug);
    m_bnt_debug->setPos(kDebugPlace);
    // isDebugShown() reads this visibility; there is no separate flag to keep in step.
    m_bnt_debug->hide();
}

void DisplayPage::powerInit()
{
    const QString mode = PickSettingsConf().getPowerMode();
    // Only an empty text and "0" count as off; other stored texts turn the mode on.
    m_isPowerMode = !(mode.isEmpty() || mode == QLatin1String("0"));
}

bool DisplayPage::isDebugShown() const
{
    return m_bnt_debug->isVisible();
}

void DisplayPage::slot_brightnessPress()
{
    m_currentTimePre = m_clock();
}

void DisplayPage::sendToBrightnessPage()
{
    // Whole seconds of each time of day, so 10:15:07.9 to 10:15:12.1 counts 5.
    const QTime now = m_clock();
    const auto wholeSeconds = [](const QTime &t) { return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : 0; };
    const int held = wholeSeconds(now) - wholeSeconds(m_currentTimePre);
    // More than 4, so a difference of 5 is the first to count. From 10:15:07.9 to 10:15:12.0 gives
    // 12 - 7 = 5 and shows the button after 4.1 real seconds, while 10:15:07.0 to 10:15:11.9 gives
    // 4 and opens brightness.
    if (held > kDebugHoldSeconds) {
        m_bnt_debug->show();
        return;
    }
    m_bnt_debug->hide();
    emit sig_toBrightnessPage();
}

void DisplayPage::sendToHotKeysPage()
{
    m_bnt_debug->hide();
    emit sig_toHotkeysPage();
}

void DisplayPage::sendSigBack()
{
    m_bnt_debug->hide();
    emit sig_back();
}
