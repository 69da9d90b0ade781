#ifndef SPARKOBJ_H
#define SPARKOBJ_H

#include <QList>
#include <QObject>
#include <QString>

// One job of the 3DPrinterOS print queue.
struct queued_job_t {
    QString job_id;
    QString job_datetime;
    QString job_name;
    QString job_weight;
    QString job_material_type;
    QString job_layer_height;
    QString job_email;
    QString job_printing_duration;
    QString job_preview_image;    // URL; the queue page appends ".png.square.png"
};

// Stand-in for the 3DPrinterOS connector: the controller creates and wires it
// and the print workflow asks it about its queue; the connection itself comes
// with the cloud connectors. Never registered, its queue always empty.
class SparkObj : public QObject
{
    Q_OBJECT
public:
    SparkObj();
    ~SparkObj() override;

    bool isRegisterOnSpark();
    bool requestJobList(QList<queued_job_t> &list, int limit);
    void startBuildFromQueue_sparkObj(QString jobId);

signals:
    void sig_fileSendOver(QString source, QString folder, QString fileName);
    void sig_printPause();
    void sig_printContinue();
    void sig_printAbort();
    void sigSendDownloadPersent(qreal percent);
};

#endif
