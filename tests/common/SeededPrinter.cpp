/*
 * Brings up the controller inside the test process on a temporary device root, with the board
 * simulated in a process beside it. The constructor seeds the root, points the environment at it,
 * starts the simulator and last makes the HostManager; the first step to fail leaves its reason in
 * `failure` and skips the rest. The helpers then act on the pages through `host`, or on the stick
 * through the simulator's command-line tool.
 */
#include "SeededPrinter.h"

#include "PanelView.h"

#include "StatusManager/StatusManager.h"
#include "classBase/ButtonBase/ButtonBase.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "classParts/BuildWorks/BuildFilesPage.h"
#include "device/DeviceRoot.h"
#include "manager/BuildManager.h"
#include "manager/HostManager.h"
#include "tool/assistantFuncs.h"

#include <QFile>

SeededPrinter::SeededPrinter()
{
    root = dir.path();
    QByteArray error;
    if (!RunningSim::tool({"init", root, "--seed", "--set", "autoLevel=off"}, &error)) {
        failure = QString::fromLocal8Bit(error);
        return;
    }
    QFile port(root + "/sim/webconsole-port");
    // A port of 0 in this file asks for any free port, so test programs running side by side do
    // not collide.
    if (port.open(QIODevice::WriteOnly | QIODevice::Truncate))
        port.write("0\n");
    port.close();
    qputenv("QV61_ROOT", QFile::encodeName(root));
    qputenv("QV61_TIME_SCALE", "0.05");
    // The root is read again only after both variables are set; the simulator and the managers
    // made below rely on it.
    DeviceRoot::reload();
    sim.reset(new RunningSim(root, {"--time-scale", "0.002", "--heat-rate", "400"}));
    if (!sim->isRunning()) {
        failure = QStringLiteral("the simulated printer did not start");
        return;
    }
    g_languageInit();
    g_loadLanguage(ENGLISH);
    Singleton<StatusManager>::instance()->initialize();
    host.reset(new HostManager);
}

SeededPrinter::~SeededPrinter()
{
    // The managers go before the simulator they talk to. The environment is put back before the
    // last reload, so that a later test finds the root it had.
    host.reset();
    sim.reset();
    usbBlock = false;
    qputenv("QV61_ROOT", oldRoot);
    qputenv("QV61_TIME_SCALE", oldScale);
    DeviceRoot::reload();
}

// Valid only while `failure` is empty: after a failed start there is no host to ask.
BuildManager *SeededPrinter::build() const
{
    return host->buildManager();
}

bool SeededPrinter::press(ViewBase *view, const QString &button)
{
    QString why;
    const bool ok = PanelView::press(view, button, &why);
    if (!ok)
        qWarning("%s", qPrintable(why));
    return ok;
}

bool SeededPrinter::press(const QString &button)
{
    return press(build()->view(), button);
}

bool SeededPrinter::shows(const QString &button) const
{
    QGraphicsObject *b = PanelView::findButton(build()->view(), button);
    return build()->view()->isVisible() && b && b->isVisible();
}

bool SeededPrinter::stick(const QStringList &words)
{
    QByteArray error;
    const bool ok = RunningSim::tool(QStringList{"usb", root} + words, &error);
    if (!ok)
        qWarning("%s", error.constData());
    return ok;
}

QString SeededPrinter::card(const QString &name) const
{
    for (int i = 0; i < BuildFilesPage::kCards; ++i) {
        ButtonBase *c = build()->filesPage().fileButton(i);
        // Hidden cards are passed over, since they may still carry a caption from another page.
        // The third card, for instance, is returned as "m_fileButtons2".
        if (c->isVisible() && c->buttonName() == name)
            return QStringLiteral("m_fileButtons%1").arg(i);
    }
    return QString();
}

QStringList SeededPrinter::sizeLines() const
{
    QStringList out;
    for (const ButtonBase::textTip &t : build()->machinePage().bntUSBFiles()->textTips())
        out << t.text;
    return out;
}
