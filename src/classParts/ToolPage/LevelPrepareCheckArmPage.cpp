/*
 * Chooses texts, sizes, places and colours by language and leaves the building to
 * buildLevelPreparePage. The constructor fills a LevelPrepareLook, copies the returned pointers
 * into its members and passes the two buttons' releases on as separate signals, so a receiver can
 * tell done from close. The page owns the scene and, through it, the items; deleting the scene is
 * its whole cleanup.
 */
#include "classParts/ToolPage/LevelPrepareCheckArmPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/ToolPage/LevelPrepareParts.h"

#include <QGraphicsScene>
#include <QStringList>

LevelPrepareCheckArmPage::LevelPrepareCheckArmPage()
{
    m_sceneName = QStringLiteral("LevelPrepareCheckArmPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    const LanguageManager l = m_languageManager;

    LevelPrepareLook look;
    look.first = g_TextManager[T_ENSURE];
    look.second = g_TextManager[T_GLUE];
    // Starting sizes: the builder goes lower when a line is wider than the carrier.
    switch (l) {
    case SPANISH_NA: case SPANISH_EU: case FRENCH_CANADIAN: case FRENCH_EU: case GREEK: case TURKISH:
        look.textSize = 18;
        break;
    case GERMAN: case PORTUGUESE:
        look.textSize = 20;
        break;
    default:
        look.textSize = 24;
    }
    // The builder adds half the carrier's width of 470, so the text is centred at x 195 + 235 =
    // 430.
    look.textX = 195;
    look.textY = 130;
    look.lineGap = l != RUSSIAN && l != GREEK;
    look.picture = QStringLiteral(":/img/LevelBefore.bmp");
    look.pictureX = 260;
    look.doneSize = (l == POLISH || l == PORTUGUESE || l == TURKISH) ? 12 : 20;
    look.doneColour = QColor("#d7df28");
    // White does not read on the yellow key (1.4:1); the dark grey does at any size.
    look.doneTextColour = QColor("#595a5c");
    look.doneRect = QRectF(-63, -26, 126, 52);

    const LevelPrepareItems it = buildLevelPreparePage(look);
    m_scene = it.scene;
    m_boxBackGround = it.upper;
    m_boxAddButton = it.lower;
    m_btnClose = it.close;
    m_labs = it.labs;
    m_pic = it.picture;
    m_bnt_done = it.done;

    connect(m_bnt_done, &ButtonBase::released, this, &LevelPrepareCheckArmPage::sig_clickDoneCheckArmPage);
    connect(m_btnClose, &ButtonBase::released, this, &LevelPrepareCheckArmPage::sig_clickCloseCheckArmPage);
}

LevelPrepareCheckArmPage::~LevelPrepareCheckArmPage()
{
    delete m_scene;
}

QStringList LevelPrepareCheckArmPage::lines() const
{
    return carrierLines(m_labs);
}
