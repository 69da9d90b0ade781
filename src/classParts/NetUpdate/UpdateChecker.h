#ifndef UPDATECHECKER_H
#define UPDATECHECKER_H

#include <QObject>
#include <QString>

class NetUpdate;

// The home page's update check, run in a thread of its own so the panel never
// waits for the store. It holds no widgets (widgets belong to the GUI thread);
// it answers through sig_isNewUpdate only when an update is offered. Called
// directly, the same slot answers like the update page's check.
class UpdateChecker : public QObject
{
    Q_OBJECT
public:
    UpdateChecker();
    ~UpdateChecker() override;

    // The version the last check offered; empty when none was.
    QString newVersion() const { return m_newVersion; }
    // The store could not be asked or gave no usable answer.
    bool lastCheckFailed() const { return m_failed; }

public slots:
    // Asks the store once; later calls give the first answer again.
    bool isNewUpdate();

signals:
    void sig_isNewUpdate(bool isNew, QString version);

private:
    NetUpdate *m_netUpdate = nullptr;
    bool m_checked = false;
    bool m_offered = false;
    bool m_failed = false;
    QString m_newVersion;
};

#endif
