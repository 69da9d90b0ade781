#ifndef HOSTASKWIFIPAGE_H
#define HOSTASKWIFIPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;

// The question of the printer's first start, after the agreement: the three
// steps to get going (network, filament, level) and whether to join a Wi-Fi
// network now. Start leads into the network search, skip or close to the
// home page. The step pictures only show the steps: a tap on them does
// nothing, so a user cannot wander off into a half-done first start.
class HostAskWifiPage : public SceneBase
{
    Q_OBJECT
public:
    HostAskWifiPage();
    ~HostAskWifiPage() override;

    QGraphicsScene *scene() const { return m_scene; }

public slots:
    void sendSigYes();
    void sendSigNo();
    void sendSigHome();

signals:
    void sig_yes();
    void sig_no();
    void sig_home();

private:
    ButtonBase *stepPicture(const char *picture, const QString &caption, const QString &name, qreal x);
    ButtonBase *choiceButton(const QString &caption, const QString &name, qreal x);

    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
    ButtonBase *m_btn_start = nullptr;
    ButtonBase *m_btn_skip = nullptr;
    ButtonBase *m_label = nullptr;
    ButtonBase *m_btnClose = nullptr;
    QGraphicsScene *m_scene = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    ButtonBase *m_btn_wifi = nullptr;
    ButtonBase *m_btn_filament = nullptr;
    ButtonBase *m_btn_level = nullptr;
};

#endif
