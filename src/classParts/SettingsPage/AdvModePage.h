#ifndef ADVMODEPAGE_H
#define ADVMODEPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class WarnSticksTip;
class ZButtonBase;

// The advanced switches: "prioritize g-code settings", "helpful hints" and
// auto calibration, each written to the settings file the moment it is
// pressed (the print start reads them). The g-code switch goes on only after
// the user has accepted the liability for the job file's own settings.
class AdvModePage : public SceneBase
{
    Q_OBJECT
public:
    AdvModePage();
    ~AdvModePage() override;

    QGraphicsScene *scene() const { return m_scene; }
    // Shows the stored values; the controller calls it before every showing.
    void initGcodeAndHelpful();

    bool gcodeIsOn() const { return m_gcodeIsOn; }
    bool helpIsOn() const { return m_helpIsOn; }
    bool autoLevelIsOn() const { return m_autoLevel; }
    WarnSticksTip *gcodeWarn() const { return m_g_code_warn; }

public slots:
    void slot_clickGcode();
    void slot_clickHelp();
    void slot_clickAutoLevel();
    void slot_btnAccept();
    void slot_btnCancel();

signals:
    void sig_backFromAdvMode();

private:
    struct Row {
        ButtonBase *on = nullptr;
        ButtonBase *labelOn = nullptr;
        ButtonBase *labelOff = nullptr;
        ZButtonBase *tip = nullptr;
    };

    void baseInit();
    void buildRow(Row &row, const QString &name);
    void placeRows();
    void connectInit();
    void warnInit();
    void showSwitch(ButtonBase *button, bool on);

    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    Row m_gcode, m_help, m_level;
    WarnSticksTip *m_g_code_warn = nullptr;
    bool m_gcodeIsOn = true;
    bool m_helpIsOn = true;
    bool m_autoLevel = true;
    int m_questionSize = 25;
};

#endif
