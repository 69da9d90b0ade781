#ifndef WEBSERVER_H
#define WEBSERVER_H

#include <QObject>

#include <QString>

// Stand-in for the local HTTP API: the controller creates and wires it; the
// server itself comes with the web services.
class WebServer : public QObject
{
    Q_OBJECT
public:
    WebServer();
    ~WebServer() override;


signals:
    void sig_cmdPrint(QString source, QString folder, QString fileName);
    void sig_startUploadFile();
    void sig_endUploadFile();
    // The API's commands for the running job and its heaters.
    void sig_cmdCancel();
    void sig_cmdPause();
    void sig_cmdResume();
    void sig_cmdNozzleHeat();
    void sig_cmdPlateHeat();
    void sig_cmdStopNozzleHeat();
    void sig_cmdStopPlateHeat();

private:
};

#endif
