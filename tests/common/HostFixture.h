#ifndef HOSTFIXTURE_H
#define HOSTFIXTURE_H

#include "ControllerSim.h"
#include "DeviceRootFixture.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class HostManager;

// A device root with the simulated controller on its /dev/ttyO1, for running
// the whole controller in the test's own process. Waits are scaled down.
class HostFixture
{
public:
    explicit HostFixture(const QMap<QString, QString> &settings, const QString &timeScale = QStringLiteral("0.05"));
    ~HostFixture();

    bool isValid() const { return m_ok; }
    const DeviceRootFixture &root() const { return m_root; }
    ControllerSim &sim() { return m_sim; }

    // Builds the controller (the start-up runs inside); destroyed with the fixture.
    HostManager *startHost();
    HostManager *host() const { return m_host.get(); }

    // Lines the controller received, without the temperature and motion queries.
    QList<QByteArray> commands() const;

    // The settings every controller test starts from: a configured printer.
    static QMap<QString, QString> normalSettings();

private:
    DeviceRootFixture m_root;
    ControllerSim m_sim;
    std::unique_ptr<HostManager> m_host;
    bool m_ok = false;
};

#endif
