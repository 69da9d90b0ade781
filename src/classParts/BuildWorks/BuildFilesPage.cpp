#include "classParts/BuildWorks/BuildFilesPage.h"

#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classParts/NamedScene.h"
#include "device/DeviceRoot.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>

namespace {

// The stand-in shows as many jobs as fit on two rows above its own buttons.
constexpr int kJobsShown = 8;

}  // namespace

BuildFilesPage::BuildFilesPage() : m_dir(QStringLiteral("/tmp/mnt/dev/mmcblk0p3/model/"))
{
    m_sceneName = QStringLiteral("BuildFilesPage");
    m_scene = namedPageScene(m_sceneName);
    m_bnt_backToMachine = namedPageButton(m_scene, g_TextManager[BNT_BACK], 0);
    m_bnt_backToMachine->setObjectName(QStringLiteral("m_bnt_backToMachine"));
    connect(m_bnt_backToMachine, &ButtonBase::released, this, &BuildFilesPage::sig_back);
    m_bnt_backToHome = namedPageButton(m_scene, g_TextManager[BNT_HOME], 3);
    m_bnt_backToHome->setObjectName(QStringLiteral("m_bnt_backToHome"));
    m_bnt_backToHome->hide();
}

BuildFilesPage::~BuildFilesPage()
{
    delete m_scene;
}

void BuildFilesPage::getHeadFilesDir(QString dir)
{
    m_dir = dir;
    qDeleteAll(m_jobButtons);
    m_jobButtons.clear();
    QDir source(DeviceRoot::path(dir + QStringLiteral("source/")));
    const QStringList names = source.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (m_jobButtons.size() == kJobsShown)
            break;
        const QString suffix = QFileInfo(name).suffix().toLower();
        if (!isJobFileSuffix(suffix) && suffix != QLatin1String("g") && suffix != QLatin1String("gcode"))
            continue;
        ButtonBase *b = namedPageButton(m_scene, name, 4 + m_jobButtons.size());
        b->setObjectName(QStringLiteral("job:") + name);
        connect(b, &ButtonBase::released, this, [this, name] { choose(name); });
        m_jobButtons << b;
    }
    qDebug() << __FILE__ << __FUNCTION__ << dir << m_jobButtons.size() << "jobs";
}

void BuildFilesPage::flashHeadFilesDir()
{
    getHeadFilesDir(m_dir);
}

void BuildFilesPage::resetDirFlag() {}

void BuildFilesPage::choose(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString pic = isJobFileSuffix(info.suffix()) ? base : base + QLatin1Char('_') + info.suffix();
    emit sendDir(m_dir + QStringLiteral("pic/") + pic + QStringLiteral(".bmp"));
    emit sendFileDir(m_dir + QStringLiteral("source/") + fileName);
}
