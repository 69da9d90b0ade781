#include "sparkCloud/Polar3D.h"

#include <QDebug>

Polar3D::Polar3D() = default;

Polar3D::~Polar3D() = default;

bool Polar3D::isConnectPolar()
{
    return false;
}

void Polar3D::setJob(std::string state)
{
    Q_UNUSED(state)
}

void Polar3D::ungisterCmd() {}

void Polar3D::getObjectPolarJobList(QList<polar_queued_job> &list)
{
    list = m_queue;
}

void Polar3D::getQueue(int skip, int limit)
{
    // Without a connection the answer is an empty queue, as the cloud would give.
    qDebug() << __FILE__ << __FUNCTION__ << skip << limit;
    emit sig_polar3D_queue_list(true);
}

void Polar3D::setLocalPrintingId()
{
    qDebug() << __FILE__ << __FUNCTION__;
}

void Polar3D::startPrintFromQueue(QString jobId, QString jobName)
{
    qDebug() << __FILE__ << __FUNCTION__ << jobId << jobName;
}
