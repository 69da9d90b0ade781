/*
 * Builds a fixed page that tells which account the printer is linked to. The constructor creates
 * the scene, lays two panels and puts three text lines, an accept key and a close key on them; the
 * lines are switched-off buttons made by makeLine. The address is filled in later by setEmail.
 * Accept and close both end in goBack, where m_moveHome, set beforehand through setMoveHome, picks
 * the signal that goes out.
 */
#include "classParts/SettingsPage/PrinterRegisteredPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/SceneBase/PagePanel.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QPixmap>

namespace {

// The panels are 700 wide, so 660 leaves 20 free on either side of a centred line.
constexpr qreal kLineRoom = 660;

const QColor kTeal(QStringLiteral("#11a19c"));
const QColor kText(QStringLiteral("#5E686D"));

// These are starting sizes: makeLine may go lower, down to 10. Italian starts at that floor and is
// not reduced further.
int regionLineSize(LanguageManager l)
{
    switch (l) {
    case GERMAN: case DUTCH: case FRENCH_EU: case HUNGARIAN:
        return 14;
    case ITALIAN:
        return 10;
    case RUSSIAN:
        return 11;
    case GREEK: case PORTUGUESE: case TURKISH:
        return 12;
    default:
        return 16;
    }
}

}  // namespace

PrinterRegisteredPage::PrinterRegisteredPage()
{
    m_sceneName = QStringLiteral("PrinterRegisteredPage");
    PickSettingsConf settings;
    m_languageManager = settings.languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));
    // The second panel covers the foot of the first: 90 + 370 and 350 + 110 both end at y 460.
    m_box = addPagePanel(m_scene, QStringLiteral(":/img/bg01.png"), QRect(77, 90, 700, 370));
    m_box1 = addPagePanel(m_scene, QStringLiteral(":/img/bg02.png"), QRect(77, 350, 700, 110));

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5f);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setIncreaseArea(true);
    m_scene->addItem(m_btnClose);
    m_btnClose->setPos(750, 110);
    m_setIconButton = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconTip.png")), true, 1.0f);
    // Switched off because the picture serves as an icon, not as a key.
    m_setIconButton->enable(false);
    m_scene->addItem(m_setIconButton);
    m_setIconButton->setPos(425, 160);
    m_btnBack = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/bntBack.bmp")), false, 1.0f);
    m_btnHome = new ButtonBase(QPixmap(QStringLiteral(":/img/ToolPage/bntHome.bmp")), false, 1.0f);
    for (ButtonBase *b : {m_btnBack, m_btnHome}) {
        m_scene->addItem(b);
        b->hide();
    }

    m_lable = makeLine(QStringLiteral("m_lable"), g_TipTextManager[TIP_PRINTER_REGISTERED],
                       m_languageManager == GREEK ? 12 : 16, 230);
    // Made empty, as the address arrives later through setEmail.
    m_btn_email = makeLine(QStringLiteral("m_btn_email"), QString(), 16, 270);
    // The text follows the stored region: WESTUS has its own wording and the other regions share
    // the EU one.
    m_lable2 = makeLine(QStringLiteral("m_lable2"),
                        g_TipTextManager[settings.getRegion() == WESTUS ? TIP_PRINTER_REGISTERED2
                                                                        : TIP_PRINTER_REGISTEREDEU],
                        regionLineSize(m_languageManager), 310);

    m_btnAccept = new ButtonBase(Capitals::of(g_TextManager[T_CONTINUE]));
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    m_btnAccept->setFontFamily(SetFontType().getArquitectaMedium());
    m_btnAccept->setFontWeight(QFont::Weight(63));
    m_btnAccept->setFontSize(m_languageManager == RUSSIAN ? 16 : 20);
    // The rectangle is symmetric about the origin, -93 to 93 and -36.4 to 36.4, so setPos below
    // places the key's centre.
    m_btnAccept->setButtonRectF(QRectF(-93, -36.4, 186, 72.8));   // after the font, which refits the rectangle
    m_btnAccept->setFontColor(Qt::white);
    m_btnAccept->changeButtonColor(kTeal);
    m_btnAccept->setRectFlameColor(kTeal);
    m_scene->addItem(m_btnAccept);
    m_btnAccept->setPos(425, 405);

    connect(m_btnAccept, &ButtonBase::released, this, &PrinterRegisteredPage::goBack);
    connect(m_btnClose, &ButtonBase::released, this, &PrinterRegisteredPage::goBack);
}

PrinterRegisteredPage::~PrinterRegisteredPage()
{
    // A graphics scene deletes the items it holds, so the buttons added to it are not deleted one
    // by one.
    delete m_scene;
}

// Makes one centred text line and hands it to the scene, so m_scene must exist before the first
// call.
ButtonBase *PrinterRegisteredPage::makeLine(const QString &name, const QString &text, int size, qreal y)
{
    auto *line = new ButtonBase(text);
    line->setObjectName(name);
    line->setFontFamily(SetFontType().getArquitectaMedium());
    line->setFontWeight(QFont::Weight(63));
    // The loop below goes down a point at a time: a text too wide at 12 is tried at 11, then 10,
    // and stays at 10 even if it is still wider than kLineRoom.
    line->setFontSize(size);
    // A line wider than the panel is set smaller, so nothing is drawn off it.
    while (size > 10 && QFontMetricsF(line->bntFont()).horizontalAdvance(text) > kLineRoom)
        line->setFontSize(--size);
    // The text is centred with the metrics of the font it had when named;
    // measure again with the final one or a smaller line sits left of centre.
    line->flashFont(line->bntFont());
    line->setFontColor(kText);
    line->changeButtonColor(Qt::white);
    line->setRectFlameColor(Qt::white);
    line->enable(false);
    m_scene->addItem(line);
    // 427 is the middle of the panels: 77 + 700 / 2.
    line->setPos(427, y);
    return line;
}

QString PrinterRegisteredPage::emailLine() const
{
    // Read back from the button itself, so a check sees the text on the page and not the copy in
    // m_owner_email.
    return m_btn_email->buttonName();
}

QString PrinterRegisteredPage::regionLine() const
{
    return m_lable2->buttonName();
}

void PrinterRegisteredPage::setEmail(QString email)
{
    m_owner_email = email;
    m_btn_email->changeButtonName(email, false);
    m_scene->update();
}

void PrinterRegisteredPage::goBack()
{
    // Exactly one of the two signals goes out for each press, so setMoveHome has to be called
    // before the user can leave.
    if (m_moveHome)
        emit sig_goHome();
    else
        emit sig_goBack();
}
