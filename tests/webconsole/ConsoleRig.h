#ifndef CONSOLERIG_H
#define CONSOLERIG_H

// The web console on a simulated printer for the console's tests: a fresh
// device root, the console serving it on a free port, and what the tests
// read back (answers, the process's memory, the signals it emitted).
#include "ConsoleClient.h"
#include "DeviceRootFixture.h"
#include "ProcessMemory.h"

#include "StatusManager/StatusManager.h"
#include "webConsole/ChatDaemon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QSharedPointer>
#include <QSignalSpy>

namespace {

const QString kDefaultPassword = QStringLiteral(QV61_DEFAULT_WEB_PASSWORD);
const QString kData = QStringLiteral("/tmp/mnt/dev/mmcblk0p3");

inline QMap<QString, QString> consoleSettings()
{
    return {{"firstStart", "0"}, {"language", "ENGLISH"}, {"version", "QV61-1.0.0"}, {"wifiUsed", "0"},
            {"webUserID", "admin"}, {"webPassword", kDefaultPassword}, {"isFirstLoginWeb", "yes"}};
}

inline QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

inline QJsonObject answerObject(const ConsoleClient::Reply &r)
{
    return QJsonDocument::fromJson(r.body).object();
}

// A device root, the console serving it on a free port, and the program's
// working directory in the data partition, as the launcher leaves it.
struct Console {
    explicit Console(const QString &timeScale = {})
        : root(consoleSettings(), timeScale)
    {
        if (!root.isValid())
            return;
        QFile port(root.host("/sim/webconsole-port"));
        port.open(QIODevice::WriteOnly);
        port.write("0\n");
        port.close();
        oldCwd = QDir::currentPath();
        QDir::setCurrent(root.host(kData));
        Singleton<StatusManager>::instance()->initialize();
        daemon.reset(new ChatDaemon);
        ok = daemon->start();
    }
    ~Console()
    {
        daemon.reset();
        if (!oldCwd.isEmpty())
            QDir::setCurrent(oldCwd);
    }
    unsigned port() const { return daemon->port(); }

    DeviceRootFixture root;
    QScopedPointer<ChatDaemon> daemon;
    QString oldCwd;
    bool ok = false;
};

inline bool writeFile(const QString &file, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Every signal the console emits, by name with its arguments, in order.
class SignalLog
{
public:
    explicit SignalLog(QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            m_names << QString::fromLatin1(m.name());
            m_spies << QSharedPointer<QSignalSpy>::create(object, QByteArray("2" + m.methodSignature()).constData());
        }
    }
    // "name(arg, arg)" for each emission; the order within one command is
    // the order of the signals' declaration, which is enough for one command.
    QStringList emitted() const
    {
        QStringList out;
        for (int i = 0; i < m_spies.size(); ++i)
            for (const QList<QVariant> &args : *m_spies.at(i)) {
                QStringList texts;
                for (const QVariant &a : args)
                    texts << a.toString();
                out << m_names.at(i) + "(" + texts.join(", ") + ")";
            }
        return out;
    }
    void clear()
    {
        for (auto &spy : m_spies)
            spy->clear();
    }

private:
    QStringList m_names;
    QList<QSharedPointer<QSignalSpy>> m_spies;
};

}  // namespace

#endif
