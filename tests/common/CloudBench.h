#ifndef CLOUDBENCH_H
#define CLOUDBENCH_H

// The whole controller on the simulated printer with both loopback clouds
// beside it: the scripted Polar Cloud and the loopback 3DPrinterOS write
// their addresses into the root before the controller starts. The heartbeat
// is stopped once the controller is at home, so the test's own ticks drive
// the status reports (the 2nd tick reports to 3DPrinterOS, the 10th to Polar).

#include "HostFixture.h"
#include "PolarCloudPeer.h"
#include "PrinterOsPeer.h"
#include "RunningSim.h"

#include "manager/HostManager.h"
#include "sparkCloud/Polar3D.h"
#include "sparkCloud/SparkObj.h"

#include <QFile>
#include <QJsonObject>
#include <QSettings>
#include <QtTest>

struct CloudBench {
    static constexpr int kWaitMs = 60000;

    HostFixture fx;
    PolarCloudPeer polar{fx.root().root()};
    PrinterOsPeer printeros{fx.root().root()};
    HostManager *host = nullptr;

    // The owner's Polar Cloud account is stored; `polarSN` empty registers anew.
    static QMap<QString, QString> settings(const QMap<QString, QString> &changes = {})
    {
        QMap<QString, QString> s = HostFixture::normalSettings({{"justUsePolar", "on"},
                                                                {"polarEmail", "owner@example.com"},
                                                                {"polarPin", "pin-Zq81x"},
                                                                {"polarSN", ""}});
        for (auto it = changes.begin(); it != changes.end(); ++it)
            s.insert(it.key(), it.value());
        return s;
    }

    explicit CloudBench(const QMap<QString, QString> &changes = {}, const QString &timeScale = QStringLiteral("0.05"))
        : fx(settings(changes), timeScale)
    {
    }

    // A token file: the printer counts as linked to a 3DPrinterOS account.
    bool linkPrinterOs() const
    {
        QSettings tokens(fx.root().host("/opt/project/sparkCloud/tokenNew.txt"), QSettings::IniFormat);
        tokens.setValue("registration_code", "ABC123");
        tokens.setValue("auth_token", "T0KEN");
        tokens.sync();
        return tokens.status() == QSettings::NoError;
    }

    bool start()
    {
        if (!fx.isValid() || !PolarCloudPeer::available() || !PrinterOsPeer::available())
            return false;
        QFile sn(fx.root().host("/opt/var/serial_number"));
        if (!sn.open(QIODevice::WriteOnly) || sn.write("QV61-000123\n") <= 0)
            return false;
        sn.close();
        if (!polar.start() || !printeros.start())
            return false;
        host = fx.startHostAtHome(HostFixture::View::Hidden, kWaitMs);
        if (!host)
            return false;
        host->stopHeartBeat();
        return true;
    }

    bool polarOnline()
    {
        host->hostConnectPolarCloud();
        return QTest::qWaitFor([this] { return host->polar3D()->isConnectPolar(); }, kWaitMs);
    }

    bool printerOsOnline()
    {
        host->activeSpark();
        return QTest::qWaitFor([this] { return host->sparkObj()->isRegisterOnSpark(); }, kWaitMs);
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            host->heartBeatMoniter();
    }

    bool gpio(int line, int value) const
    {
        return RunningSim::tool({"gpio", fx.root().root(), QString::number(line), QString::number(value)});
    }

    // The status payloads the Polar peer received, in order.
    QList<QJsonObject> polarReports() const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &e : polar.events("in", "status"))
            out << e.value("data").toObject();
        return out;
    }

    // Ten ticks, and the one report they bring.
    QJsonObject nextPolarReport()
    {
        const int before = polarReports().size();
        ticks(10);
        if (!QTest::qWaitFor([&] { return polarReports().size() > before; }, kWaitMs))
            return {};
        return polarReports().value(before);
    }

    // The bodies of the status reports the 3DPrinterOS peer received, in order.
    QList<QJsonObject> printerOsReports() const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &r : printeros.requests("command"))
            out << r.value("body").toObject();
        return out;
    }
};

#endif
