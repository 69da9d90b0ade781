#ifndef FILAMENTPAGE_H
#define FILAMENTPAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class QGraphicsScene;
class SerialObject;

// Stand-in for FilamentPage: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the tool pages.
class FilamentPage : public SceneBase
{
    Q_OBJECT
public:
    FilamentPage();
    ~FilamentPage() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setSerialCtl(SerialObject *serial);
    void setIsDetectRfid(bool detected);
    void setExtruderTemp(int temp);
    void isFirstStartPrinter(bool firstStart);
    void setWhereNeedFilament(int where);
    void noFilament(bool none);

signals:
    void back();                           // the wizard finished or was left
    void backToHome();
    void sig_filamentCompleteNotMove();    // its last head move ended
    void sig_filamentStartReadCard();      // its done step: read the new spool's tag

public slots:
    void slo_toPage0();
    void slo_toPage2();
    void getTemperature(int nozzle, int plate, int chamber);

private:
    QGraphicsScene *m_scene = nullptr;
    SerialObject *m_serialObj = nullptr;
};

#endif
