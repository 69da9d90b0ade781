/*
 * Shows and edits a filament record over four pages of six rows with an on-screen keypad, and asks
 * for it to be written to the tag. One table, kPages, ties rows to record fields, so showPage()
 * loads the rows and storePage() puts them back through the same entries. Accept stores the page
 * and turns to the next; on page 4 it locks the page, shows a waiting box and sends sig_accept().
 * A call to writeIsSuccess() must follow, which swaps the waiting box for a result box whose
 * accept unlocks the page.
 */
#include "classParts/SettingsPage/DisplayRfid.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "classBase/WarnSticks/WarnSticksTip.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One row of an editor page: its caption and the record field it shows.
// Exactly one of the three field pointers is set; none for an unused row.
struct RowField {
    const char *caption;
    // Pointers to members, so the constant table names fields without holding a record;
    // record.*row.intField picks the field out of whichever record is passed in.
    int rfid_Message_List::*intField;
    float rfid_Message_List::*floatField;
    QString rfid_Message_List::*textField;
};

using R = rfid_Message_List;

constexpr RowField intRow(const char *caption, int R::*field) { return {caption, field, nullptr, nullptr}; }
constexpr RowField floatRow(const char *caption, float R::*field) { return {caption, nullptr, field, nullptr}; }
constexpr RowField textRow(const char *caption, QString R::*field) { return {caption, nullptr, nullptr, field}; }
// shownValue() gives an empty text for such a row and storeValue() leaves the record alone.
constexpr RowField noRow() { return {"", nullptr, nullptr, nullptr}; }

// Pages and rows are indexed from 0 here, while m_pageNumber and the row tests count from 1.
// isReadOnlyRow() and isShownRow() know rows by position alone, so moving an entry means changing
// them as well. Row 1 must stay editable on each page, since the focus starts there.
const RowField kPages[DisplayRfid::PageCount][DisplayRfid::RowCount] = {
    {intRow(QT_TRANSLATE_NOOP("DisplayRfid", "version:"), &R::version_number),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "manufacturer number:"), &R::manufacturer),
     textRow(QT_TRANSLATE_NOOP("DisplayRfid", "part number:"), &R::part_number),
     textRow(QT_TRANSLATE_NOOP("DisplayRfid", "filament type:"), &R::filament_type),
     textRow(QT_TRANSLATE_NOOP("DisplayRfid", "filament color:"), &R::filament_color),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "safe:"), &R::safe)},
    {intRow(QT_TRANSLATE_NOOP("DisplayRfid", "year:"), &R::year),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "month:"), &R::month),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "day:"), &R::day),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "nozzle temperature minimum:"), &R::extruder_min_temp),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "nozzle temperature maximum:"), &R::extruder_max_temp),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "nozzle temperature default:"), &R::extruder_def_temp)},
    {intRow(QT_TRANSLATE_NOOP("DisplayRfid", "bed temperature minimum:"), &R::plate_min_temp),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "bed temperature maximum:"), &R::plate_max_temp),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "bed temperature default:"), &R::plate_def_temp),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "chamber fan speed:"), &R::chamber_fan_control_min_temp),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "chamber temperature maximum:"), &R::chamber_fan_control_max_temp),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "chamber temperature default:"), &R::chamber_fan_control_def_temp)},
    {intRow(QT_TRANSLATE_NOOP("DisplayRfid", "cooling fan speed:"), &R::fan_control_speed),
     floatRow(QT_TRANSLATE_NOOP("DisplayRfid", "print speed multiplier:"), &R::print_speed_mp),
     floatRow(QT_TRANSLATE_NOOP("DisplayRfid", "extruder multiplier:"), &R::extruder_mp),
     floatRow(QT_TRANSLATE_NOOP("DisplayRfid", "print time multiplier:"), &R::print_timer_mp),
     intRow(QT_TRANSLATE_NOOP("DisplayRfid", "length remaining:"), &R::remain_length),
     noRow()},
};

// Keys that type nothing move the focus or delete.
constexpr int kKeyUp = 6;
constexpr int kKeyDelete = 12;
constexpr int kKeyDown = 13;

