#include "classParts/SettingsPage/ChooseCloudPage.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classParts/NamedScene.h"

#include <QGraphicsScene>

ChooseCloudPage::ChooseCloudPage()
{
    m_sceneName = QStringLiteral("ChooseCloudPage");
    m_scene = namedPageScene(m_sceneName);
    // The page shows its waiting tip as soon as 3DPrinterOS is chosen, and
    // keeps its buttons dead until a code or its own cancel ends the wait.
    connect(this, &ChooseCloudPage::sig_newTokenForPrinterOs, this, [this] {
        m_tokenWaiting = true;
        m_buttonsEnabled = false;
    });
}

ChooseCloudPage::~ChooseCloudPage()
{
    delete m_scene;
}

void ChooseCloudPage::clickAccept()
{
    m_polarChosen = true;
    m_clickAccept = true;
    m_polarDialogShown = false;
    emit sig_acceptPolar();
}

void ChooseCloudPage::connectPolar(bool connected)
{
    m_polarConnected = connected;
}

void ChooseCloudPage::slot_clickPolar()
{
    m_polarChosen = true;
    PickSettingsConf settings;
    if (settings.getPolarEmail().isEmpty() || settings.getPolarPin().isEmpty()) {
        emit sig_newTokenForPolar();
        return;
    }
    m_polarDialogShown = true;
}

void ChooseCloudPage::slot_tokenRetrieved(QString code, QString qrcode)
{
    Q_UNUSED(code)
    Q_UNUSED(qrcode)
    m_clickAccept = false;
    m_buttonsEnabled = true;
    m_tokenWaiting = false;
}
