/*
 * Runs one cloud exchange per start and lets another thread cut its wait short. run() calls the
 * client or task, which can block in waitFor() on a local event loop; abandon() sets a flag and
 * quits that loop, both under one mutex.
 */
#include "sparkCloud/SparkNetworkThread.h"

#include "sparkCloud/mySpark.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QNetworkReply>

SparkNetworkThread::SparkNetworkThread(QObject *parent) : QThread(parent) {}

SparkNetworkThread::~SparkNetworkThread()
{
    finish();
}

void SparkNetworkThread::finish()
{
    abandon();
    wait();
}

SparkConnectThread::~SparkConnectThread()
{
    finish();
}

SparkCommandThread::~SparkCommandThread()
{
    finish();
}

SparkCameraThread::~SparkCameraThread()
{
    finish();
}

SparkTaskThread::~SparkTaskThread()
{
    finish();
}

void SparkNetworkThread::startExchange()
{
    {
        QMutexLocker lock(&m_waitMutex);
        m_abandoned = false;
    }
    start(QThread::InheritPriority);
}

void SparkNetworkThread::abandon()
{
    QMutexLocker lock(&m_waitMutex);
    m_abandoned = true;
    // Queued, so quit() runs on the worker's thread and still counts when posted before exec() has
    // begun.
    if (m_loop)
        QMetaObject::invokeMethod(m_loop, "quit", Qt::QueuedConnection);
}

bool SparkNetworkThread::waitFor(QNetworkReply *reply)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    {
        QMutexLocker lock(&m_waitMutex);
        if (m_abandoned)
            return true;
        // finished() may have fired before the connection was made, and the loop would then wait
        // for good.
        if (reply->isFinished())
            return false;
        m_loop = &loop;
    }
    loop.exec();
    QMutexLocker lock(&m_waitMutex);
    // Cleared under the lock, so abandon() cannot reach a destroyed loop.
    m_loop = nullptr;
    return m_abandoned && !reply->isFinished();
}

void SparkConnectThread::run()
{
    if (m_spark)
        m_spark->pollRegistration(this);
}

void SparkCommandThread::run()
{
    if (m_spark)
        m_spark->exchangeStatus(this);
}

void SparkCameraThread::run()
{
    if (m_spark)
        m_spark->postCamera(this);
}

void SparkTaskThread::run()
{
    if (m_task)
        m_task(this);
}
