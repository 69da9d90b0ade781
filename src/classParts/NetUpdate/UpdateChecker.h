#ifndef UPDATECHECKER_H
#define UPDATECHECKER_H

#include <QObject>
#include <QString>

class NetUpdate;

// The home page's update check, run in a thread of its own so the panel never
// waits for the store. It holds no widgets (widgets belong to the GUI thread);
// it answers through sig_isNewUpdate only when an update is offered.
class UpdateChecker : public QObject
{
    Q_OBJECT
public:
    UpdateChecker();
    ~UpdateChecker() override;

public slots:
    // Asks the store once; later calls do nothing.
    void isNewUpdate();

signals:
    void sig_isNewUpdate(bool isNew, QString version);

private:
    NetUpdate *m_netUpdate = nullptr;
    bool m_checked = false;
};

#endif
