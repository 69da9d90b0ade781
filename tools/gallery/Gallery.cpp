#include "Gallery.h"

#include "classBase/InitialClasses/PickSettingsConf.h"
#include "classBase/TextLanguages/TextLanguages.h"
#include "classBase/ViewBase/ViewBase.h"
#include "device/DeviceRoot.h"
#include "classBase/InitialClasses/SetFontType.h"
#include "classBase/TextLanguages/Capitals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QWindow>
#include <QTextStream>
#include <QTransform>

namespace {

// The panel is 480 x 854 as mounted; every view turns the scene by 270 degrees
// and is otherwise left as Qt makes it, as the program's views are.
const QSize kPanel(480, 854);
// Bound for a window to come up on the X server and for the screen shot.
constexpr int kExposeWaitMs = 10000;

QImage upright(const QImage &portrait)
{
    return portrait.transformed(QTransform().rotate(90));
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &pos)
{
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

}  // namespace

Gallery::Gallery(const QString &outDir) : m_outDir(outDir)
{
    QDir().mkpath(outDir);
}

Gallery::Gallery(PageVisitor visitor) : m_visitor(std::move(visitor)) {}

QImage Gallery::renderScene(QGraphicsScene *scene, const QPointF *finger)
{
    ViewBase view(scene);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.rotate(270);
    view.resize(kPanel);
    view.show();
    settle();
    QPoint at;
    if (finger) {
        at = view.mapFromScene(*finger);
        sendMouse(view.viewport(), QEvent::MouseButtonPress, at);
        settle();
    }
    const QImage image = upright(view.grab().toImage());
    if (finger) {
        sendMouse(view.viewport(), QEvent::MouseButtonRelease, at);
        settle();
    }
    view.hide();
    return image;
}

void Gallery::shootScene(const QString &name, QGraphicsScene *scene)
{
    if (m_visitor) {
        m_visitor(name, scene);
        return;
    }
    shootImage(name, renderScene(scene));
    const QString match = qEnvironmentVariable("QV61_XSHOT_MATCH");
    if (!match.isEmpty() && QRegularExpression(match).match(name).hasMatch())
        shootScreen(name, scene);
}

// On an X server (QT_QPA_PLATFORM=xcb, DISPLAY of a 480 x 854 screen), the
// shots named by QV61_XSHOT_MATCH are also shown on the screen as the panel
// shows them and taken from it by QV61_XSHOT (tools/xshot), turned upright
// into QV61_XSHOT_DIR: what the X server drew, not what Qt renders offscreen.
void Gallery::shootScreen(const QString &name, QGraphicsScene *scene)
{
    const QString program = qEnvironmentVariable("QV61_XSHOT");
    const QString dir = qEnvironmentVariable("QV61_XSHOT_DIR");
    if (program.isEmpty() || dir.isEmpty())
        return;
    ViewBase view(scene);
    view.setWindowFlags(Qt::FramelessWindowHint);
    view.setFrameShape(QFrame::NoFrame);
    view.rotate(270);
    view.setGeometry(QRect(QPoint(0, 0), kPanel));
    view.show();
    QElapsedTimer waited;
    waited.start();
    while (!(view.windowHandle() && view.windowHandle()->isExposed()) && waited.elapsed() < kExposeWaitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    view.viewport()->repaint();
    QApplication::processEvents();
    QApplication::sync();
    const QString file = QDir(dir).filePath(name + QStringLiteral(".png"));
    QProcess shot;
    shot.start(program, {file});
    if (!shot.waitForFinished(kExposeWaitMs) || shot.exitCode() != 0) {
        fail(name + QStringLiteral(": xshot failed: ") + QString::fromLocal8Bit(shot.readAllStandardError()));
        return;
    }
    const QImage portrait(file);
    if (portrait.isNull() || !upright(portrait).save(file))
        fail(name + QStringLiteral(": cannot turn the screen shot upright"));
}

void Gallery::shootScenePressed(const QString &name, QGraphicsScene *scene, const QPointF &finger)
{
    if (m_visitor)
        return;   // a pressed look moves no caption out of its key
    shootImage(name, renderScene(scene, &finger), QStringLiteral("finger on (%1, %2)").arg(finger.x()).arg(finger.y()));
}

void Gallery::shootRotatedView(const QString &name, QGraphicsView *view, const QSize &panelSize)
{
    if (m_visitor) {
        m_visitor(name, view->scene());
        return;
    }
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(panelSize);
    view->show();
    settle();
    shootImage(name, upright(view->grab().toImage()));
    view->hide();
}

void Gallery::shootImage(const QString &name, const QImage &image, const QString &caption)
{
    if (m_visitor)
        return;
    if (image.isNull() || image.width() < 2 || image.height() < 2) {
        fail(name + QStringLiteral(": nothing rendered"));
        return;
    }
    const QString file = name + QStringLiteral(".png");
    if (!image.save(QDir(m_outDir).filePath(file))) {
        fail(name + QStringLiteral(": cannot write ") + file);
        return;
    }
    m_shots << file;
    m_captions << caption;
}

void Gallery::fail(const QString &why)
{
    m_failures << why;
}

bool Gallery::writeIndex() const
{
    if (m_visitor)
        return true;
    QFile f(QDir(m_outDir).filePath(QStringLiteral("index.html")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream s(&f);
    s << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>QV61 gallery</title>\n"
         "<style>body{background:#333;color:#eee;font-family:sans-serif}figure{display:inline-block;margin:8px}"
         "img{border:1px solid #777}</style></head><body>\n<h1>QV61 panel gallery</h1>\n";
    for (int i = 0; i < m_shots.size(); ++i) {
        const QString name = m_shots.at(i).chopped(4);
        s << "<figure><img src=\"" << m_shots.at(i) << "\"><figcaption>" << name;
        if (!m_captions.at(i).isEmpty())
            s << " &mdash; " << m_captions.at(i).toHtmlEscaped();
        s << "</figcaption></figure>\n";
    }
    s << "</body></html>\n";
    return true;
}

namespace {
LanguageManager g_heldLanguage = LANGUAGE_END;
}

void holdLanguage(LanguageManager language)
{
    g_heldLanguage = language;
    if (language != LANGUAGE_END)
        setLanguage(language);
}

void setLanguage(LanguageManager language)
{
    if (g_heldLanguage != LANGUAGE_END)
        language = g_heldLanguage;
    // Each write of the settings syncs the disks: none where nothing changes.
    if (PickSettingsConf().languageFirmware() != language)
        PickSettingsConf().changeLanguage(language);
    g_loadLanguage(language);
}

bool writeDeviceFile(const QString &devicePath, const QByteArray &bytes)
{
    const QString host = DeviceRoot::path(devicePath);
    QDir().mkpath(QFileInfo(host).path());
    QFile f(host);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The language whose home-screen captions (the keys of the home page and the
// tools menu) run widest in the keys' font; pages shot in English and in one
// more language take this one.
LanguageManager widestHomeLanguage()
{
    QFont font(SetFontType().getArquitectaLight());
    font.setPointSize(17);
    const QFontMetricsF fm(font);
    LanguageManager widest = ENGLISH;
    qreal best = 0;
    for (int l = 0; l < LANGUAGE_END; ++l) {
        if (l == CHINESE)
            continue;
        g_loadLanguage(LanguageManager(l));
        qreal w = 0;
        for (TextQStringManage t : {H_TOOL, T_FILAMENT, T_LEVEL, T_CALIBRATE, T_SETTINGS, T_NETWORK})
            w = qMax(w, fm.horizontalAdvance(Capitals::of(g_TextManager[t])));
        if (w > best) {
            best = w;
            widest = LanguageManager(l);
        }
    }
    // The texts of the language being shot, not of the last one measured.
    setLanguage(ENGLISH);
    return widest;
}
