#ifndef SPARKOBJ_H
#define SPARKOBJ_H

#include <QObject>

#include <QString>

// Stand-in for the 3DPrinterOS connector: the controller creates and wires it;
// the connection itself comes with the cloud connectors.
class SparkObj : public QObject
{
    Q_OBJECT
public:
    SparkObj();
    ~SparkObj() override;


signals:
    void sig_fileSendOver(QString source, QString folder, QString fileName);
    void sig_printPause();
    void sig_printContinue();
    void sig_printAbort();
    void sigSendDownloadPersent(qreal percent);

private:
};

#endif
