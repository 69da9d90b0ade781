#ifndef DISPLAYRFID_H
#define DISPLAYRFID_H

#include "classBase/SceneBase/SceneBase.h"
#include "CReadRfidInfo/rfid_Message_List.h"

#include <QString>

class QGraphicsScene;

// Stand-in for DisplayRfid: the controller builds, wires and shows it; the page's
// own content and behaviour come with the rest of the settings pages.
class DisplayRfid : public SceneBase
{
    Q_OBJECT
public:
    DisplayRfid();
    ~DisplayRfid() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setRfidList(rfid_Message_List *record);
    rfid_Message_List *writeRfidInfo();
    void writeIsSuccess(bool success);
    // The result box's message of the last write ("write success !" or
    // "write fail !"), empty before the first.
    QString resultMessage() const { return m_resultMessage; }

signals:
    void sig_accept();      // write the edited record to the tag
    void sig_back();
    void sig_home();

private:
    QGraphicsScene *m_scene = nullptr;
    rfid_Message_List m_record;
    QString m_resultMessage;
};

#endif
