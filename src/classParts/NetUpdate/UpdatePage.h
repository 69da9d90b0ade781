#ifndef UPDATEPAGE_H
#define UPDATEPAGE_H

#include "classBase/SceneBase/SceneBase.h"
#include "sparkCloud/proxyPack.h"

#include <QString>

class NetUpdate;
class QGraphicsScene;
class QLabel;
class WarnSticksTip;
class myAroundBar;

// The page of a firmware download over the network: a ring and a label while
// the package arrives, then a restart tip. It tells the web console the
// progress through the status hub ("100" once verified, "111" once failed);
// after a verified download the printer restarts when the tip is accepted,
// at the latest 30 s later. Lives on the GUI thread: it owns widgets.
class UpdatePage : public SceneBase
{
    Q_OBJECT
public:
    UpdatePage();
    ~UpdatePage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setMountPath(QString path);
    QString newVersion() const { return m_newVersion; }
    // Whether the last isNewUpdate() could not learn what the store offers
    // (no answer, an error, no usable info file), rather than being told
    // that nothing newer is there.
    bool lastCheckFailed() const;

    myAroundBar *progressRing() const { return m_downLoadProgress; }
    QLabel *label() const { return m_label; }
    WarnSticksTip *restartTip() const { return m_updateRestart; }
    bool restartTipShown() const;

public slots:
    bool isNewUpdate();
    void startDownloadUpdateTar();
    // A proxy switched on: the download takes it from the settings file,
    // where the record's values are stored by then.
    void getProxy(proxyPack pack);
    void setProcessBar(qreal read, qreal total);
    void downloadFinished();
    void downloadFailed();
    void getNewVersion(QString version);
    void addRestartTip();
    void removeRestartTip();
    void restartClicked();

signals:
    void sig_downLoadStart();
    void sig_restart();
    void sig_downloadOver();
    void sig_isNewUpdate(bool isNew, QString version);

private:
    void setTipMessage(const QString &text);

    QGraphicsScene *m_scene = nullptr;
    WarnSticksTip *m_updateRestart = nullptr;
    NetUpdate *m_netUpdate = nullptr;
    QString m_newVersion;
    QLabel *m_label = nullptr;
    myAroundBar *m_downLoadProgress = nullptr;
    class QTimer *m_restartTimer = nullptr;
};

#endif
