/*
 * Lets the user move a stored z offset in steps of 0.1 between -10 and 10. The value is held as
 * text in m_zoffset: setPageInit loads it from the settings, and step changes it, writes it back
 * at once and refreshes the label. Accept writes the value once more and emits sig_back, while the
 * close button only emits sig_close, so steps already made stay stored either way.
 */
#include "classParts/SettingsPage/ZaxisOffsetPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/SceneBase/PagePanel.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

#include <cmath>

namespace {

// Used for both signs, in the millimetres the label shows.
const double kLimit = 10;

// Every value goes through this text, so the steps never gather the
// rounding of binary fractions (0.3 - 0.1 is 0.2, not 0.19999...).
QString formatted(double value)
{
    // Six significant digits, with trailing zeros dropped: 1.0 becomes "1" and 0.19999999999999998
    // becomes "0.2".
    return QString::number(value, 'g', 6);
}

}  // namespace

ZaxisOffsetPage::ZaxisOffsetPage()
{
    m_sceneName = QStringLiteral("ZaxisOffsetPage");
    const SetFontType fonts;
    m_languageManager = PickSettingsConf().languageFirmware();

    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor("#595a5c"));
    m_box = addPagePanel(m_scene, QStringLiteral(":/img/bg01.png"), QRect(77, 90, 700, 370));
    m_box1 = addPagePanel(m_scene, QStringLiteral(":/img/bg02.png"), QRect(77, 350, 700, 110));

    // Back and home exist for the controller's wiring, under a hidden parent.
    auto *hidden = new QGraphicsRectItem();
    // Hiding the parent hides its children, and they join the scene through it, so neither button
    // needs its own hide or addItem.
    hidden->hide();
    m_scene->addItem(hidden);
    auto *back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.52f, hidden);
    back->setObjectName(QStringLiteral("m_bnt_back"));
    auto *home = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntHome.bmp")), false, 1.52f, hidden);
    home->setObjectName(QStringLiteral("m_bnt_home"));

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setIncreaseArea(true);
    m_btnClose->setPos(750, 110);
    m_scene->addItem(m_btnClose);

    // Anchor of the upper layout: the step buttons and the title are placed from this rectangle,
    // so moving it moves them along.
    const QRect display(320, 210, 220, 70);
    m_showZerr = new QLabel();
    m_showZerr->setObjectName(QStringLiteral("m_showZerr"));
    m_showZerr->setAlignment(Qt::AlignCenter);
    m_showZerr->setStyleSheet(
        QStringLiteral("QLabel{border:3px solid #d3d3d4;background-color:white;color:#5E686D}"));
    QFont font(fonts.getArquitectaMedium());
    font.setPointSize(30);
    font.setWeight(QFont::Weight(63));
    m_showZerr->setFont(font);
    m_showZerr->setGeometry(display);
    m_scene->addWidget(m_showZerr);

    // Round pictures: the kit draws a picture button's caption only then.
    m_zMinus = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/decrease.bmp")), false, 1);
    m_zMinus->setObjectName(QStringLiteral("m_zMinus"));
    m_zPlus = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/increase.bmp")), false, 1);
    m_zPlus->setObjectName(QStringLiteral("m_zPlus"));
    // The plus button is placed from the minus button. With pictures of equal width the widths
    // cancel out, and plus lands at 320 + 220 + 62 = 602 whatever that width is. Both sit at y
    // 245, the middle of the 70 high display.
    const qreal minusX = display.x() - m_zMinus->width();
    const qreal y = display.y() + 35;
    m_zMinus->setPos(minusX, y);
    m_zPlus->setPos(minusX + display.width() + m_zPlus->width() + 62, y);
    const struct {
        ButtonBase *button;
        TextQStringManage caption;
    } steps[2] = {{m_zMinus, DECREASE}, {m_zPlus, INCREASE}};
    for (const auto &s : steps) {
        s.button->setIncreaseArea(true);
        s.button->setFontFamily(fonts.getArquitectaMedium());
        s.button->setFontSize(11);
        s.button->setFontWeight(QFont::Weight(63));
        s.button->setFontColor(QColor("#5E686D"));
        const QString caption = Capitals::of(g_TextManager[s.caption]);
        // Measured only after family, size and weight are set, or the caption would be off centre.
        // The QSizeF below carries an offset, not a size: a caption 50 wide gives -25, and a
        // button 60 high with a font height of 14 gives 30 + 14 + 9 = 53.
        const QFontMetricsF fm(s.button->bntFont());
        // Below the picture, centred on the button.
        s.button->addTextTip(caption,
                             QSizeF(int(-fm.horizontalAdvance(caption) / 2),
                                    int(s.button->height() / 2 + fm.height() + 0.3 * s.button->height() / 2)),
                             true);
        m_scene->addItem(s.button);
    }

    // These languages start the title at 20 instead of 28; the loop further down may still shrink
    // it.
    const bool small = m_languageManager == SPANISH_NA || m_languageManager == SPANISH_EU
        || m_languageManager == FRENCH_CANADIAN || m_languageManager == FRENCH_EU || m_languageManager == GREEK;
    const QString title = Capitals::of(g_TextManager[T_NOZZLEGAP]);
    m_zerrLabel = new ButtonBase(title);
    m_zerrLabel->setObjectName(QStringLiteral("m_zerrLabel"));
    m_zerrLabel->setFontFamily(fonts.getArquitectaMedium());
    m_zerrLabel->setFontSize(small ? 20 : 28);
    m_zerrLabel->setFontWeight(QFont::Weight(63));
    m_zerrLabel->setFontColor(QColor("#5E686D"));
    // A title wider than the panel is set smaller rather than cut off.
    for (int size = small ? 20 : 28; size > 12; --size) {
        // The size has to be set before bntFont is measured. The last size tried is 13, and it
        // stays even if the title is still wider than 600.
        m_zerrLabel->setFontSize(size);
        if (QFontMetricsF(m_zerrLabel->bntFont()).horizontalAdvance(title) <= 600)
            break;
    }
    m_zerrLabel->flashFont();
    {
        // Needs the final font, so it follows the loop. The rectangle lies around the item's
        // origin, which makes the position its centre: with h = 40 the centre is at 210 - 40 - 40
        // + 20 = 150, and the lower edge stays 40 above the display for any height.
        const QFontMetricsF fm(m_zerrLabel->bntFont());
        const qreal w = fm.horizontalAdvance(title) + 20, h = fm.height() + 10;
        m_zerrLabel->setButtonRectF(QRectF(-w / 2, -h / 2, w, h));
        m_zerrLabel->setPos(minusX + 180, display.y() - h - 40 + h / 2);
    }
    m_zerrLabel->changeButtonColor(Qt::white);
    m_zerrLabel->setRectFlameColor(Qt::white);
    m_zerrLabel->enable(false);
    m_scene->addItem(m_zerrLabel);

    // Chosen by language alone; unlike the title, this caption is not measured, so a language with
    // a longer word needs its own case here.
    int acceptSize = 25;
    if (m_languageManager == GERMAN || m_languageManager == HUNGARIAN)
        acceptSize = 20;
    else if (m_languageManager == DUTCH)
        acceptSize = 22;
    m_btnAccept = new ButtonBase(Capitals::of(g_TextManager[BNT_ACCEPT]));
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    // Centred on the origin, so at (425, 405) the button covers y 363.4 to 446.6, inside the lower
    // panel's 350 to 460.
    m_btnAccept->setButtonRectF(QRectF(-93, -41.6, 186, 83.2));
    m_btnAccept->changeButtonColor(QColor("#11a19c"));
    m_btnAccept->setRectFlameColor(QColor("#11a19c"));
    m_btnAccept->setFontColor(Qt::white);
    m_btnAccept->setFontFamily(fonts.getArquitectaMedium());
    m_btnAccept->setFontSize(acceptSize);
    m_btnAccept->flashFont();
    m_btnAccept->setPos(425, 405);
    m_scene->addItem(m_btnAccept);

    connect(m_zPlus, &ButtonBase::released, this, &ZaxisOffsetPage::zOffsetPlus);
    connect(m_zMinus, &ButtonBase::released, this, &ZaxisOffsetPage::zOffsetMinus);
    connect(m_btnAccept, &ButtonBase::released, this, &ZaxisOffsetPage::zOffsetAccept);
    connect(m_btnClose, &ButtonBase::released, this, &ZaxisOffsetPage::sig_close);

    // Has to come after the label is made, since it writes the label's text.
    setPageInit();
}

