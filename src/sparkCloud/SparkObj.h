#ifndef SPARKOBJ_H
#define SPARKOBJ_H

#include "sparkCloud/SparkStatus.h"
#include "sparkCloud/proxyPack.h"

#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QString>

class PrinterOs;
class SerialObject;

// How the rest of the panel drives the 3DPrinterOS client: one instance for
// the whole run, made by the controller. It relays the client's signals under
// the names the controller connects, keeps the HTTP proxy built from the
// settings or from the proxy pages, decides whether the client goes through
// it, and remembers whether the printer counts as registered (an offline
// report does not undo that; only resetRegister() does).
class SparkObj : public QObject
{
    Q_OBJECT
public:
    explicit SparkObj(QObject *parent = nullptr);
    ~SparkObj() override;

    void setSerialObj(SerialObject *serialObj) { m_serialObj = serialObj; }
    printer_status_t_os *printerStatus();
    bool isRegisterOnSpark() const { return m_isRegistered; }
    void isHaveError(bool flag);

    // The proxy the client would use, and whether it uses it now.
    QNetworkProxy proxy() const { return m_proxy; }
    bool isSparkWithProxy() const { return m_isSparkWithProxy; }
    PrinterOs *facade() const { return m_spark; }

signals:
    void sigSendReToken(QString registrationCode, QString qrcode);
    void sigSendAuthToken(QString authToken, QString ownerEmail);
    void sigRegisterSparkOk();
    void sigSendDownloadPersent(qreal percent);
    void sig_printPause();
    void sig_printContinue();
    void sig_printAbort();
    void sigStartConnect();
    void sig_fileSendOver(QString source, QString folder, QString fileName);
    void sigSparkOffline();

public slots:
    void startConnect();
    void stop();
    void retrieveToken();
    void enableProxy();
    void disableProxy();
    void preSetProxy();
    void getProxy(proxyPack pack);
    void getNewSpark();
    void getPrinterStatus();
    void setPrinterStatus();
    void printerStatusChanged();
    void setRegister() { m_isRegistered = true; }
    void resetRegister() { m_isRegistered = false; }
    void requestJobList(QList<queued_job_t> &jobList, int limit = 4);
    void startBuildFromQueue_sparkObj(QString jobId);
    void setJobId(QString jobId);
    bool isJobIdEmpty() const { return false; }

private:
    void buildProxy(const QString &server, const QString &port, const QString &user, const QString &password);

    PrinterOs *m_spark;
    SerialObject *m_serialObj = nullptr;
    QNetworkProxy m_proxy;
    bool m_isProxyUseful = false;
    bool m_isSparkWithProxy = false;
    bool m_isRegistered = false;
};

#endif
