#ifndef BUILDBUILDINGPAGE_H
#define BUILDBUILDINGPAGE_H

#include "classBase/SceneBase/SceneBase.h"
#include "manager/BuildJobRecord.h"

#include <QString>

class QGraphicsScene;
class SerialObject;

// Stand-in for the printing page: it keeps what the workflow hands it (print
// parameters, name, time, temperatures), stores the job's parameters as the
// last print's settings string, counts the remaining time down with the
// progress and, once the controller link's homing and probing have ended,
// starts the job (or reports a bad level sensor), so a job runs from Build to
// its end. Views, heating watch, supervision, pause, cancel and the finish
// sequence come with the page itself.
class BuildBuildingPage : public SceneBase
{
    Q_OBJECT
public:
    BuildBuildingPage();
    ~BuildBuildingPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setSerialObj(SerialObject *serial);
    void setBuildingInfo(build_info_from_rdid info);
    bool isPrinterPrinting() const { return m_printing; }
    void noRfidRetry(bool retry);
    void printingStart();
    void checkTimerStart();
    void checkTimerStop();
    void resetCountTime();
    void setDetectionTemp(bool on);
    void setIsReady();
    void setCurrentPrintabelTime(double progress);

    // What the page was last given.
    build_info_from_rdid buildingInfo() const { return m_info; }
    QString printableName() const { return m_name; }
    int printableSeconds() const { return m_seconds; }
    int temperaturesSeen() const { return m_temperatures; }
    QString timeText() const { return m_timeText; }

    // The settings string the printer keeps of the last print's parameters.
    static QString latestPara(const build_info_from_rdid &info);
    // Remaining time as the ring shows it: "1hr0min", "0min".
    static QString remainingText(int seconds);

signals:
    void sig_startPrinting();
    void sig_stopEverything();
    void sig_stopBuildingTellCloud();
    void sig_buildingComplete();
    void sig_buildCancelNotMove();
    void sig_changeFilament();
    void sig_setAdjFilament();
    void sig_isWarn(bool warn);
    void sig_steerNotWell();
    void sig_startBuildPre();
    void sig_stopBuildPre();

public slots:
    void getTemperature(int nozzle, int plate, int chamber);
    void setStartHeating();
    void addWaitTip();
    void getPrintableTime(int seconds);
    void getPrintableName(QString name);
    void getPictureFileInfo(QString thumbnail);
    void printOverSignalAction();

private:
    void waitForProbing();

    QGraphicsScene *m_scene = nullptr;
    SerialObject *m_serial = nullptr;
    build_info_from_rdid m_info;
    QString m_name;
    int m_seconds = 0;
    int m_temperatures = 0;
    bool m_printing = false;
    bool m_countingTime = false;
    QString m_timeText = QStringLiteral("0hr0min");
    int m_startId = 0;
};

#endif
