/*
 * Declares a page that owns one scene and scrolls a read-only text in it. Users show scene(), call
 * intoLicensePage before each showing and wait for sig_licensePageAccept.
 */
#ifndef LICENSE_PAGE_H
#define LICENSE_PAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>

class ButtonBase;
class QGraphicsScene;
class QGroupBox;
class QTextEdit;

// The open-source licence text, reached from the about page; its Accept
// button returns there. Built once, read once.
class License_Page : public SceneBase
{
    Q_OBJECT
public:
    License_Page();
    ~License_Page() override;

    QGraphicsScene *scene() const { return m_scene; }
    void isVisableBar(bool visible);
    void intoLicensePage();
    QTextEdit *textField() const { return m_license_face; }
    ButtonBase *bntAccept() const { return m_btn_accept; }

public slots:
    void textUp();
    void textDown();
    void nextClicked();

signals:
    void sig_licensePageAccept();

private:
    QGroupBox *m_box = nullptr;
    QGroupBox *m_box1 = nullptr;
    ButtonBase *m_btn_accept = nullptr;
    ButtonBase *m_label = nullptr;
    LanguageManager m_languageManager = ENGLISH;
    // Owns the widgets and buttons added to it, so pointers from textField and bntAccept are
    // borrowed and end with the page.
    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_up = nullptr;
    ButtonBase *m_down = nullptr;
    QTextEdit *m_license_face = nullptr;
};

#endif
