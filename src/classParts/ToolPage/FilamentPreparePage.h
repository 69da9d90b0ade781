#ifndef FILAMENTPREPAREPAGE_H
#define FILAMENTPREPAREPAGE_H

#include "classBase/InitialClasses/LocaleEnums.h"
#include "classBase/SceneBase/SceneBase.h"

#include <QString>
#include <QStringList>

class ButtonBase;
class QGraphicsScene;

// The filament menu behind the tools menu's filament button: change the
// filament (the wizard) or view and edit the spool's print values. It only
// relays its buttons; the controller decides what each one opens.
class FilamentPreparePage : public SceneBase
{
    Q_OBJECT
public:
    FilamentPreparePage();
    ~FilamentPreparePage() override;

    QGraphicsScene *scene() const { return m_scene; }
    // The captions as drawn: the change choice's, and the view choice's
    // lines from the top.
    QString changeCaption() const;
    QStringList viewCaption() const;

signals:
    void sig_btnFilamentChange();
    void sig_btnFilamentView();
    void sig_btnBack();

private slots:
    void slot_btnFilamentChangeReleased();
    void slot_btnFilamentViewReleased();

private:
    void baseInit();
    void buttonInit();
    void connectInit();
    void flushButton(ButtonBase *button, const QStringList &lines);
    static QStringList captionOf(const ButtonBase *button);

    QGraphicsScene *m_scene = nullptr;
    ButtonBase *m_bnt_back = nullptr;
    ButtonBase *m_btn_changeFilament = nullptr;
    ButtonBase *m_btn_filamentView = nullptr;
    LanguageManager m_languageManager = ENGLISH;
};

#endif
