#ifndef PROXYMANUAL_H
#define PROXYMANUAL_H

#include "keyboard/CKeyBoard.h"

// The HTTP proxy typed on the on-screen keyboard in five steps: server
// address (on the address pad), port (on the number pad), user name,
// password and URL (on the full keyboard). Each value is written to the
// settings file the moment it is confirmed; after the URL the controller is
// told to switch the proxy on. The page never touches proxy_enabled itself,
// and the password is shown masked and never logged.
class ProxyManual : public CKeyBoard
{
    Q_OBJECT
public:
    ProxyManual();
    ~ProxyManual() override;

    // Called by the controller before it shows the page: the server step
    // with the stored values.
    void getValueForProxy();

    // For checks: the step, 0 server .. 4 URL.
    int step() const { return m_order; }

signals:
    void sig_doneToProxy();
    void sig_backToProxy();

public slots:
    void toServer();
    void toPort();
    void toUserName();
    void toPassword();
    void toUrl();
    void getUserString(QString text);
    void slo_back();

private:
    void enterStep(int order, bool address, bool password);

    int m_order = 0;
    class QTimer *m_backToStart = nullptr;
};

#endif
