#ifndef GALLERY_H
#define GALLERY_H

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

#include "classBase/InitialClasses/LocaleEnums.h"

class QByteArray;
class QGraphicsScene;
class QGraphicsView;
class QWidget;

// Renders pages and widgets to PNG files the way the panel shows them: a
// page's scene goes through a real rotated panel view and the picture is
// turned back upright, so what lands in the file is what a user sees.
class Gallery
{
public:
    explicit Gallery(const QString &outDir);
    // Hands every page to look at instead of writing pictures: the layout
    // check walks the same pages in the same states the gallery shoots.
    using PageVisitor = std::function<void(const QString &name, QGraphicsScene *scene)>;
    explicit Gallery(PageVisitor visitor);

    // A whole page: its scene on a panel view (854 x 480 upright).
    void shootScene(const QString &name, QGraphicsScene *scene);
    // The same, while a finger rests on the scene point (pressed looks).
    void shootScenePressed(const QString &name, QGraphicsScene *scene, const QPointF &finger);
    // A rotated view that exists already (the status bar's own view).
    void shootRotatedView(const QString &name, QGraphicsView *view, const QSize &panelSize);
    void shootImage(const QString &name, const QImage &image, const QString &caption = QString());

    // Upright picture of a scene on a panel view.
    static QImage renderScene(QGraphicsScene *scene, const QPointF *finger = nullptr);

    // True while pages are handed to a visitor rather than shot.
    bool isVisiting() const { return bool(m_visitor); }
    void fail(const QString &why);
    int failures() const { return m_failures.size(); }
    QStringList failureList() const { return m_failures; }
    // index.html with every shot, in the order taken.
    bool writeIndex() const;

private:
    void shootScreen(const QString &name, QGraphicsScene *scene);

    QString m_outDir;
    PageVisitor m_visitor;
    QStringList m_shots;
    QStringList m_captions;
    QStringList m_failures;
};

// The languages a shooter shows its pages in: all of them for the gallery; for
// a visitor, which holds one language for every shooter, only the first, so a
// page is built once a language.
template <typename T>
QList<T> shotLanguages(const Gallery &gallery, const QList<T> &all)
{
    return gallery.isVisiting() && !all.isEmpty() ? all.mid(0, 1) : all;
}

// Every page set registers one shooter; see main.cpp.
// The firmware's language for the shots that follow: its setting and its texts.
void setLanguage(LanguageManager language);
// While one is held, every setLanguage takes it instead (the layout check runs
// the shooters once per language); LANGUAGE_END lets them choose again.
void holdLanguage(LanguageManager language);
LanguageManager widestHomeLanguage();
// A file at a device path of the simulated printer, its folder made first.
bool writeDeviceFile(const QString &devicePath, const QByteArray &bytes);

void shootPictures(Gallery &gallery);
void shootWidgetKit(Gallery &gallery);
void shootDialogs(Gallery &gallery);
void shootKeyboard(Gallery &gallery);
void shootStatusBar(Gallery &gallery);
void shootHomePages(Gallery &gallery);
void shootUpdateTools(Gallery &gallery);
void shootNetUpdate(Gallery &gallery);
void shootWidestLanguages(Gallery &gallery);
void shootSettingsPages(Gallery &gallery);
void shootPrintPages(Gallery &gallery);
void shootPrintingPage(Gallery &gallery);
void shootSettingsService(Gallery &gallery);
void shootBuildSource(Gallery &gallery);
void shootNetworkPages(Gallery &gallery);
void shootWifiPages(Gallery &gallery);
void shootPreparePage(Gallery &gallery);
void shootCloudPages(Gallery &gallery);
void shootFilamentPages(Gallery &gallery);
void shootNetworkEntryPages(Gallery &gallery);
void shootToolPages(Gallery &gallery);
void shootCalibratePages(Gallery &gallery);
void shootFilamentTypePages(Gallery &gallery);
void shootLevelPreheatPages(Gallery &gallery);
void shootUpdateOffers(Gallery &gallery);
void shootQueuePages(Gallery &gallery);
void shootAboutCamera(Gallery &gallery);

#endif
