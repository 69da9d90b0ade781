#ifndef LINKFIXTURE_H
#define LINKFIXTURE_H

#include "ControllerSim.h"
#include "DeviceRootFixture.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QThread>

#include <functional>

class SerialObject;

// A device root with the simulated controller on its /dev/ttyO1 (driving the
// root's GPIO 117) and a SerialObject on a link thread of its own, as the
// print workflow sets it up.
class LinkFixture
{
public:
    // The settings every link test starts from; `settings` adds or replaces.
    explicit LinkFixture(const QMap<QString, QString> &settings = {}, const QString &timeScale = QStringLiteral("0.01"));
    ~LinkFixture();

    bool isValid() const { return m_ok; }
    const DeviceRootFixture &root() const { return m_root; }
    ControllerSim &sim() { return m_sim; }
    SerialObject *link() const { return m_link; }

    // Runs fn on the link thread and waits until it returns.
    void onLink(const std::function<void()> &fn);
    // Queues fn on the link thread without waiting.
    void postToLink(const std::function<void()> &fn);
    // Everything posted on the link's command lane so far has gone out to the board.
    bool laneDone(int timeoutMs = 30000);

    // What the controller received; motion and temperature queries (M105,
    // M121, M122) left out unless asked for.
    QList<QByteArray> received(bool withQueries = false) const;

    // Writes a job file under the root's job folder; returns its device path.
    QString writeJob(const QString &name, const QByteArray &content) const;

    static QMap<QString, QString> defaultSettings();

private:
    DeviceRootFixture m_root;
    ControllerSim m_sim;
    QThread m_thread;
    SerialObject *m_link = nullptr;
    bool m_ok = false;
};

#endif