const char kPanelStyle[] = "QGroupBox{background-color:white;border-style:none;border:none}";
const char kCaptionStyle[] = "QLabel{color:#5E686D;background:white;border-style:none;border:0px}";
const char kValueStyle[] =
    "QLineEdit{border-style:solid;border-width:2px;border-color:#5E686D;background-color:white;color:#5E686D}";
const char kFocusStyle[] = "QLineEdit{border-style:solid;border-width:2px;border-color:rgb(0, 92, 169)}";
const char kReadOnlyStyle[] = "QLineEdit{border-style:solid;border-width:2px;border-color:gray}";
const char kKeyStyle[] =
    "QPushButton{color: white;border-style:none;border-width:0px;border-color:#5E686D;text-align:center;"
    "background-color:rgb(0, 92, 169)}";
const QColor kTeal(QStringLiteral("#11a19c"));
const char kWriteSuccess[] = "write success !";
const char kWriteFail[] = "write fail !";

// The status bar lies over the top of every page: the row panel starts below
// it, the keypad ends above the panel's bottom edge, and the two panels share
// what is left between them.
constexpr int kStatusBarHeight = 62;
constexpr int kPageHeight = 480;
constexpr int kMargin = 6;
constexpr int kRowPitch = 45, kRowHeight = 40;
constexpr int kKeyW = 70, kKeyH = 60, kKeyPitchX = 75, kKeyPitchY = 65;
// The top is 62 + 6 = 68 and the height 6 + 5 * 45 + 40 = 271, so the panel ends at 339.
const QRect kRowPanel(20, kStatusBarHeight + kMargin, 480, kMargin + 5 * kRowPitch + kRowHeight);
// Two lines of keys take 65 + 60 = 125, so the top is 480 - 6 - 125 = 349, ten below the end of
// the row panel. The width holds seven keys: the last one ends at 6 * 75 + 70 = 520.
const QRect kKeyPanel(20, kPageHeight - kMargin - (kKeyPitchY + kKeyH), 520, kKeyPitchY + kKeyH);

constexpr int kCaptionPointSize = 14;
constexpr int kSmallestCaptionPointSize = 9;

// "nozzle temperature minimum:" and its kind are about as wide as the row's
// caption field: a caption that would be cut is set smaller instead.
void fitCaption(QLabel *label)
{
    QFont font = label->font();
    // Starts from the full size each time, because the label is reused from page to page and may
    // still carry the smaller size of its last caption.
    font.setPointSize(kCaptionPointSize);
    const int room = label->width() - 2 * label->margin();
    // Steps down a point at a time from 14; at 9 the caption is taken as it is, even if still too
    // wide.
    while (font.pointSize() > kSmallestCaptionPointSize
           && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPointSize(font.pointSize() - 1);
    label->setFont(font);
}

QString shownValue(const rfid_Message_List &record, const RowField &row)
{
    if (row.intField)
        return QString::number(record.*row.intField);
    // Six significant digits hide the noise of widening a float to double: 1.1f shows as 1.1, not
    // 1.10000002.
    if (row.floatField)
        return QString::number(double(record.*row.floatField), 'g', 6);
    if (row.textField)
        return record.*row.textField;
    return QString();
}

// What the keypad can type into a row that does not convert ("12.5" in a
// whole-number row, "1..5") is stored as 0: the record never takes a guess.
void storeValue(rfid_Message_List &record, const RowField &row, const QString &text)
{
    bool ok = false;
    if (row.intField) {
        // An emptied row and a number beyond the int range fail to convert too, and become 0.
        const int v = text.toInt(&ok, 10);
        record.*row.intField = ok ? v : 0;
    } else if (row.floatField) {
        const float v = text.toFloat(&ok);
        record.*row.floatField = ok ? v : 0.0f;
    } else if (row.textField) {
        record.*row.textField = text;
    }
}

}  // namespace

// Indexed like m_btn_number. The entries at 6, 12 and 13 (up, delete, down) must stay empty:
// slot_clickBtnCode() types a key that has a text before it looks at those numbers.
const QString DisplayRfid::keyCode[DisplayRfid::KeyCount] = {
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
    QStringLiteral("6"), QString(),          QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
    QStringLiteral("0"), QStringLiteral("."), QString(),          QString(),
};

