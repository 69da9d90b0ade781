#ifndef BUILDFILESPAGE_H
#define BUILDFILESPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QList>
#include <QString>

class ButtonBase;
class QGraphicsScene;

// Stand-in for the job-file browser: one text button per job file of the
// opened source's "source" folder (named "job:" + the file name), back and
// home. Picking a job hands the thumbnail and then the job path on, as the
// real browser does; cards, folders and paging come with the page itself.
class BuildFilesPage : public SceneBase
{
    Q_OBJECT
public:
    BuildFilesPage();
    ~BuildFilesPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    ButtonBase *bntBackToMachine() const { return m_bnt_backToMachine; }
    ButtonBase *bntBackToHome() const { return m_bnt_backToHome; }

signals:
    void sig_back();
    void sendDir(QString thumbnail);
    void sendFileDir(QString path);

public slots:
    void getHeadFilesDir(QString dir);
    void flashHeadFilesDir();
    void resetDirFlag();

private:
    void choose(const QString &fileName);

    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bnt_backToMachine = nullptr;
    ButtonBase *m_bnt_backToHome = nullptr;
    QList<ButtonBase *> m_jobButtons;
    QString m_dir;
};

#endif