ZaxisOffsetPage::~ZaxisOffsetPage()
{
    // The label goes too: addWidget wraps it in a proxy item that owns it, and the scene owns the
    // proxy.
    delete m_scene;
}

QString ZaxisOffsetPage::shownText() const
{
    return m_showZerr->text();
}

// Drops the value held here and reads the settings again. The stored text is shown as it stands;
// the limits and the rounding apply from the first step on.
void ZaxisOffsetPage::setPageInit()
{
    m_zoffset = PickSettingsConf().zOffset();
    m_showZerr->setText(m_zoffset + QStringLiteral("mm"));
}

void ZaxisOffsetPage::step(double delta)
{
    double x = m_zoffset.toDouble();   // no number reads as 0
    if (!std::isfinite(x))             // "nan" and "inf" are no offsets either
        x = 0;
    // The finite check has to come first: an infinite value would otherwise be clamped to 10 and
    // look like a real offset.
    x += delta;
    // At the ends a step is cut short: 9.95 + 0.1 gives 10, and a further plus stays at 10.
    x = qBound(-kLimit, x, kLimit);
    m_zoffset = formatted(x);
    // Read back from the text, so the settings get the rounded number the label shows and not the
    // raw sum.
    PickSettingsConf().setZOffset(m_zoffset.toDouble());
    m_showZerr->setText(m_zoffset + QStringLiteral("mm"));
}

void ZaxisOffsetPage::zOffsetPlus() { step(0.1); }
void ZaxisOffsetPage::zOffsetMinus() { step(-0.1); }

void ZaxisOffsetPage::zOffsetAccept()
{
    // Without a step before it, this writes back what setPageInit loaded. It comes before the
    // signal, so whoever handles sig_back finds the value already passed to the settings.
    PickSettingsConf().setZOffset(m_zoffset.toDouble());
    emit sig_back();
}