DisplayRfid::DisplayRfid()
{
    m_sceneName = QStringLiteral("DisplayRfid");
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));
    buildButtons();

    // What the editor shows until the controller hands it the spool's record.
    m_dispaly_rfid_info = rfid_Message_List();
    m_dispaly_rfid_info.version_number = 1;
    m_dispaly_rfid_info.part_number = QStringLiteral("df02-01");
    m_dispaly_rfid_info.manufacturer = 1;
    m_dispaly_rfid_info.year = 2016;
    m_dispaly_rfid_info.month = 11;
    m_dispaly_rfid_info.day = 24;
    m_dispaly_rfid_info.filament_type = QStringLiteral("pla");
    m_dispaly_rfid_info.filament_color = QStringLiteral("red");

    buildRows();
    buildKeypad();
    // Needs the rows built and the record filled, since it copies the record into the labels and
    // edits.
    showPage(1);
    buildBoxes();
}

DisplayRfid::~DisplayRfid()
{
    // The boxes' parts may hang in the scene: the boxes go first.
    delete m_waitForCheck;
    delete m_warnTip;
    // Takes the buttons with it and, through the proxies made by addWidget(), both panels with
    // their rows and keys.
    delete m_scene;
}

void DisplayRfid::buildButtons()
{
    m_bnt_back = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntBack.bmp")), false, 1.0f);
    m_bnt_back->setObjectName(QStringLiteral("m_bnt_back"));
    m_bnt_back->setIncreaseArea(true);
    m_bnt_home = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntHome.bmp")), false, 1.0f);
    m_bnt_home->setObjectName(QStringLiteral("m_bnt_home"));
    m_bnt_home->setIncreaseArea(true);

    m_bnt_accept = new ButtonBase(Capitals::of(g_TextManager[BNT_ACCEPT]));
    m_bnt_accept->setObjectName(QStringLiteral("m_bnt_accept"));
    m_bnt_accept->setButtonRectF(QRectF(-73, -31.5, 146, 63));
    m_bnt_accept->setFontSize(14);
    m_bnt_accept->setFontWeight(QFont::DemiBold);
    m_bnt_accept->setFontColor(Qt::white);
    m_bnt_accept->changeButtonColor(kTeal);
    m_bnt_accept->setRectFlameColor(kTeal);

    // Back and home side by side in the bottom right corner, the accept
    // button centred above the pair.
    const qreal bw = m_bnt_back->width(), bh = m_bnt_back->height();
    // Positions are the buttons' centres. Home's right edge lands at W - 1.5 * bw - 20 + bw + 10 +
    // bw / 2 = W - 10, and the accept button stands bw / 2 + 5 right of back, halfway between the
    // pair.
    const QPointF group(sceneRect.width() - 1.5 * bw - 20, sceneRect.height() - bh / 2 - 10);
    m_bnt_back->setPos(group);
    m_bnt_home->setPos(group + QPointF(bw + 10, 0));
    m_bnt_accept->setPos(group + QPointF(bw / 2 + 5, -bh / 2 - 10 - m_bnt_accept->height() / 2));
    m_scene->addItem(m_bnt_back);
    m_scene->addItem(m_bnt_home);
    m_scene->addItem(m_bnt_accept);

    connect(m_bnt_back, &ButtonBase::released, this, &DisplayRfid::sendSigBack);
    connect(m_bnt_home, &ButtonBase::released, this, &DisplayRfid::sendSigHome);
    connect(m_bnt_accept, &ButtonBase::released, this, &DisplayRfid::sendSigAccept);
}

