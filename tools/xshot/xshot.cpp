// Takes a picture of a real X server's whole screen, as a person looking at
// the panel would see it:
//
//   xshot OUT.png            (the screen of $DISPLAY)
//
// It always talks to the X server (the xcb platform), whatever
// QT_QPA_PLATFORM says, so it sees what the server shows, not what an
// offscreen render would.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: xshot OUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "xshot: no screen\n");
        return 1;
    }
    const QImage shot = screen->grabWindow(0).toImage();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "xshot: cannot take or write the picture\n");
        return 1;
    }
    return 0;
}
