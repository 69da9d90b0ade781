/*
 * Describes the glue step's layout for the current language and has buildLevelPreparePage draw it.
 * The constructor fills a LevelPrepareLook, takes over the returned pointers and ties both buttons
 * to one signal, so a receiver cannot tell them apart. The page owns the scene, whose deletion
 * frees the items in it.
 */
#include "classParts/ToolPage/LevelPreparePage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/ToolPage/LevelPrepareParts.h"

#include <QGraphicsScene>
#include <QStringList>

namespace {

// The Spanish lines are the page's own: the text tables' pair breaks in
// the middle of a phrase.
const char kSpanishFirst[] = "APLIQUE UNA CAPA DELGADA DE ADHESIVO Y ASEGURE";
// The accented letter is outside ASCII, so the lines are read with fromUtf8.
const char kSpanishSecond[] = "LA PLACA DE CONSTRUCCIÓN EN LA POSICIÓN CORRECTA";

}  // namespace

LevelPreparePage::LevelPreparePage()
{
    m_sceneName = QStringLiteral("LevelPreparePage");
    m_languageManager = PickSettingsConf().languageFirmware();
    const LanguageManager l = m_languageManager;
    const bool spanish = l == SPANISH_NA || l == SPANISH_EU;

    LevelPrepareLook look;
    look.first = spanish ? QString::fromUtf8(kSpanishFirst) : g_TextManager[T_APPLY];
    look.second = spanish ? QString::fromUtf8(kSpanishSecond) : g_TextManager[T_SECURE];
    look.textSize = l == ENGLISH ? 24 : l == GREEK ? 15 : 18;
    // The carrier's centre lies 235 further right: 360 for English and Chinese, 415 for Spanish,
    // 420 for the rest.
    look.textX = (l == ENGLISH || l == CHINESE) ? 125 : spanish ? 180 : 185;
    look.textY = 120;
    // Chinese shares the English carrier place; the shift moves just its text, to a middle near
    // 360 + 60 = 420.
    look.lineShiftX = l == CHINESE ? 60 : 0;
    look.lineGap = l != RUSSIAN && l != GREEK;
    look.picture = QStringLiteral(":/img/LevelPage/levelPrepare.bmp");
    look.pictureX = 220;
    // Puts the picture's top at 120 + 23 + 30 + 10 = 183.
    look.pictureGap = 10;
    look.doneSize = (l == GREEK || l == POLISH || l == PORTUGUESE || l == TURKISH) ? 12 : 18;
    look.doneColour = QColor("#11a19c");
    look.doneRect = QRectF(-53, -26, 106, 52);

    const LevelPrepareItems it = buildLevelPreparePage(look);
    m_scene = it.scene;
    m_boxBackGround = it.upper;
    m_boxAddButton = it.lower;
    m_btnClose = it.close;
    m_labs = it.labs;
    m_pic = it.picture;
    m_bnt_done = it.done;

    // A new printer is always levelled once: closing the page does not skip it.
    connect(m_bnt_done, &ButtonBase::released, this, &LevelPreparePage::sig_clickButton);
    connect(m_btnClose, &ButtonBase::released, this, &LevelPreparePage::sig_clickButton);
}

LevelPreparePage::~LevelPreparePage()
{
    delete m_scene;
}

QStringList LevelPreparePage::lines() const
{
    return carrierLines(m_labs);
}
