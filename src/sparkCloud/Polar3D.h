#ifndef POLAR3D_H
#define POLAR3D_H

#include "sparkCloud/myPolar3D.h"

#include <QList>
#include <QObject>
#include <QString>

#include <string>

// Stand-in for the Polar Cloud connector: the controller creates and wires it
// and the print workflow asks it about its queue; the connection itself comes
// with the cloud connectors. Never connected, its queue always empty.
class Polar3D : public QObject
{
    Q_OBJECT
public:
    Polar3D();
    ~Polar3D() override;

    bool isConnectPolar();
    void setJob(std::string state);
    void ungisterCmd();
    void getObjectPolarJobList(QList<polar_queued_job> &list);
    void getQueue(int skip, int limit);
    void setLocalPrintingId();
    void startPrintFromQueue(QString jobId, QString jobName);

signals:
    void sig_start_printFile(QString source, QString folder, QString fileName);
    void sigSendDownloadPersent(qreal percent);
    void sig_polar3D_printPause();
    void sig_polar3D_printContinue();
    void sig_polar3D_printAbort();
    void sig_polar3D_printChangeFilament();
    void sig_polar3D_queue_list(bool isZero);

private:
    QList<polar_queued_job> m_queue;
};

#endif
