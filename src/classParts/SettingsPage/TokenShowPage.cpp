/*
 * Builds the whole scene once in the constructor, with empty places for the token, link and QR
 * picture, and lets getToken fill those places each time a token arrives. The QR text passes
 * through decodeQr, which answers every failure with a null image, and getToken turns that into a
 * transparent picture. The close button runs goBack, which picks its signal by m_moveHome, so that
 * flag has to be set before the user leaves.
 */
#include "classParts/SettingsPage/TokenShowPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/PickSNR/Cloud.h"
#include "classBase/SceneBase/PagePanel.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "tool/assistantFuncs.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QImageReader>
#include <QPixmap>

namespace {

constexpr int kQrSide = 150;
// The panel is 700 wide and the lines are centred on its middle (77 + 350 = 427), so 660 leaves 20
// free on each side.
constexpr qreal kLineRoom = 660;
const QColor kText(QStringLiteral("#5E686D"));

QPixmap emptyQr()
{
    QPixmap pix(kQrSide, kQrSide);
    // A pixmap made from a size alone has undefined contents, so without the fill stray pixels
    // could show.
    pix.fill(Qt::transparent);
    return pix;
}

}  // namespace

TokenShowPage::TokenShowPage()
{
    m_sceneName = QStringLiteral("TokenShowPage");
    const LanguageManager language = PickSettingsConf().languageFirmware();
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#595a5c")));
    m_box = addPagePanel(m_scene, QStringLiteral(":/img/bg01.png"), QRect(77, 90, 700, 370));
    m_box1 = addPagePanel(m_scene, QStringLiteral(":/img/bg02.png"), QRect(77, 350, 700, 110));
    m_box1->hide();

    m_btnClose = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5f);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setIncreaseArea(true);
    m_scene->addItem(m_btnClose);
    m_btnClose->setPos(750, 110);
    // Kept for the page's shape; leaving is by the close button alone.
    m_btnBack = new ButtonBase(QPixmap(QStringLiteral(":/img/DisplayPage/bntBack.bmp")), false, 1.0f);
    m_btnHome = new ButtonBase(QPixmap(QStringLiteral(":/img/ToolPage/bntHome.bmp")), false, 1.0f);
    for (ButtonBase *b : {m_btnBack, m_btnHome}) {
        m_scene->addItem(b);
        b->hide();
    }

    // Greek starts smaller for the second line and both fields. The fields keep this size, while
    // makeLine may shrink its line further.
    const int small = language == GREEK ? 14 : 18;
    m_lable = makeLine(QStringLiteral("m_lable"), g_TipTextManager[TIP_NEW_TOKEN_RETRIEVED], 20, 115);
    m_showToken = makeLine(QStringLiteral("m_showToken"), QStringLiteral("TOKEN: "), 20, 155);
    m_lable2 = makeLine(QStringLiteral("m_lable2"), g_TipTextManager[TIP_NEW_TOKEN_RETRIEVED2], small, 195);
    m_lable3 = makeField(QStringLiteral("m_lable3"), QRectF(-325, -20, 650, 40), small);
    m_lable3->setText(g_TipTextManager[TIP_NEW_TOKEN_RETRIEVED3], true);
    m_lable3->setPos(427, 240);

    m_btn_qrcode = new ButtonBase(emptyQr(), true, 1.5f);
    m_btn_qrcode->setObjectName(QStringLiteral("m_btn_qrcode"));
    m_btn_qrcode->enable(false);
    m_scene->addItem(m_btn_qrcode);
    // Both places below are taken from m_lable3, so its position must be set first: 240 + 115 puts
    // the picture at 355, and the link lands at 345.
    m_btn_qrcode->setPos(180, m_lable3->y() + 115);
    m_tokenurl = makeField(QStringLiteral("m_tokenurl"), QRectF(-200, -100, 400, 200), small);
    m_tokenurl->setPos(510, m_lable3->y() + 105);

    connect(m_btnClose, &ButtonBase::released, this, &TokenShowPage::goBack);
}

TokenShowPage::~TokenShowPage()
{
    // The scene owns the items added to it and deletes them too, so the buttons and fields need no
    // delete of their own.
    delete m_scene;
}

