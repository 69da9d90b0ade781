#ifndef BUILDPREPAREPAGE_H
#define BUILDPREPAREPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;

// Stand-in for the prepare page: Build, back and (hidden) home buttons, and
// the job, thumbnail, print time and temperatures it was handed, shown as
// text. Build of a stick job copies the job into the store of received jobs
// first, as the real page does; details, rings, copy and delete dialogs come
// with the page itself.
class BuildPreparePage : public SceneBase
{
    Q_OBJECT
public:
    BuildPreparePage();
    ~BuildPreparePage() override;

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntBuildPro() const { return m_bnt_buildPro; }
    ButtonBase *bntBackToChooseFile() const { return m_bnt_backToChooseFile; }
    ButtonBase *bntBackToHome() const { return m_bnt_backToHome; }

    void setNozzlePlateTemp(int nozzle, int plate);
    void setPrintingFromPolar(bool fromPolar);
    bool isDeleteFile() const { return false; }
    bool isPrintingFromPolar() const { return m_isPrintFromPolar; }

    // What the page was last given.
    QString jobPath() const { return m_3dFileInfo; }
    QString thumbnailPath() const { return m_fileInfo; }
    int printableSeconds() const { return m_seconds; }
    bool isZeroSize() const { return m_isZeroSize; }
    int timesGiven() const { return m_timesGiven; }
    int nozzleTemp() const { return m_nozzle; }
    int plateTemp() const { return m_plate; }

signals:
    void deleteFile();
    void sig_sendFileInfo(QString thumbnail);
    void sig_isPrintingFromPolar(bool fromPolar);
    void sig_usbCopyPrinterStartBuild(QString path, QString pic);
    void sig_buildCopyFileStartHeat();
    void sig_buildCopyFileStopHeat();
    void sig_copyFileFinishedGetRemainMem();

public slots:
    void getFileInfo(QString thumbnail);
    void get3DFileInfo(QString path);
    void getPrintableTime(int seconds, bool isZeroSize);
    void enableCpyToUsb();
    void disableCpyToUsb();
    void backFromNoUsb();

private:
    void bntBuild();
    void copyStickJob();
    void showDetails();

    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bnt_buildPro = nullptr;
    ButtonBase *m_bnt_backToChooseFile = nullptr;
    ButtonBase *m_bnt_backToHome = nullptr;
    ButtonBase *m_details = nullptr;
    QString m_fileInfo;
    QString m_3dFileInfo;
    int m_seconds = 0;
    bool m_isZeroSize = false;
    int m_timesGiven = 0;
    int m_nozzle = 0;
    int m_plate = 0;
    bool m_isPrintFromPolar = false;
};

#endif
