#ifndef DISPLAYRFID_H
#define DISPLAYRFID_H

#include "classBase/SceneBase/SceneBase.h"
#include "CReadRfidInfo/rfid_Message_List.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WarnSticksTip;

// The service editor of the spool-tag record: the controller's current record
// on four pages of labelled rows, changed with a keypad drawn on the page and
// written to the tag from the last page. The page never touches the reader
// itself: it hands the edited record to the controller and stays locked until
// the controller reports how the write ended, so a second write can never be
// asked for while one runs.
class DisplayRfid : public SceneBase
{
    Q_OBJECT
public:
    static constexpr int RowCount = 6;
    static constexpr int KeyCount = 14;
    static constexpr int PageCount = 4;

    DisplayRfid();
    ~DisplayRfid() override;

    QGraphicsScene *scene() const { return m_scene; }
    void setRfidList(rfid_Message_List *record);
    rfid_Message_List *writeRfidInfo();
    void writeIsSuccess(bool success);
    // The result box's message of the last write ("write success !" or
    // "write fail !"), empty before the first.
    QString resultMessage() const { return m_resultMessage; }
    int pageNumber() const { return m_pageNumber; }
    bool isLocked() const { return m_locked; }

public slots:
    void slot_clickBtnCode();
    void sendSigAccept();
    void sendSigBack();
    void sendSigHome();
    void slot_warnAccept();

signals:
    void sig_accept();      // write the edited record to the tag
    void sig_back();
    void sig_home();

private:
    void buildRows();
    void buildKeypad();
    void buildButtons();
    void buildBoxes();
    void showPage(int page);
    void storePage();
    void moveFocus(int row);
    void setLocked(bool locked);
    bool isReadOnlyRow(int row) const;
    bool isShownRow(int row) const;
    void logRecord() const;

    QGraphicsScene *m_scene = nullptr;
    rfid_Message_List m_dispaly_rfid_info;
    QGroupBox *m_box1 = nullptr;
    QLabel *m_label[RowCount] = {};
    QLineEdit *m_edit[RowCount] = {};
    QGroupBox *m_box2 = nullptr;
    QPushButton *m_btn_number[KeyCount] = {};
    static const QString keyCode[KeyCount];
    int m_pageNumber = 1;
    int m_nowFocus = 1;
    bool m_locked = false;
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_bnt_home = nullptr;
    ButtonBase *m_bnt_accept = nullptr;
    WarnSticksTip *m_waitForCheck = nullptr;
    WarnSticksTip *m_warnTip = nullptr;
    QString m_resultMessage;
};

#endif