void DisplayRfid::buildRows()
{
    const SetFontType fonts;
    QFont captionFont(fonts.getArquitectaMedium(), kCaptionPointSize);
    captionFont.setWeight(QFont::DemiBold);
    QFont valueFont(fonts.getArquitectaMedium(), 16);
    valueFont.setWeight(QFont::DemiBold);

    m_box1 = new QGroupBox();
    m_box1->setObjectName(QStringLiteral("m_box1"));
    m_box1->setFlat(true);
    m_box1->setStyleSheet(QLatin1String(kPanelStyle));
    m_box1->setGeometry(kRowPanel);
    // Labels and edits are children of the box, placed in its coordinates; index i is row i + 1 in
    // the object names and the row tests.
    for (int i = 0; i < RowCount; ++i) {
        const int y = kMargin + kRowPitch * i;
        m_label[i] = new QLabel(m_box1);
        m_label[i]->setObjectName(QStringLiteral("m_label%1").arg(i + 1));
        m_label[i]->setStyleSheet(QLatin1String(kCaptionStyle));
        m_label[i]->setFont(captionFont);
        m_label[i]->setGeometry(2, y, 300, kRowHeight);
        m_edit[i] = new QLineEdit(m_box1);
        m_edit[i]->setObjectName(QStringLiteral("m_edit%1").arg(i + 1));
        m_edit[i]->setFont(valueFont);
        m_edit[i]->setGeometry(312, y, 100, kRowHeight);
        // Values come from the keypad alone: a touch on a row must not leave
        // a text cursor in a row the keypad does not type into.
        m_edit[i]->setFocusPolicy(Qt::NoFocus);
        m_edit[i]->setContextMenuPolicy(Qt::NoContextMenu);
    }
    m_scene->addWidget(m_box1);
}

void DisplayRfid::buildKeypad()
{
    QFont keyFont(QStringLiteral("Timers"), 18);
    keyFont.setWeight(QFont::DemiBold);
    static const char *const pictureStyles[KeyCount] = {
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        "QPushButton{background-image: url(:/img/WifiPage/up.png)}",
        nullptr, nullptr, nullptr, nullptr, nullptr,
        "QPushButton{background-image: url(:/img/WifiPage/delete.png)}",
        "QPushButton{background-image: url(:/img/WifiPage/down.png)}",
    };

    m_box2 = new QGroupBox();
    m_box2->setObjectName(QStringLiteral("m_box2"));
    m_box2->setFlat(true);
    m_box2->setStyleSheet(QLatin1String(kPanelStyle));
    m_box2->setGeometry(kKeyPanel);
    for (int i = 0; i < KeyCount; ++i) {
        auto *key = new QPushButton(keyCode[i], m_box2);
        key->setObjectName(QStringLiteral("m_btn_number%1").arg(i));
        key->setFlat(true);
        key->setFocusPolicy(Qt::NoFocus);
        key->setFont(keyFont);
        key->setStyleSheet(QLatin1String(pictureStyles[i] ? pictureStyles[i] : kKeyStyle));
        // Seven keys to a line: key 6 (up) ends the first at x 450, key 7 starts the second at x
        // 0, y 65, and key 13 (down) comes right under up.
        key->setGeometry(kKeyPitchX * (i % 7), kKeyPitchY * (i / 7), kKeyW, kKeyH);
        connect(key, &QPushButton::clicked, this, &DisplayRfid::slot_clickBtnCode);
        m_btn_number[i] = key;
    }
    m_scene->addWidget(m_box2);
}

void DisplayRfid::buildBoxes()
{
    m_waitForCheck = new WarnSticksTip();
    m_waitForCheck->setLabel(g_TipTextManager[TIP_WAIT_LABEL]);
    if (ZButtonBase *message = m_waitForCheck->backGround())
        message->setText(QStringLiteral("detecting...."), true);
    m_scene->addItem(m_waitForCheck->tipHost());
    m_waitForCheck->tipHost()->hide();

    // Put into the scene only while it shows a result.
    m_warnTip = new WarnSticksTip(One_Button, Icon_Tip, Accept);
    if (ZButtonBase *message = m_warnTip->backGround())
        message->yValueAdjust(-0.6);
    m_warnTip->setButton(g_TextManager[BNT_ACCEPT]);
    m_warnTip->setButtonTip(Accept);
    if (m_warnTip->aButton())
        m_warnTip->aButton()->setObjectName(QStringLiteral("m_warnTipAccept"));
    m_warnTip->setLabel(g_TipTextManager[TIP_WARNING_LABEL] + QStringLiteral("!"));
    connect(m_warnTip, &WarnSticksTip::sig_accept, this, &DisplayRfid::slot_warnAccept);
}

bool DisplayRfid::isReadOnlyRow(int row) const
{
    // Rows 3 to 5 of page 1 are the part number, the filament type and the filament color, which
    // are shown but cannot be typed into.
    return m_pageNumber == 1 && row >= 3 && row <= 5;
}

// Row 6 holds the tag's check value on page 1, which is carried through
// untouched rather than typed over, and nothing on page 4.
bool DisplayRfid::isShownRow(int row) const
{
    return row != RowCount || m_pageNumber == 2 || m_pageNumber == 3;
}

