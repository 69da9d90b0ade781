#ifndef BUILDFILESPAGE_H
#define BUILDFILESPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QFileInfoList>
#include <QPixmap>
#include <QString>

class ButtonBase;
class QGraphicsScene;

// The job-file browser: the job files and folders of the printer's storage
// or of a USB stick, four cards to a page, each with its thumbnail and name.
// Picking a job hands its thumbnail and then its path to the print workflow.
//
// A stick is outside input: the browser lists and follows no symbolic link,
// never leaves the folder it was opened on (compared by canonical path) and
// walks only a bounded number of folders deep, so nothing a stick points at
// outside itself can be shown, printed, copied or deleted from here.
class BuildFilesPage : public SceneBase
{
    Q_OBJECT
public:
    static constexpr int kCards = 4;
    // Folders below the source's top folder that may be opened.
    static constexpr int kMaxDepth = 16;

    BuildFilesPage();
    ~BuildFilesPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntBackToMachine() const { return m_bnt_backToMachine; }
    ButtonBase *bntBackToHome() const { return m_bnt_backToHome; }
    ButtonBase *bntPrePage() const { return m_bnt_prePage; }
    ButtonBase *bntNextPage() const { return m_bnt_nextPage; }
    void setUsbDir(QString dir);

    // What the cards show, for the workflow's checks, the tests and the gallery.
    ButtonBase *fileButton(int card) const { return m_fileButtons[card]; }
    // The picture file behind a card's thumbnail (a device path); empty for a folder.
    QString cardPicture(int card) const { return m_cardPicture[card]; }
    bool cardIsDir(int card) const { return m_isDir[card]; }
    int entryCount() const { return m_fileInfoList.size(); }
    int pageShown() const { return m_filePagePoint; }
    int depth() const { return m_dirPageFlag; }
    QString currentFolder() const { return m_filePrintDir; }

signals:
    void sig_back();
    void sendDir(QString thumbnail);
    void sendFileDir(QString path);
    void sig_sendBntFileNum(int card);

public slots:
    void getHeadFilesDir(QString dir);
    void flashHeadFilesDir();
    void resetDirFlag();
    void bntPressedPrePage();
    void bntPressedNextPage();
    void bntPixPressed(int card);
    void bntBack();
    void bntHome();
    void bntPressed();

private:
    void filesInit();
    void resetCards();
    void showPage(int page);
    void fillCard(int card, const QFileInfo &entry);
    QString thumbnailOf(const QString &fileName) const;
    bool insideSource(const QFileInfo &entry) const;
    void setArrowsResponsive(bool on);

    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bnt_prePage = nullptr;
    ButtonBase *m_bnt_nextPage = nullptr;
    ButtonBase *m_bnt_backToMachine = nullptr;
    ButtonBase *m_bnt_backToHome = nullptr;
    QString m_usbPath;
    QString m_dir;
    QString m_picDir;
    QString m_filePrintDir;
    // The source's top folder as the disk resolves it; everything shown lies below it.
    QString m_canonicalTop;
    QPixmap m_pix[kCards];
    QPixmap m_dirPic;
    ButtonBase *m_fileButtons[kCards] = {};
    bool m_isDir[kCards] = {};
    QString m_cardPicture[kCards];
    int m_cardEntry[kCards] = {-1, -1, -1, -1};
    int m_dirPageFlag = 0;
    QFileInfoList m_fileInfoList;
    int m_filePageCount = 0;
    int m_filePagePoint = 0;
    int m_captionPointSize = 14;
};

#endif
