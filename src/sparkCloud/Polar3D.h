#ifndef POLAR3D_H
#define POLAR3D_H

#include <QObject>
#include <string>

#include <QString>

// Stand-in for the Polar Cloud connector: the controller creates and wires it;
// the connection itself comes with the cloud connectors. Never connected.
class Polar3D : public QObject
{
    Q_OBJECT
public:
    Polar3D();
    ~Polar3D() override;

    bool isConnectPolar();
    void setJob(std::string state);
    void ungisterCmd();

signals:
    void sig_start_printFile(QString source, QString folder, QString fileName);
    void sigSendDownloadPersent(qreal percent);

private:
};

#endif