void DisplayRfid::showPage(int page)
{
    // The clamp keeps the index into kPages in range.
    m_pageNumber = qBound(1, page, PageCount);
    // Row 1 is editable on each of the four pages, so no search is needed, and the keypad can
    // count on the focus being on an editable row.
    m_nowFocus = 1;
    for (int i = 0; i < RowCount; ++i) {
        const int row = i + 1;
        const RowField &field = kPages[m_pageNumber - 1][i];
        m_label[i]->setText(tr(field.caption));
        fitCaption(m_label[i]);
        // Loaded from the record, so text typed since the last storePage() is dropped.
        m_edit[i]->setText(shownValue(m_dispaly_rfid_info, field));
        // A text wider than its row shows its start, where it differs.
        m_edit[i]->setCursorPosition(0);
        const bool readOnly = isReadOnlyRow(row);
        m_edit[i]->setReadOnly(readOnly);
        m_edit[i]->setEnabled(!readOnly);
        m_edit[i]->setStyleSheet(QLatin1String(readOnly ? kReadOnlyStyle : row == 1 ? kFocusStyle : kValueStyle));
        m_label[i]->setVisible(isShownRow(row));
        m_edit[i]->setVisible(isShownRow(row));
    }
    m_scene->update();
}

void DisplayRfid::storePage()
{
    for (int i = 0; i < RowCount; ++i) {
        // A hidden row is skipped although its edit holds a text, so the safe value on page 1
        // stays as the record brought it. Read-only rows are stored as well, which just writes
        // back the text they were shown with.
        if (isShownRow(i + 1))
            storeValue(m_dispaly_rfid_info, kPages[m_pageNumber - 1][i], m_edit[i]->text());
    }
}

void DisplayRfid::moveFocus(int row)
{
    if (row == m_nowFocus)
        return;
    // The frame is the only sign of the focus, because the rows take no Qt focus. The plain style
    // suits the row left behind since the focus never rests on a read-only one.
    m_edit[m_nowFocus - 1]->setStyleSheet(QLatin1String(kValueStyle));
    m_nowFocus = row;
    m_edit[m_nowFocus - 1]->setStyleSheet(QLatin1String(kFocusStyle));
    m_scene->update();
}

void DisplayRfid::setLocked(bool locked)
{
    // The key and button slots test this flag too, so a call that does not come from an enabled
    // button is also turned away.
    m_locked = locked;
    for (QPushButton *key : m_btn_number)
        key->setEnabled(!locked);
    // The result box's own accept button is left out, as it is what unlocks the page.
    for (ButtonBase *b : {m_bnt_back, m_bnt_home, m_bnt_accept})
        b->enable(!locked);
}

void DisplayRfid::slot_clickBtnCode()
{
    // Stays -1 when the slot runs without one of the keys as its sender.
    int index = -1;
    for (int i = 0; i < KeyCount; ++i)
        if (m_btn_number[i] == sender())
            index = i;
    if (index < 0 || m_locked)
        return;
    QLineEdit *edit = m_edit[m_nowFocus - 1];
    const auto editable = [this](int row) { return isShownRow(row) && !isReadOnlyRow(row); };
    // Typing adds to the end of the row; the cursor position plays no part.
    if (!keyCode[index].isEmpty()) {
        edit->setText(edit->text() + keyCode[index]);
    } else if (index == kKeyDelete) {
        QString text = edit->text();
        if (!text.isEmpty()) {
            text.chop(1);
            edit->setText(text);
        }
    } else if (index == kKeyDown) {
        // row % 6 + 1 counts up and wraps from 6 to 1, stepping over hidden and read-only rows. On
        // page 1 it goes from 1 to 2, then past 3 to 6 back to 1. The loop ends because row 1 is
        // editable on each page.
        int row = m_nowFocus;
        do
            row = row % RowCount + 1;
        while (!editable(row));
        moveFocus(row);
    } else if (index == kKeyUp) {
        // Up does not wrap: from the first editable row the search runs down to 0 and the focus
        // stays.
        int row = m_nowFocus - 1;
        while (row >= 1 && !editable(row))
            --row;
        if (row >= 1)
            moveFocus(row);
    }
}

