#ifndef EULA_PAGE_H
#define EULA_PAGE_H

#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class QTextEdit;

// The end-user licence agreement, shown once on a first start. Its text is
// a file of the program folder chosen by the country and the cloud setting;
// Accept ends the first start in the settings and tells the controller.
class EULA_Page : public SceneBase
{
    Q_OBJECT
public:
    EULA_Page();
    ~EULA_Page() override;

    QGraphicsScene *scene() const { return m_scene; }
    void isVisableBar(bool visible);
    QTextEdit *textField() const { return m_EULA_face; }
    ButtonBase *bntAccept() const { return m_btn_accept; }

    // The agreement file for the current settings; empty when none applies.
    static QString agreementFileName();
    // Fills a text field from a file of the program folder, one paragraph a
    // line; a file that cannot be read shows "file open failed.".
    static void loadProgramText(QTextEdit *field, const QString &fileName);

public slots:
    void textUp();
    void textDown();
    void nextClicked();

signals:
    void sigAcceptEULA();

private:
    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
    ButtonBase *m_btn_accept = nullptr;
    QLabel *m_label = nullptr;
    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_up = nullptr;
    ButtonBase *m_down = nullptr;
    QTextEdit *m_EULA_face = nullptr;
};

#endif
