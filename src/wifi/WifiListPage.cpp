#include "wifi/WifiListPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextWidgets/ZButtonBase.h"
#include "tool/assistantFuncs.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPixmap>

namespace {

const qreal kRowTop = 150;
const qreal kRowH = 50;

ButtonBase *hiddenTextButton(QGraphicsScene *scene, const QString &name)
{
    auto *b = new ButtonBase(name.toUpper());
    b->setObjectName(QStringLiteral("m_bnt_") + name);
    b->hide();
    scene->addItem(b);
    return b;
}

}  // namespace

WifiListPage::WifiListPage()
{
    m_sceneName = QStringLiteral("WifiListPage");
    m_languageManager = PickSettingsConf().languageFirmware();
    const SetFontType fonts;
    m_scene = new QGraphicsScene(sceneRect);
    m_scene->setBackgroundBrush(QColor("#595a5c"));
    auto *panel = m_scene->addRect(77, 90, 700, 370, QPen(Qt::NoPen), QBrush(Qt::white));
    panel->setZValue(-1);

    m_title = m_scene->addSimpleText(QString());
    QFont titleFont(fonts.getArquitectaMedium());
    titleFont.setPointSize(22);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    m_title->setBrush(QColor("#5E686D"));
    m_title->setPos(110, 102);

    for (int i = 0; i < kRows; ++i) {
        auto *row = new ZButtonBase(QStringLiteral(" "), false);
        row->setObjectName(QStringLiteral("row%1").arg(i));
        row->setFieldRectF(QRectF(-280, -kRowH / 2 + 2, 560, kRowH - 4));
        row->setFiledBackGroundColor(QColor("#eef1f2"));
        row->setFiledFlameColor(QColor("#c9d0d3"));
        row->setFontColor(QColor("#5E686D"));
        row->setFontFamily(fonts.getArquitectaMedium());
        row->setFontSize(18);
        row->setSingleLine(true);
        row->setPos(400, kRowTop + kRowH / 2 + i * kRowH);
        m_scene->addItem(row);
        connect(row, &ZButtonBase::released, this, [this, i] { chooseRow(i); });
        m_rows[i] = row;
    }

    m_up = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntArrowUp.bmp")), false, 1);
    m_up->setObjectName(QStringLiteral("m_bnt_up"));
    m_up->setPos(730, 210);
    m_scene->addItem(m_up);
    m_down = new ButtonBase(QPixmap(QStringLiteral(":/img/WifiPage/bntArrowDown.bmp")), false, 1);
    m_down->setObjectName(QStringLiteral("m_bnt_down"));
    m_down->setPos(730, 390);
    m_scene->addItem(m_down);
    connect(m_up, &ButtonBase::released, this, [this] {
        m_first = qMax(0, m_first - 1);
        showRows();
    });
    connect(m_down, &ButtonBase::released, this, [this] {
        m_first = qMax(0, qMin(m_first + 1, m_lines.size() - kRows));
        showRows();
    });

    m_close = new ButtonBase(QPixmap(QStringLiteral(":/img/WarnningPage/iconClose.png")), true, 1.5);
    m_close->setObjectName(QStringLiteral("m_bnt_close"));
    m_close->setIncreaseArea(true);
    m_close->setPos(750, 110);
    m_scene->addItem(m_close);
    connect(m_close, &ButtonBase::released, this, &WifiListPage::sig_back);

    m_accept = hiddenTextButton(m_scene, QStringLiteral("accept"));
    m_back = hiddenTextButton(m_scene, QStringLiteral("back"));
    m_home = hiddenTextButton(m_scene, QStringLiteral("home"));
    connect(m_accept, &ButtonBase::released, this, &WifiListPage::sig_accept);
    connect(m_back, &ButtonBase::released, this, &WifiListPage::sig_back);
    connect(m_home, &ButtonBase::released, this, &WifiListPage::sig_home);
}

WifiListPage::~WifiListPage()
{
    delete m_scene;
}

void WifiListPage::isVisibleClose(bool visible)
{
    m_close->setVisible(visible);
}

bool WifiListPage::isCloseVisible() const
{
    return m_close->isVisible();
}

void WifiListPage::setLabel(QString title)
{
    m_title->setText(title.toUpper());
}

void WifiListPage::setForOthers()
{
    // The stand-in draws no lock or signal icons; nothing to hide.
}

void WifiListPage::addLine(QString text)
{
    m_lines << text;
}

void WifiListPage::flashList()
{
    while (m_lines.size() < kRows)
        m_lines << QStringLiteral(" ");
    m_first = 0;
    showRows();
}

QStringList WifiListPage::shownRows() const
{
    QStringList rows;
    for (ZButtonBase *row : m_rows)
        rows << row->text();
    return rows;
}

void WifiListPage::showRows()
{
    for (int i = 0; i < kRows; ++i)
        m_rows[i]->setText(m_lines.value(m_first + i, QStringLiteral(" ")), false);
}

void WifiListPage::chooseRow(int shownIndex)
{
    const QString text = m_lines.value(m_first + shownIndex);
    if (text.trimmed().isEmpty())
        return;
    emit sig_ssid(text);
    emit sig_type(QStringLiteral("wpa"));
    emit sig_accept();
}

void WifiListPage::setBtnEnable(bool on)
{
    for (ButtonBase *b : {m_accept, m_up, m_down, m_back, m_home})
        b->setEnabled(on);
}

void WifiListPage::setButtonsEnable(bool on)
{
    setBtnEnable(on);
}

void WifiListPage::setPageName(const QString &name)
{
    m_sceneName = name;
}
