#ifndef SPARKNETWORKTHREAD_H
#define SPARKNETWORKTHREAD_H

#include <QMutex>
#include <QThread>

#include <functional>

class QEventLoop;
class QNetworkReply;
class mySpark;

// A worker of the 3DPrinterOS client: one exchange with the cloud per start,
// on a thread of its own, so a slow cloud never holds the panel. The client
// gives up on a worker that stays busy too long: abandon() ends the
// exchange's wait at once (it cannot be missed: the flag is read under the
// same lock the wait is entered with), and what had arrived by then is the
// answer.
class SparkNetworkThread : public QThread
{
public:
    explicit SparkNetworkThread(QObject *parent = nullptr);
    ~SparkNetworkThread() override;

    void setSpark(mySpark *spark) { m_spark = spark; }
    // Starts one exchange (with the caller's priority).
    void startExchange();
    void abandon();
    // Abandons the exchange and waits until the thread has ended.
    void finish();
    // Waits on the worker's thread until the reply has finished or the
    // exchange is abandoned; true when abandoned.
    bool waitFor(QNetworkReply *reply);

protected:
    mySpark *m_spark = nullptr;

private:
    QMutex m_waitMutex;
    QEventLoop *m_loop = nullptr;
    bool m_abandoned = false;
};

// Each worker ends its thread in its own destructor: once only the base is
// left, a thread just starting would run the base's run() instead.
// The registration poll.
class SparkConnectThread : public SparkNetworkThread
{
public:
    ~SparkConnectThread() override;

protected:
    void run() override;
};

// The status report and the commands in its answer.
class SparkCommandThread : public SparkNetworkThread
{
public:
    ~SparkCommandThread() override;

protected:
    void run() override;
};

// The camera picture.
class SparkCameraThread : public SparkNetworkThread
{
public:
    ~SparkCameraThread() override;

protected:
    void run() override;
};

// A one-off exchange (the registration request, a queued job's start) that
// nobody waits for; the client keeps it only to end it when it goes itself.
class SparkTaskThread : public SparkNetworkThread
{
public:
    explicit SparkTaskThread(std::function<void(SparkNetworkThread *)> task) : m_task(std::move(task)) {}
    ~SparkTaskThread() override;

protected:
    void run() override;

private:
    std::function<void(SparkNetworkThread *)> m_task;
};

#endif
