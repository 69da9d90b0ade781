#ifndef HOSTFIXTURE_H
#define HOSTFIXTURE_H

#include "ControllerSim.h"
#include "DeviceRootFixture.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <QThread>

#include <memory>

class GadgetSim;
class HostManager;
class TagReaderSim;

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
    // The program's time scale, and the board's: ten times ahead of it, so
    // the board's work never outlasts the program's scaled waits for it.
    double timeScale() const { return m_timeScale; }
    double boardScale() const { return m_timeScale / 10; }
    // Everything the panel posted on the link's command lane so far has
    // gone out to the board (a page change's "M18", say).
    static bool laneDone(HostManager *host, int timeoutMs = 30000);

    // More of the simulated printer, started before the controller: the USB
    // device port (served on this thread) and the spool-tag reader chip on
    // /dev/ttyO2 (served on a thread of its own, so a busy GUI thread never
    // keeps the reader waiting).
    bool startGadget();
    bool startTagReader();
    // Prepares a tag with `qv61-sim tag-write` options and puts it into the
    // reader's holder.
    bool placeTag(const QStringList &options) const;
    QString tagFile() const;          // the holder's image, written back by the reader
    QStringList tagLog() const;       // the chip's log, one entry per line

    // Builds the controller (the start-up runs inside); destroyed with the fixture.
    HostManager *startHost();
    // Builds it (its main view shown or not) and waits until the start-up
    // ends on the home page, its homing sent; null when it does not within waitMs.
    enum class View { Hidden, Shown };
    HostManager *startHostAtHome(View view, int waitMs = 30000);
    HostManager *host() const { return m_host.get(); }

    // Lines the controller received, without the temperature and motion queries.
    QList<QByteArray> commands() const;

    // The settings every controller test starts from: a configured printer.
    static QMap<QString, QString> normalSettings();
    // Those with the changes made and the removed keys taken out.
    static QMap<QString, QString> normalSettings(const QMap<QString, QString> &changes,
                                                 const QStringList &removed = {});

private:
    DeviceRootFixture m_root;
    double m_timeScale = 1;
    ControllerSim m_sim;
    std::unique_ptr<HostManager> m_host;
    std::unique_ptr<GadgetSim> m_gadget;
    TagReaderSim *m_tagReader = nullptr;
    QThread m_tagThread;
    bool m_ok = false;
};

#endif
