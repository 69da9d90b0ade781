#ifndef BUILDMANAGER_H
#define BUILDMANAGER_H

#include "CReadRfidInfo/rfid_Message_List.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWidget>

class QGraphicsScene;
class SerialObject;
class USBWork;
class ViewBase;

// The print-workflow controller, for now as far as the controller link and
// the main controller need it: it owns the one SerialObject on the link's own
// thread and wires the job stream's signals to its slots; it has its own
// rotated view (showing the machine page's stand-in scene) and the USB-stick
// object, and carries the operations and signals the main controller wires.
// Its print pages and the workflow itself join as they are built.
class BuildManager : public QWidget
{
    Q_OBJECT
public:
    explicit BuildManager(QWidget *parent = nullptr);
    ~BuildManager() override;

    SerialObject *serialObj() const { return m_serialObj; }
    ViewBase *view() const { return m_view; }
    USBWork *usbObj() const { return m_usb; }
    QGraphicsScene *machineScene() const { return m_scene; }

    // What the link reported about the last job.
    double filePercent() const { return m_filePercent; }
    bool lastJobFailed() const { return m_lastJobFailed; }
    QString lastJobFailReason() const { return m_lastJobFailReason; }
    int lastJobErrorLine() const { return m_lastJobErrorLine; }

    void setInitMachine(bool canPrint);
    void initShowScene();
    bool isPrinterPrinting();
    bool isPlateClear();
    // The machine page's confirmation that the platform is clear after a job.
    void confirmPlateClear();
    void setBuildFromWebserber(bool remote);
    void setPrintFromPolar(bool fromPolar);
    void exJumpToPrinting(QString folder, QString fileName);
    // What remote starts asked for (folder, file name), and their marks.
    QList<QStringList> jumpsToPrinting() const { return m_jumpsToPrinting; }
    bool isPrintFromPolar() const { return m_printFromPolar; }
    bool isBuildFromWebserber() const { return m_buildFromWeb; }
    const rfid_Message_List &rfidInfo() const { return m_rfidInfo; }
    void setIsReadRFID(bool fromTag);
    void setRfidInfo(rfid_Message_List *record, QString type);
    void setInitMachineButton(bool taken);
    void setRemainLength(int centimetres);
    void setIsRetry(bool retry);
    void setFilamentType(QString type);
    void noFilamentChangedEnd();
    int getHeatTemp();

signals:
    // A job whose temperatures are reached: streamed on the link thread.
    void sendFileDir(QString path);
    // The job's parameters are handed over: pre-print homing and probing.
    void sig_coordinate();
    void sig_buildingCompleted();
    void sig_setEplaseZero();
    void sig_startFindCard();
    void sig_notHaveRfidPage_retry(bool retry);
    void sig_nothaveRfidSendChooseType(QString type);
    void sig_rfidViewSave(int code, int nozzle, int plate, float speedMp, int fan);
    void sig_noFilament();
    void sig_canNotFilamentStart();
    void sig_canNotFilamentOver();
    void sig_sendPrinterSize(int used, int total);
    void backToHome();
    void sig_bedClearSignal();
    void sig_clearBedForHost();
    void sig_steerBadForHelp();
    void sig_startToHoming();
    void sig_printerCancel();
    void sig_buildIsWarn(bool warn);
    void sig_stopBuilding();
    void sig_intoPageChangeTypeSetOldType(QString type);
    void sig_countClickTurnOffBuildView();
    void sig_copyFileFinishedGetRemainMemInBuild();
    void sig_zGapStopPrintingFromBuild();
    void sig_zGapClickAdj_build();
    void sig_zGapClickFinished_build();
    void sig_sendCameraVideoToPolar();

public slots:
    void slot_setFilePer(double progress);
    void slot_getG5AndPaused();
    void slot_changeTempFromGcode(QString value);
    void slot_changePlateTempFromGcode(QString value);
    void clearBedLock();
    void slot_zGapPrintOver();
    void slot_zGapStopBuild();
    void exPrintPause();
    void exPrintContinue();
    void exPrintAbort();
    void mountUSB(QString dev, QString dir);
    void slot_showUsbError();
    void slot_closeUsbError();
    void slot_sparkDownLoading(qreal percent);
    void getTemperatureFromHost(int nozzle, int plate, int chamber);
    void bntChangeFilament();

private:
    void serialInit();
    void buildingPageCntInit();

    SerialObject *m_serialObj = nullptr;
    QThread m_serialThread;
    double m_filePercent = 0;
    bool m_lastJobFailed = false;
    QString m_lastJobFailReason;
    int m_lastJobErrorLine = 0;
    QString m_gcodeNozzleTemp, m_gcodePlateTemp;

    QGraphicsScene *m_scene = nullptr;
    ViewBase *m_view = nullptr;
    USBWork *m_usb = nullptr;
    rfid_Message_List m_rfidInfo;
    QString m_usbDir;
    bool m_canPrint = false;
    bool m_plateClear = true;
    bool m_printFromPolar = false;
    bool m_buildFromWeb = false;
    QList<QStringList> m_jumpsToPrinting;
};

#endif