void DisplayRfid::sendSigAccept()
{
    if (m_locked)
        return;
    // Must come before showPage(), which overwrites the edits from the record.
    storePage();
    switch (m_pageNumber) {
    case 1:
    case 2:
        showPage(m_pageNumber + 1);
        break;
    case 3:
        showPage(4);
        // Page 4 is the last, so accept now means write. Going back from it, or loading a record,
        // restores the caption.
        m_bnt_accept->changeButtonName(g_TextManager[BNT_WRITE], true);
        break;
    default:
        // Locked before the request leaves: the controller may answer at once.
        m_waitForCheck->tipHost()->show();
        setLocked(true);
        qDebug() << "DisplayRfid" << __FUNCTION__ << "write the record to the tag";
        // Of this class's methods only slot_warnAccept() unlocks again, and it is reached through
        // the box writeIsSuccess() shows, so a request left without a result keeps the page
        // locked.
        emit sig_accept();
        break;
    }
}

void DisplayRfid::sendSigBack()
{
    // Going back stores nothing: text typed on this page is lost, while pages accepted earlier
    // keep their values in the record.
    if (m_locked)
        return;
    switch (m_pageNumber) {
    case 1:
        emit sig_back();
        break;
    case 4:
        m_bnt_accept->changeButtonName(g_TextManager[BNT_ACCEPT], true);
        showPage(3);
        break;
    default:
        showPage(m_pageNumber - 1);
        break;
    }
}

void DisplayRfid::sendSigHome()
{
    if (!m_locked)
        emit sig_home();
}

void DisplayRfid::setRfidList(rfid_Message_List *record)
{
    if (!record)
        return;
    // A copy, so the edits made here do not reach the caller's record.
    m_dispaly_rfid_info = *record;
    logRecord();
    // The button may still read write if page 4 was open.
    m_bnt_accept->changeButtonName(g_TextManager[BNT_ACCEPT], true);
    showPage(1);
}

rfid_Message_List *DisplayRfid::writeRfidInfo()
{
    // Points at the page's own record, so it is valid only as long as the page and changes with
    // later accepts. Typed text enters it through storePage() alone, which has run for page 4 by
    // the time sig_accept() goes out.
    return &m_dispaly_rfid_info;
}

// May come twice for one write: a result the controller gave up waiting for
// arrives late and replaces the failure shown.
void DisplayRfid::writeIsSuccess(bool success)
{
    m_waitForCheck->tipHost()->hide();
    m_resultMessage = QLatin1String(success ? kWriteSuccess : kWriteFail);
    if (ZButtonBase *message = m_warnTip->backGround())
        message->setText(m_resultMessage, true);
    // A second result can find the box still in the scene; it is then not added again and only its
    // text changes.
    if (m_warnTip->tipHost()->scene() != m_scene)
        m_scene->addItem(m_warnTip->tipHost());
    m_warnTip->tipHost()->show();
    // Locks anew, because a late result may come after the user accepted the earlier one and so
    // unlocked the page.
    setLocked(true);
}

void DisplayRfid::slot_warnAccept()
{
    // removeItem() hands ownership back from the scene, so from here on the scene no longer
    // deletes the box's host item. The test lets the slot run when the box is not in the scene.
    if (m_warnTip->tipHost()->scene() == m_scene)
        m_scene->removeItem(m_warnTip->tipHost());
    setLocked(false);
}

void DisplayRfid::logRecord() const
{
    const rfid_Message_List &r = m_dispaly_rfid_info;
    qDebug() << "DisplayRfid" << __FUNCTION__ << "version" << r.version_number << "part" << r.part_number
             << "manufacturer" << r.manufacturer << "date" << r.year << r.month << r.day << "type"
             << r.filament_type << "color" << r.filament_color << "nozzle" << r.extruder_min_temp
             << r.extruder_max_temp << r.extruder_def_temp << "plate" << r.plate_min_temp << r.plate_max_temp
             << r.plate_def_temp << "chamber" << r.chamber_fan_control_min_temp << r.chamber_fan_control_max_temp
             << r.chamber_fan_control_def_temp << "fan" << r.fan_control_speed << "multipliers"
             << r.print_speed_mp << r.extruder_mp << r.print_timer_mp << "length" << r.remain_length << "safe"
             << r.safe;
}
