#ifndef QUEUEPAGE_H
#define QUEUEPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"
#include "sparkCloud/SparkStatus.h"
#include "sparkCloud/myPolar3D.h"

#include <QEventLoop>
#include <QList>
#include <QNetworkProxy>
#include <QString>
#include <QStringList>

class ButtonBase;
class QNetworkAccessManager;
class Polar3D;
class QGraphicsScene;
class SparkObj;

// One row of the merged queue: which cloud holds the job, and its name and id there.
struct both_queue_job {
    QString src;       // "printerOs" or "polar"
    QString jobName;
    QString jobId;
};

// The jobs waiting in the printer's two print clouds, 3DPrinterOS and Polar
// Cloud, as one list of four cards a screen; a card opens the job large, and
// build asks its cloud to send it, so it then arrives by that cloud's own print
// path. The page keeps each job's thumbnail in the job store's picture folder:
// a download is kept only when it came whole as a picture of bounded size, so a
// stalled or broken server never replaces a good thumbnail by a bad one.
//
// Filling waits in nested event loops on the GUI thread: a second filling that
// starts meanwhile is refused, and the thumbnail runs walk copies of their
// lists, since a late or unasked Polar answer may replace the list meanwhile.
class QueuePage : public SceneBase
{
    Q_OBJECT
public:
    static constexpr int kRows = 4;
    static constexpr int kPolarWaitMs = 8000;
    static constexpr int kBuildRetryMs = 60000;
    static constexpr int kThumbnailWaitMs = 10000;
    static constexpr qint64 kThumbnailMaxBytes = 2 * 1024 * 1024;

    QueuePage();
    ~QueuePage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setSparkObj(SparkObj *spark);
    void setPolarObj(Polar3D *polar);
    void freshJobList();
    // True while freshJobList waits for a cloud; the controller starts no second one then.
    bool isFilling() const { return m_isFilling; }
    bool queueIsEmpty() const { return m_printerOs_List.isEmpty() && m_polar_list.isEmpty(); }
    void isNoFile();
    void setBuildButton(bool flag);

    // Lays the list out from queues fetched elsewhere, as a filling would;
    // the gallery shows the page this way without a cloud.
    void showJobs(const QList<queued_job_t> &printerOs, const QList<polar_queued_job> &polar);
    void openRow(int row) { dealWithFileFace(row); }

    // What the page shows, for checks and pictures.
    bool isDetailView() const { return m_currentPage == 1; }
    int screenIndex() const { return m_fileCurrentPage; }
    QList<both_queue_job> mergedList() const { return m_both_list; }
    // Names of the visible row cards, in row order.
    QStringList visibleRows() const;
    // The picture file the row shows (a device path or a built-in picture).
    QString rowPicture(int row) const { return m_rowPicture[row]; }
    QString detailPicture() const { return m_detailPicture; }
    QString detailCaption() const { return m_detailCaption; }
    bool isBuildButtonEnabled() const;
    bool isBuildButtonVisible() const;
    QNetworkProxy proxy() const { return m_proxy; }
    ButtonBase *rowCard(int row) const { return m_queueFileButtons[row]; }

    // The thumbnail file of a job, and the text a proxy address is logged as.
    static QString thumbnailPath(const QString &jobName, const QString &src);
    static QString maskedProxyUrl(const QNetworkProxy &proxy);

signals:
    void sig_back();
    void sig_home();
    void sig_noFileQueue(bool printerOs, bool polar3D);

public slots:
    void dealWithFileFace0() { dealWithFileFace(0); }
    void dealWithFileFace1() { dealWithFileFace(1); }
    void dealWithFileFace2() { dealWithFileFace(2); }
    void dealWithFileFace3() { dealWithFileFace(3); }
    void dealWithBuild();
    void dealWithBack();
    void slot_click_prepage();
    void slot_click_nextpage();
    void slot_clickBuild();
    void slot_getPolarJobList(bool isZero);
    void getDownloadProcessPer(double downloadPersent);

private:
    struct Thumbnail {
        QString url;
        QString jobName;
    };

    void queuePageBaseInit();
    void buttonsInit();
    void buttonsLayout();
    void connectInit();
    void dealWithFileFace(int number);
    void backToFirstView();
    void mergeList();
    void setFileListLayout(int start, int end);
    void queueLayoutPicButtons(int row);
    void setBuildEnabled(bool on);

    void checkDir();
    void makeDir(const QString &path);
    void removeFile(const QString &path);
    void setProxy();
    void downLoadImage();
    void downLoadImageForPolar();
    void downloadRun(const QList<Thumbnail> &jobs, const QString &src);
    bool fetchThumbnail(QNetworkAccessManager &manager, const QString &url, QByteArray *body);
    QString listPicture(const QString &jobName, const QString &src) const;
    QString detailPictureFor(const QString &jobName, const QString &src) const;

    QGraphicsScene *m_scene = nullptr;
    int m_currentPage = 0;
    int m_fileCurrentPage = 0;
    int m_pointFlag = 0;
    SparkObj *m_spark = nullptr;
    Polar3D *m_queue_polar = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    QNetworkProxy m_proxy;
    bool m_isClickBuild = false;
    bool m_isStartDownload = false;
    bool m_isFilling = false;
    QList<queued_job_t> m_printerOs_List;
    QList<polar_queued_job> m_polar_list;
    QList<both_queue_job> m_both_list;
    QString m_jobName[kRows];
    QString m_jobId[kRows];
    QString m_src[kRows];
    QString m_rowPicture[kRows];
    QString m_filename;
    QString m_detailPicture;
    QString m_detailCaption;

    ButtonBase *m_defaultFace = nullptr;
    ButtonBase *m_bnt_build = nullptr;
    ButtonBase *m_bnt_backVisble = nullptr;
    ButtonBase *m_queueFileButtons[kRows] = {};
    ButtonBase *m_bnt_prePage = nullptr;
    ButtonBase *m_bnt_nextPage = nullptr;
    QEventLoop m_eventLoop;
};

#endif
