/*
 * Builds the dialog box itself: backgrounds, label bar, icon, message field, close button and up
 * to three action buttons, all children of one host item that the owner puts into its scene. The
 * constructors store the type and icon first, since buildParts() and buildButtons() decide by them
 * which parts exist; a part the type lacks stays null. A released button goes through emitTip(),
 * which turns the tip stored for it into one of the box's signals. setFittedMessage() wraps and
 * shrinks a message until it fits between icon and field bottom.
 */
#include "classBase/WarnSticks/WarnSticksTip.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/KernoParamter.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QPixmap>

namespace {

// The box is centred on the host, so it runs from -427 to 427 and from -210 to 210. Those halves
// stand as plain numbers further down and must change together with these two.
const qreal kBoxW = 854;
const qreal kBoxH = 420;
// Button sizes follow from the panel width.
const qreal kBtnW = (854 - 500) / 2 + 40;          // 217
const qreal kBtnH = (854 - 500) / 2 / 1.8;         // 98.33
const qreal kBtnH3 = kBtnW / 2.4;                   // 90.42
const char *const kTeal = "#11a19c";
const char *const kRed = "#e85c58";
const char *const kGrey = "#5E686D";

// A message is never set smaller than this, and never longer than a panel
// could show at that size (a job's own pause text can be any length).
constexpr int kSmallestMessageSize = 14;
constexpr int kLongestMessage = 1000;
// Free room between the icon and the first line, and at both sides.
constexpr qreal kMessageGap = 4;
// Taken off at both sides when wrapping: a field 694 wide leaves 664 for the words.
constexpr qreal kMessageMargin = 15;

// The longest start of `word` that fits `room` (at least one character).
int fittingChars(const QString &word, const QFontMetricsF &fm, qreal room)
{
    // Binary search, assuming a longer start is never narrower. mid is rounded up so that lo = mid
    // always moves on; rounded down, lo 1 and hi 2 would loop forever. With 8 letters and room for
    // 5, mid goes 5, 7, 6 and the result is 5.
    int lo = 1, hi = word.size();
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fm.horizontalAdvance(word.left(mid)) <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Packs words into lines as long as they fit. Runs of spaces collapse to one, and an empty line
// comes back as one empty entry, so a blank line between two ";" is kept.
QStringList wrapLine(const QString &line, const QFontMetricsF &fm, qreal room)
{
    QStringList out;
    QString current;
    for (QString word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (fm.horizontalAdvance(candidate) <= room) {
            current = candidate;
            continue;
        }
        if (!current.isEmpty())
            out << current;
        // A word too wide for a whole line is cut into pieces. With room for 10 equal characters,
        // "AB CDEFGHIJKLMN" becomes "AB", "CDEFGHIJKL" and "MN". At least one character goes each
        // time, so the loop ends.
        while (fm.horizontalAdvance(word) > room) {
            const int n = fittingChars(word, fm, room);
            out << word.left(n);
            word = word.mid(n);
        }
        // The rest opens the next line, and following words may still join it.
        current = word;
    }
    out << current;
    return out;
}

}  // namespace

// The Empty type gets the label bar and message field but no action buttons, and its close button
// is not tied to emitTip().
WarnSticksTip::WarnSticksTip() : QGraphicsWidget(nullptr), m_defaultRect(-427, -210, kBoxW, kBoxH)
{
    m_type = Empty;
    m_tipIcon = IconEmpty;
    buildParts();
}

// buildParts() has to come first: buildButtons() uses the host and the close button it makes.
WarnSticksTip::WarnSticksTip(TipStyle style, TipIconStyle icon, ButtonTips defaultAction)
    : QGraphicsWidget(nullptr), m_defaultRect(-427, -210, kBoxW, kBoxH)
{
    m_type = style;
    m_tipIcon = icon;
    m_defaultAction = defaultAction;
    buildParts();
    buildButtons();
}

// Must run before the scene holding the host is deleted. A scene deletes its items, and the host
// would then be deleted twice.
WarnSticksTip::~WarnSticksTip()
{
    delete m_parent;  // and with it every part
}

QString WarnSticksTip::iconPath(TipIconStyle icon)
{
    switch (icon) {
    case Icon_Ok:
        return QStringLiteral(":/img/WarnningPage/iconOk.png");
    case Icon_Tip:
        return QStringLiteral(":/img/WarnningPage/iconTip.png");
    case Icon_Warning:
        return QStringLiteral(":/img/WarnningPage/iconWarning.png");
    case Icon_Error:
        return QStringLiteral(":/img/WarnningPage/iconError.png");
    case Icon_Ask:
        return QStringLiteral(":/img/WarnningPage/iconAsk.png");
    // No path also tells messageRoom() that there is no icon to keep clear of.
    case IconEmpty:
    default:
        return QString();
    }
}

// A plain background. Switched off, it still takes each touch, which shields the items beneath,
// but emits nothing. Frame and fill share one colour, so no border shows.
ZButtonBase *WarnSticksTip::makeBox(const QRectF &field)
{
    auto *box = new ZButtonBase(QStringLiteral(" "), false, m_parent);
    box->setEnabled(false);
    box->setFontColor(Qt::white);
    box->setFiledBackGroundColor(QColor(103, 105, 101));
    box->setFiledFlameColor(QColor(103, 105, 101));
    box->setFieldRectF(field);
    return box;
}

void WarnSticksTip::buildParts()
{
    // The parts are siblings under this host and stack in the order they are made, so the
    // backgrounds come first and the close button last. In a scene of 854 by 480 the host lies at
    // (427, 270), and the box covers y 60 to 480.
    auto *host = new QGraphicsRectItem();
    host->setPen(QPen(Qt::NoPen));
    host->setPos(sceneRect.width() / 2, sceneRect.height() / 2 + 30);
    m_parent = host;

    // The outer box reaches beyond the grey box so that nothing of the page
    // beneath takes a touch while the box is shown.
    m_myBackGround = makeBox(QRectF(-432, -220, 914, 480));
    // With this shift it covers x -462 to 452 and y -210 to 270 around the box.
    m_myBackGround->setPos(-30, 10);
    m_backGround = makeBox(m_defaultRect);
    m_backGround->setPos(0, 0);

    // For No_ButtonAndLable the label, the white panel and the message field stay null; setLabel()
    // and setFittedMessage() then return at once.
    if (m_type != No_ButtonAndLable) {
        m_warn = new ZButtonBase(QStringLiteral(" "), true, m_parent);
        m_warn->setFieldRectF(QRectF(-427, -854.0 / 300, 854, 854.0 / 150));
        m_warn->setFiledBackGroundColor(Qt::red);
        m_warn->setFiledFlameColor(Qt::red);
        m_warn->setFontColor(QColor(kGrey));
        m_warn->setPos(0, -100);
        // Starts hidden; setLabel() changes colour and text but does not show it.
        m_warn->hide();

        m_whiteLine = new ZButtonBase(QStringLiteral(" "), false, m_parent);
        const qreal lineH = 854.0 / 250 - 1;
        m_whiteLine->setFieldRectF(QRectF(-427, -lineH / 2, 914, lineH));
        m_whiteLine->setFiledBackGroundColor(Qt::white);
        m_whiteLine->setFiledFlameColor(Qt::white);
        m_whiteLine->setFontColor(QColor(kGrey));
        m_whiteLine->setPos(-30, -209);

        m_myGroundWhite = new ButtonBase(QPixmap(QStringLiteral(":/img/bg01.png")), true, 1, m_parent);
        m_myGroundWhite->setEnabled(false);
        m_myGroundWhite->setPos(0, -kBoxH / 2 + 31 + 142 + 42);

        m_setGroundTip = new ZButtonBase(QStringLiteral(" "), false, m_parent);
        m_setGroundTip->setEnabled(false);
        m_setGroundTip->setFieldRectF(QRectF(-347, -69.4, 854 - 160, (854 - 160) / 5.0));
        m_setGroundTip->setFiledBackGroundColor(Qt::white);
        m_setGroundTip->setFiledFlameColor(Qt::white);
        m_setGroundTip->setFontColor(QColor(kGrey));
        // Comes to y 16, so the field, 138.8 high, runs from -53.4 to 85.4 in the box.
        m_setGroundTip->setPos(0, -210 + 31 + 195);

        if (m_type == One_Button || m_type == Two_Button) {
            m_myGroundGray = new ButtonBase(QPixmap(QStringLiteral(":/img/bg02.png")), true, 1, m_parent);
            m_myGroundGray->setEnabled(false);
            m_myGroundGray->setPos(0, -210 + 31 + 330);
        }
    }

    // Made after the message field and before messageRoom() is called, which measures both.
    m_setIconButton = new ButtonBase(QPixmap(iconPath(m_tipIcon)), true, 1.5, m_parent);
    m_setIconButton->enable(false);
    m_setIconButton->setPos(0, -110);
    if (m_setGroundTip) {
        // The dialog is white from under its icon down: a long message may
        // rise above its field into that white, never onto the icon.
        const QRectF room = messageRoom();
        m_setGroundTip->setTextRoom(room.adjusted(-kMessageMargin, 0, kMessageMargin, 0));
    }

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.bmp")), true, 1.5, m_parent);
    m_btnClose->setIncreaseArea(true);
    m_btnClose->setPos(320, -150);
}

// The result is in the message field's own coordinates, as the text drawing needs it. The field
// must exist; both callers check that first.
QRectF WarnSticksTip::messageRoom() const
{
    const QRectF field(-m_setGroundTip->width() / 2, -m_setGroundTip->height() / 2, m_setGroundTip->width(),
                       m_setGroundTip->height());
    // The white panel goes on above the field, up to the icon.
    qreal top = field.top();
    // The icon is a sibling of the field, so its bottom edge is mapped over. An icon ending at y
    // -60 in the box gives -60 - 16 + 4 = -72, a little above the field's own top of -69.4.
    if (m_setIconButton && !iconPath(m_tipIcon).isEmpty())
        top = m_setIconButton->mapRectToItem(m_setGroundTip, m_setIconButton->boundingRect()).bottom() + kMessageGap;
    return QRectF(field.left() + kMessageMargin, top, field.width() - 2 * kMessageMargin, field.bottom() - top);
}

// Tries the wanted size and goes down one at a time, wrapping afresh at each, until the block fits
// messageRoom(). The search ends at the smallest size at the latest, where lines that do not fit
// are dropped.
void WarnSticksTip::setFittedMessage(QString text, int fontSize, bool toUpper)
{
    if (!m_setGroundTip)
        return;
    // Done before measuring, since capitals are usually wider. That is why setText() below gets no
    // upper-case flag.
    if (toUpper)
        text = Capitals::of(text);
    text = text.left(kLongestMessage);
    const QRectF room = messageRoom();
    const qreal shift = m_setGroundTip->yAdjust();
    QFont font = m_setGroundTip->textFont();
    QStringList lines;
    // A wanted size below the floor is raised to it, so the first pass is already the last.
    for (int size = qMax(fontSize, kSmallestMessageSize);; --size) {
        font.setPointSizeF(size);
        const QFontMetricsF fm(font);
        lines.clear();
        for (const QString &part : text.split(QLatin1Char(';')))
            lines += wrapLine(part, fm, room.width());
        // The lines as the text field draws them: baselines a line height
        // apart around the field's centre, moved by its own shift.
        const qreal lh = fm.height();
        // Example with line height 40, ascent 32, descent 8 and shift -0.6: three lines reach from
        // -86 to 34, two lines from -66 to 14. If the room starts at -72, three are too many and
        // two fit. This must match how the field draws its lines, or text runs into the icon.
        auto top = [&](int n) { return lh * (0.25 - (n - 1) / 2.0 + shift) - fm.ascent(); };
        auto bottom = [&](int n) { return lh * ((n - 1) / 2.0 + 0.25 + shift) + fm.descent(); };
        if (top(lines.size()) >= room.top() && bottom(lines.size()) <= room.bottom())
            break;
        if (size > kSmallestMessageSize)
            continue;
        // At the floor: as many lines as the room takes, the last one marked.
        int n = lines.size();
        // Fewer lines pull the block in at both ends, since it stays centred. One line is kept
        // even if it does not fit.
        while (n > 1 && (top(n) < room.top() || bottom(n) > room.bottom()))
            --n;
        if (n < lines.size()) {
            lines = lines.mid(0, n);
            QString &last = lines.last();
            const QString more = QStringLiteral("...");
            // Characters are taken off until the line fits together with its dots.
            while (!last.isEmpty() && fm.horizontalAdvance(last + more) > room.width())
                last.chop(1);
            last += more;
        }
        break;
    }
    // The sizes tried are whole numbers, so the cast loses nothing.
    m_setGroundTip->setFontSize(int(font.pointSizeF()));
    // The icon may have changed since the box was built.
    m_setGroundTip->setTextRoom(room.adjusted(-kMessageMargin, 0, kMessageMargin, 0));
    // The field breaks at ";", so joining with it hands over the line breaks found here.
    m_setGroundTip->setText(lines.join(QLatin1Char(';')));
}

// The field is centred on the button's origin, so setPos() places the middle of the button. It
// shows a blank until its text is set.
ZButtonBase *WarnSticksTip::makeActionButton(const QColor &color, int fontSize)
{
    auto *b = new ZButtonBase(QStringLiteral(" "), true, m_parent);
    b->setFontColor(Qt::white);
    b->setFontWeight(QFont::DemiBold);
    b->setFiledBackGroundColor(color);
    b->setFiledFlameColor(color);
    b->setFieldRectF(QRectF(-kBtnW / 2, -kBtnH / 2, kBtnW, kBtnH));
    b->setFontSize(fontSize);
    // "WIEDERHOLEN", "ПЕРЕЗАПУСТИТЬ": a caption wider than the button is
    // set smaller, never cut off or run into its neighbour.
    return b;
}

void WarnSticksTip::buildButtons()
{
    // Leaves 10 between the button's lower edge and the bottom of the box: 210 - 49.17 - 10 =
    // 150.83.
    const qreal y = 210 - kBtnH / 2 - 10;
    if (m_type == One_Button) {
        m_aButton = makeActionButton(QColor(kTeal), 24);
        m_aButton->setPos(5, y);
        connect(m_aButton, &ZButtonBase::released, this, [this] { emitTip(m_abuttonTip); });
    } else if (m_type == Two_Button) {
        m_bButton_00 = makeActionButton(KernoParamter().newBlue(), 24);
        // The centres come to -118.5 and 118.5; with a width of 217 this leaves a gap of 20
        // between the two.
        m_bButton_00->setPos(-427 + kBtnW / 2 + 200, y);
        m_bButton_01 = makeActionButton(KernoParamter().newBlue(), 24);
        m_bButton_01->setPos(427 - kBtnW / 2 - 200, y);
        // The tip is read when the button is released, not when connecting, so setButtonLeftTip()
        // and setButtonRightTip() work later without a new connection.
        connect(m_bButton_00, &ZButtonBase::released, this, [this] { emitTip(m_bButton_00Tip); });
        connect(m_bButton_01, &ZButtonBase::released, this, [this] { emitTip(m_bButton_01Tip); });
    }
    // The close button answers with the default action given to the constructor. For other types
    // it is left unconnected here.
    if (m_type == One_Button || m_type == Two_Button)
        connect(m_btnClose, &ButtonBase::released, this, [this] { emitTip(m_defaultAction); });
}

// One signal per tip. A tip not listed is logged and emits nothing, so a new kind of tip needs its
// own case.
void WarnSticksTip::emitTip(ButtonTips tip)
{
    switch (tip) {
    case Cancel:
        emit sig_cancel();
        break;
    case Retry:
        emit sig_retry();
        break;
    case Later:
        emit sig_later();
        break;
    case Accept:
        emit sig_accept();
        break;
    case Restart:
        emit sig_restart();
        break;
    case No:
        emit sig_no();
        break;
    case Yes:
        emit sig_yes();
        break;
    case Decline:
        emit sig_decline();
        break;
    case Build:
        emit sig_build();
        break;
    default:
        qDebug() << "classBase/WarnSticks/WarnSticksTip" << __LINE__ << " default";
        break;
    }
}

void WarnSticksTip::setButtonTip(ButtonTips tip)
{
    m_abuttonTip = tip;
}

void WarnSticksTip::setButtonLeftTip(ButtonTips tip)
{
    m_bButton_00Tip = tip;
}

void WarnSticksTip::setButtonRightTip(ButtonTips tip)
{
    m_bButton_01Tip = tip;
}

// Text for a button the type does not have is ignored; this also holds for the left and right
// setters. The flag sets it in capitals.
void WarnSticksTip::setButton(QString text)
{
    if (m_aButton)
        m_aButton->setText(text, true);
}

void WarnSticksTip::setButtonLeft(QString text)
{
    if (m_bButton_00)
        m_bButton_00->setText(text, true);
}

void WarnSticksTip::setButtonRight(QString text)
{
    if (m_bButton_01)
        m_bButton_01->setText(text, true);
}

void WarnSticksTip::setLabel(QString text)
{
    if (!m_warn)
        return;
    // Compared before the text is put in capitals, so only the exact lower-case "warning!" gives
    // red; the waiting dots, for instance, get the blue.
    const QColor color = text == QLatin1String("warning!") ? QColor(Qt::red) : KernoParamter().blue();
    m_warn->setFiledBackGroundColor(color);
    m_warn->setFiledFlameColor(color);
    m_warn->setText(text, true);
}

void WarnSticksTip::setTwoButtonBackgroundColorBlue()
{
    // Both pointers are null unless the type is Two_Button, so the loop then changes nothing.
    for (ZButtonBase *b : {m_bButton_00, m_bButton_01}) {
        if (!b)
            continue;
        b->setFiledBackGroundColor(QColor(kTeal));
        b->setFiledFlameColor(QColor(kTeal));
        b->update();
    }
}

void WarnSticksTip::setTwoButtonBackgroundColorRed()
{
    for (ZButtonBase *b : {m_bButton_00, m_bButton_01}) {
        if (!b)
            continue;
        b->setFiledBackGroundColor(QColor(kRed));
        b->setFiledFlameColor(QColor(kRed));
        b->update();
    }
}

// Works only on a two-button box, and only once; a second call returns early. All three buttons
// become 90.42 high instead of 98.33.
void WarnSticksTip::addThreeButton()
{
    if (!m_bButton_00 || !m_bButton_01 || m_threeButton)
        return;
    m_threeButton = makeActionButton(QColor(kRed), 20);
    const QRectF field(-kBtnW / 2, -kBtnH3 / 2, kBtnW, kBtnH3);
    const qreal y = 210 - kBtnH3 / 2 - 15;
    for (ZButtonBase *b : {m_threeButton, m_bButton_00, m_bButton_01})
        b->setFieldRectF(field);
    // The centres are -230 for the new button, -0.5 for the former left one and 228.5 for the
    // right, so the former left one is now in the middle. At 217 wide the gaps are about 12.
    m_bButton_00->setPos(-427 + kBtnW / 2 + 318, y);
    m_bButton_01->setPos(427 - kBtnW / 2 - 90, y);
    m_threeButton->setPos(-230, y);
    m_threeButton->setFontSize(20);
    m_bButton_00->setFontSize(24);
    m_bButton_01->setFontSize(24);
}

// Uses the button's present height, so the lower edge stays 10 above the bottom of the box. The
// right button is not moved, and the two overlap if both are shown.
void WarnSticksTip::mvLeftToMiddle()
{
    if (m_bButton_00)
        m_bButton_00->setPos(0, 210 - m_bButton_00->height() / 2 - 10);
}

// Size of the grey box, fixed at 854 by 420, whatever the message or the larger outer box.
qreal WarnSticksTip::width()
{
    return m_defaultRect.width();
}

qreal WarnSticksTip::height()
{
    return m_defaultRect.height();
}
