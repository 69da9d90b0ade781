#include "sparkCloud/SparkObj.h"

#include <QDebug>

SparkObj::SparkObj() = default;

SparkObj::~SparkObj() = default;

bool SparkObj::isRegisterOnSpark()
{
    return false;
}

bool SparkObj::requestJobList(QList<queued_job_t> &list, int limit)
{
    Q_UNUSED(limit)
    list.clear();
    return false;
}

void SparkObj::startBuildFromQueue_sparkObj(QString jobId)
{
    qDebug() << __FILE__ << __FUNCTION__ << jobId;
}
