/*
 * Passes the panel's calls on to one PrinterOs client and re-emits that client's signals as its
 * own. A connection begins in startConnect(), which settles the proxy first and then emits
 * sigStartConnect, the signal wired to the client's connect slot. Proxy values reach m_proxy
 * through buildProxy(), and getNewSpark() puts them on the client or takes them off, depending on
 * m_isProxyUseful.
 */
#include "sparkCloud/SparkObj.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "sparkCloud/PrinterOs.h"

#include <QDebug>

SparkObj::SparkObj(QObject *parent) : QObject(parent)
{
    registerProxyPack();
    m_spark = new PrinterOs(nullptr, nullptr);
    connect(m_spark, &PrinterOs::sigSendReToken, this, &SparkObj::sigSendReToken);
    connect(m_spark, &PrinterOs::sig_sendAutoToken, this, &SparkObj::sigSendAuthToken);
    connect(m_spark, &PrinterOs::sigRegisterSparkOk, this, &SparkObj::sigRegisterSparkOk);
    // Connected after the relay of the same signal, so a directly connected listener of
    // sigRegisterSparkOk that asks isRegisterOnSpark() still gets the value from before this
    // registration.
    connect(m_spark, &PrinterOs::sigRegisterSparkOk, this, &SparkObj::setRegister);
    connect(m_spark, &PrinterOs::sigSparkOffline, this, &SparkObj::sigSparkOffline);
    connect(m_spark, &PrinterOs::sigSendDownloadPersent, this, &SparkObj::sigSendDownloadPersent);
    connect(this, &SparkObj::sigStartConnect, m_spark, &PrinterOs::sparkCloudConnect);
    connect(m_spark, &PrinterOs::sigPrintFile, this, &SparkObj::sig_fileSendOver);
    connect(m_spark, &PrinterOs::sig_printPause, this, &SparkObj::sig_printPause);
    connect(m_spark, &PrinterOs::sig_printAbort, this, &SparkObj::sig_printAbort);
    connect(m_spark, &PrinterOs::sig_printContinue, this, &SparkObj::sig_printContinue);
}

SparkObj::~SparkObj()
{
    delete m_spark;
}

printer_status_t_os *SparkObj::printerStatus()
{
    return m_spark ? m_spark->printerStatus() : nullptr;
}

void SparkObj::isHaveError(bool flag)
{
    m_spark->isHaveError(flag);
}

void SparkObj::startConnect()
{
    // enableProxy() must come before preSetProxy(), which hands the proxy to the client only while
    // m_isProxyUseful is set. The signal comes last so that the connection starts with the proxy
    // already settled.
    if (PickSettingsConf().isProxyEnable()) {
        enableProxy();
        preSetProxy();
    } else {
        disableProxy();
    }
    emit sigStartConnect();
}

void SparkObj::stop()
{
    m_spark->stop();
}

void SparkObj::retrieveToken()
{
    // m_serialObj serves purely as a condition here: until setSerialObj() has supplied one, the
    // request is dropped silently.
    if (m_serialObj)
        m_spark->retrieveToken();
}

void SparkObj::enableProxy()
{
    m_isProxyUseful = true;
}

void SparkObj::disableProxy()
{
    m_isProxyUseful = false;
    // The client is touched only if it carries a proxy now; otherwise clearing the flag is enough.
    if (m_isSparkWithProxy)
        getNewSpark();
}

void SparkObj::buildProxy(const QString &server, const QString &port, const QString &user, const QString &password)
{
    bool ok = false;
    // "8080" gives 8080, while "70000" does not fit a ushort and "abc" is no number, so both give
    // port 0.
    const ushort number = port.toUShort(&ok, 10);
    m_proxy = QNetworkProxy(QNetworkProxy::HttpProxy, server, ok ? number : 0, user, password);
}

void SparkObj::preSetProxy()
{
    PickSettingsConf conf;
    const QString server = conf.readProxyServer();
    const QString port = conf.readProxyPort();
    const QString user = conf.readProxyUsername();
    buildProxy(server, port, user, conf.readProxyPassword());
    qDebug() << "proxy server:" << server << "port:" << port << "user:" << user << "url:" << conf.readProxyUrl();
    qDebug() << "update network has set the proxy now (sparkObj)";
    if (m_isProxyUseful)
        getNewSpark();
}

void SparkObj::getProxy(proxyPack pack)
{
    buildProxy(pack.server, pack.port, pack.username, pack.password);
    qDebug() << "proxy server:" << pack.server << "port:" << pack.port << "user:" << pack.username
             << "url:" << pack.url;
    // With the proxy switched off the new values are just kept in m_proxy and the client stays as
    // it is.
    if (m_isProxyUseful)
        getNewSpark();
}

void SparkObj::getNewSpark()
{
    // No new client is made: the existing one is switched over, and m_isSparkWithProxy records the
    // result for disableProxy().
    if (m_isProxyUseful) {
        m_spark->setProxy(m_proxy);
        m_isSparkWithProxy = true;
    } else {
        m_spark->removeProxy();
        m_isSparkWithProxy = false;
    }
}

void SparkObj::getPrinterStatus()
{
    m_spark->getPrinterStatus();
}

void SparkObj::setPrinterStatus()
{
    m_spark->setPrinterStatus();
}

void SparkObj::printerStatusChanged()
{
    m_spark->printerStatusChanged();
}

void SparkObj::requestJobList(QList<queued_job_t> &jobList, int limit)
{
    m_spark->requestJobList(jobList, limit);
}

void SparkObj::startBuildFromQueue_sparkObj(QString jobId)
{
    m_spark->startBuildFromQueue_printerOs(jobId);
}

void SparkObj::setJobId(QString jobId)
{
    Q_UNUSED(jobId)
}
