#ifndef CAMERASETPAGE_H
#define CAMERASETPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class C_v412uvc;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class QThread;

// The technician's camera page behind the hidden debug page: it reads the
// camera's exposure and saturation when opened, steps them in the page only,
// and writes both on accept. The camera is given exposure and saturation 50
// once at start-up (cameraInit); a printer without a camera starts all the
// same, the failure only logged.
//
// Each of those writes is followed by the camera's one-second settle wait, so
// the start-up values are written on a thread of their own, started once the
// splash is up: the panel's first frame and the GUI thread never wait on the
// camera. The page, opened before they are in, reads the camera once they are.
class CameraSetPage : public SceneBase
{
    Q_OBJECT
public:
    CameraSetPage();
    ~CameraSetPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setPageInit();
    // Starts writing the start-up values; only the first call does.
    void cameraInit();

public slots:
    void slot_exposure_increase();
    void slot_exposure_decrease();
    void slot_saturation_increase();
    void slot_saturation_decrease();
    void slot_cameraAccept();
    void slot_cameraClose();
    void slot_getExposure(int value);
    void slot_getSaturation(int value);

signals:
    void sig_cameraPageBack();

private:
    void buildPage();
    void readCamera();
    static void step(QLabel *box, int by);

    QGraphicsScene *m_scene = nullptr;
    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
    ButtonBase *m_btnClose = nullptr;
    ButtonBase *m_btnAccept = nullptr;
    ButtonBase *m_exposure_inc = nullptr;
    ButtonBase *m_exposure_dec = nullptr;
    QLabel *m_exposure_edit = nullptr;
    ButtonBase *m_exposure_label = nullptr;
    ButtonBase *m_saturation_inc = nullptr;
    ButtonBase *m_saturation_dec = nullptr;
    QLabel *m_saturation_edit = nullptr;
    ButtonBase *m_saturation_label = nullptr;
    C_v412uvc *m_v412 = nullptr;
    QThread *m_cameraInitRun = nullptr;
    bool m_readWhenInitDone = false;   // the page was opened while the start-up values were written
    LanguageManager m_languageManager;
};

#endif