// Makes a caption that cannot be pressed, centred at x 427. The size is only a starting value:
// family and weight are set first because the loop measures the real font, stepping down by one
// until the text fits or 10 is reached, and 10 is kept even if the text is still too wide.
ButtonBase *TokenShowPage::makeLine(const QString &name, const QString &text, int size, qreal y)
{
    auto *line = new ButtonBase(Capitals::of(text));
    line->setObjectName(name);
    line->setFontFamily(SetFontType().getArquitectaMedium());
    line->setFontWeight(QFont::Weight(63));
    line->setFontSize(size);
    // A language whose line runs wider than the panel gets it smaller, so
    // nothing is drawn off the panel.
    while (size > 10 && QFontMetricsF(line->bntFont()).horizontalAdvance(Capitals::of(text)) > kLineRoom)
        line->setFontSize(--size);
    // The text is centred with the metrics of the font it had when named;
    // measure again with the final one or a smaller line sits left of centre.
    line->flashFont(line->bntFont());
    line->setFontColor(kText);
    line->changeButtonColor(Qt::white);
    line->setRectFlameColor(Qt::white);
    line->enable(false);
    m_scene->addItem(line);
    line->setPos(427, y);
    return line;
}

ZButtonBase *TokenShowPage::makeField(const QString &name, const QRectF &rect, int size)
{
    auto *field = new ZButtonBase();
    field->setObjectName(name);
    field->setFieldRectF(rect);
    field->setFiledBackGroundColor(Qt::transparent);
    field->setFiledFlameColor(Qt::transparent);
    field->setFontColor(kText);
    field->setFontFamily(SetFontType().getArquitectaMedium());
    field->setFontSize(size);
    field->setFontWeight(QFont::Weight(63));
    field->setEnabled(false);
    m_scene->addItem(field);
    return field;
}

QImage TokenShowPage::decodeQr(const QString &base64)
{
    // The length is checked before decoding, so an oversized text costs no further memory; 524288
    // characters would give at most 393216 bytes.
    if (base64.isEmpty() || base64.size() > kMaxQrText)
        return QImage();
    // Strict decoding: a character outside the Base64 alphabet, even a line break, fails the whole
    // text instead of being skipped.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return QImage();
    // The buffer reads from this array without copying it, so the array must be declared first and
    // outlive both buffer and reader.
    QByteArray data = decoded.decoded;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header's size is checked before a pixel is decoded: a picture
    // that claims to be huge must not take the panel's memory.
    const QSize size = reader.size();
    // A size the reader cannot tell is refused like one too large. A side of 1024 passes, 1025
    // does not.
    if (!size.isValid() || size.width() > kMaxQrSide || size.height() > kMaxQrSide)
        return QImage();
    QImage image;
    // A good header can still be followed by damaged or cut-off data, which only shows here.
    if (!reader.read(&image))
        return QImage();
    return image;
}

QString TokenShowPage::tokenLine() const
{
    return m_showToken->buttonName();
}

QString TokenShowPage::linkText() const
{
    return m_tokenurl->text();
}

void TokenShowPage::getToken(QString token, QString qrcode)
{
    m_token = token;
    m_qrcode = qrcode;
    m_showToken->changeButtonName(QStringLiteral("TOKEN: ") + token, true);
    // Not upper-cased: the link is typed into a browser as shown.
    m_tokenurl->setText(Cloud::getPrintCloudDomain(true) + QStringLiteral(";/add/") + token, false);
    // The picture is replaced even when decoding fails, or the code of an earlier token would stay
    // beside the new one.
    m_qrImage = decodeQr(qrcode);
    m_btn_qrcode->changeButtonPix(m_qrImage.isNull() ? emptyQr() : QPixmap::fromImage(m_qrImage));
    m_scene->update();
}

void TokenShowPage::goBack()
{
    // Nothing here clears the flag, so it holds for later visits until setMoveHome changes it.
    if (m_moveHome)
        emit sig_goHome();
    else
        emit sig_goBack();
}

void TokenShowPage::goHome()
{
    emit sig_goHome();
}
