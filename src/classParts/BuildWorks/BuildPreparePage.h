#ifndef BUILDPREPAREPAGE_H
#define BUILDPREPAREPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QPixmap>
#include <QString>

class ButtonBase;
class PicShow;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class QPushButton;
class WarnSticksTip;
class myAroundBar;

// The page between the job browser and the printing page: the chosen job's
// picture, name, print time and temperatures, and Build, Delete and Copy.
// A job is copied between stick and storage under a temporary name and only
// renamed over its target once it is whole and its digest matches, so a
// full or pulled stick or a power cut never leaves a half job nor costs the
// copy that was there before.
class BuildPreparePage : public SceneBase
{
    Q_OBJECT
public:
    BuildPreparePage();
    ~BuildPreparePage() override;
    // A notice for three seconds that what was asked for failed.
    void showFailure(const QString &text);

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntBuildPro() const { return m_bnt_buildPro; }
    ButtonBase *bntBackToChooseFile() const { return m_bnt_backToChooseFile; }
    ButtonBase *bntBackToHome() const { return m_bnt_backToHome; }
    ButtonBase *bntDeleteFile() const { return m_bnt_deleteFile; }
    ButtonBase *bntCopyToPrinter() const { return m_bnt_copyToPrinter; }
    ButtonBase *bntCopyToUSB() const { return m_bnt_copyToUSB; }
    WarnSticksTip *confirmTip() const { return m_confirmTip; }
    WarnSticksTip *cpyFileTip() const { return m_cpyFileTip; }

    void setNozzlePlateTemp(int nozzle, int plate);
    void setFilamentType(QString type) { m_getFilamentType = type; }
    void setPrintingFromPolar(bool fromPolar);
    bool isDeleteFile() const { return m_isDeleteFileCmd; }
    bool isPrintingFromPolar() const { return m_isPrintFromPolar; }

    // What the page was last given and shows.
    QString jobPath() const { return m_3dFileInfo; }
    QString thumbnailPath() const { return m_fileInfo; }
    int printableSeconds() const { return m_seconds; }
    bool isZeroSize() const { return m_isZeroSize; }
    int timesGiven() const { return m_timesGiven; }
    int nozzleTemp() const { return m_nozzle; }
    int plateTemp() const { return m_plate; }
    QString printTimeShown() const;
    QString fileNameShown() const;
    QString noticeShown() const;
    bool isNoticeUp() const;
    bool isConfirmUp() const;

    static QString printTimeText(int seconds, bool isZeroSize);
    // Storage keeps a reserve: sizes count in whole MB of 1,000,000 bytes.
    static bool hasRoomFor(qint64 freeBytes, qint64 jobBytes);
    // The thumbnail a job of this name has in a picture folder.
    static QString thumbnailName(const QString &jobName);

signals:
    void sig_sendFileInfo(QString thumbnail);
    void sig_isPrintingFromPolar(bool falg);
    void sig_deleteFile();
    void sig_cpyFile();
    void deleteFile();
    void sig_usbCopyPrinterStartBuild(QString path, QString pic);
    void sig_copyFileFinishedGetRemainMem();
    void sig_buildCopyFileStartHeat();
    void sig_buildCopyFileStopHeat();

public slots:
    void getFileInfo(QString thumbnail);
    void get3DFileInfo(QString path);
    void getPrintableTime(int seconds, bool isZeroSize);
    void setUSBDir(QString dir) { m_usbDir = dir; }
    void enableCpyToUsb();
    void disableCpyToUsb();
    void backFromNoUsb();

private slots:
    void sendFileInfo();
    void sendFileInfoAfter();
    void slo_willCpyFile();
    void slo_willDeleteFile();
    void slo_willTipBase(QString text);
    void slo_confirmNo();
    void slo_confirmYes();
    void slo_deletePrintingFile();
    void slot_back();
    void slo_cpyFile();
    void slo_cpyPrintingFileToPrinting();
    void slo_cpyPrintingFileToUSB();
    void slo_cpyCompleted();
    void slo_cpyFailed();
    void slot_cpyFailedClose();

private:
    struct CopyPair {
        QString from;
        QString to;
    };
    void buildButtons();
    void buildTemperaturePanel();
    void buildDialogs();
    void placeThumbnail();
    void addCaption(ButtonBase *button, const QString &first, const QString &second);
    void dealWithButtons(bool on);
    void enableButtons();
    void disableButtons();
    void showTip(WarnSticksTip *tip, bool show);
    void setNotice(const QString &text);
    bool copyFile(const QString &from, const QString &to);
    bool copyAll(const QList<CopyPair> &pairs);
    void removeFile(const QString &path);
    void makeDir(const QString &path);
    void checkDir();

    bool m_clickBuild = false;
    QGraphicsScene *m_scene = nullptr;
    QString m_usbPrintFilePath, m_usbPrintPicPath;
    ButtonBase *m_bnt_buildPro = nullptr;
    ButtonBase *m_bnt_deleteFile = nullptr;
    ButtonBase *m_bnt_copyToPrinter = nullptr;
    ButtonBase *m_bnt_copyToUSB = nullptr;
    ButtonBase *m_bnt_backToChooseFile = nullptr;
    ButtonBase *m_bnt_backToHome = nullptr;
    bool m_haveUsb = false;
    WarnSticksTip *m_confirmTip = nullptr;
    bool m_isDeleteFileCmd = false;
    WarnSticksTip *m_cpyFileTip = nullptr;
    QString m_fileInfo;
    QString m_3dFileInfo;
    QString m_usbDir;
    QPixmap m_fileFacePix;
    PicShow *m_fileFace = nullptr;
    QGraphicsProxyWidget *m_fileFaceProxy = nullptr;
    ButtonBase *m_filename = nullptr;
    QPushButton *m_fileBuildTime = nullptr;
    bool m_isPrintFromPolar = false;
    myAroundBar *m_extruderTemp = nullptr, *m_plateTemp = nullptr;
    QLabel *m_showExtruder = nullptr, *m_labelExtruder = nullptr, *m_showPlate = nullptr, *m_labelPlate = nullptr;
    QGroupBox *m_box = nullptr;
    LanguageManager m_languageManager;
    QString m_getFilamentType;
    QString m_notice;
    int m_seconds = 0;
    bool m_isZeroSize = false;
    int m_timesGiven = 0;
    int m_nozzle = 0;
    int m_plate = 0;
};

#endif
