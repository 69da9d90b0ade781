// The pictures the kit shows are all there, at the sizes the panel needs,
// and none is blank; the picture widget and the progress ring draw them.
#include "DeviceRootFixture.h"

#include "classBase/PicShow/PicShow.h"
#include "classBase/PicShow/myAroundBar.h"

#include <QDirIterator>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Compares each pixel with the top left one, so a picture filled with one colour counts as blank,
// not only a transparent one. A null image has no pixels to differ and would also come out as
// blank, which is why noneBlank() checks isNull() first.
bool isBlank(const QImage &image)
{
    // One common format with alpha, so two pixels that differ only in transparency also count as
    // different.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != img.pixel(0, 0))
                return false;
    return true;
}

}  // namespace

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void named_data();
    void named();
    void noneBlank();
    void picShowPlain();
    void picShowZoomWaitsForPaint();
    void picShowRoundPhoto();
    void ringSpan_data();
    void ringSpan();
    void ringDrawsFromTwelveClockwise();
    void ringReportsEveryPress();

private:
    // Created once in initTestCase() and held while all the tests run.
    DeviceRootFixture *m_root = nullptr;
};

void TestPictures::initTestCase()
{
    m_root = new DeviceRootFixture();
    // A failure here makes QtTest skip the test functions, so none of them runs without a valid
    // device root.
    QVERIFY(m_root->isValid());
}

// Each row gives a resource path and the size it must have. A default QSize() is -1 x -1 and so
// invalid, which named() takes as "any size".
void TestPictures::named_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // Sizes the layouts fix: the keyboard's panels and the dialog band, the
    // status bar's 60 x 60 icons and its 436 x 32 background.
    QTest::newRow("bg01") << ":/img/bg01.png" << QSize(700, 370);
    QTest::newRow("bg02") << ":/img/bg02.png" << QSize(700, 110);
    QTest::newRow("bg03") << ":/img/bg03.png" << QSize(700, 70);
    for (const char *n : {"cold", "warm", "hot", "connected_1", "connected_2", "connected_3", "eth0Connected", "Polar3D",
                          "Tolvan", "sparkSmall", "wornning", "DownLoad"})
        QTest::newRow(n) << QStringLiteral(":/img/StatuMoniter/%1.png").arg(QLatin1String(n)) << QSize(60, 60);
    QTest::newRow("background") << ":/img/StatuMoniter/background.png" << QSize(436, 32);
    // The rest: present, any size.
    for (const char *n : {"WarnningPage/iconOk.png", "WarnningPage/iconTip.png", "WarnningPage/iconWarning.png",
                          "WarnningPage/iconError.png", "WarnningPage/iconAsk.png", "WarnningPage/iconClose.bmp",
                          "WarnningPage/iconClose.png", "WifiPage/bntBack.bmp", "WifiPage/bntHome.bmp",
                          "WifiPage/next1.bmp", "WifiPage/front1.bmp", "WifiPage/delete.bmp", "keyBoard/cap.png",
                          "keyBoard/cap_h.png", "keyBoard/kongge.png", "keyBoard/previous.png",
                          "keyBoard/previous_d.png", "keyBoard/next.png", "keyBoard/next_d.png", "keyBoard/back.png",
                          "keyBoard/delete.png"})
        QTest::newRow(n) << QStringLiteral(":/img/") + QLatin1String(n) << QSize();
    for (int d = 0; d < 10; ++d)
        QTest::newRow(qPrintable(QStringLiteral("num%1").arg(d))) << QStringLiteral(":/img/WifiPage/num%1.bmp").arg(d)
                                                                  << QSize();
}

// Loading goes through QPixmap, so a file that exists but can't be decoded fails just like a
// missing one.
void TestPictures::named()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QPixmap pix(path);
    QVERIFY2(!pix.isNull(), qPrintable(path));
    if (size.isValid())
        QCOMPARE(pix.size(), size);
}

// Walks the resource tree itself instead of a list, so a picture added later is checked without a
// new row.
void TestPictures::noneBlank()
{
    int count = 0;
    QDirIterator it(QStringLiteral(":/img"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QVERIFY2(!isBlank(image), qPrintable(path + QStringLiteral(" is blank")));
        ++count;
    }
    // The floor matches the rows of named_data(): 3 backgrounds, 12 icons, the status bar
    // background, 21 others and 10 digits make 47. Without it an empty tree would pass, because
    // the loop would never run.
    QVERIFY(count >= 47);
}

// The zoom is a divisor and is set before changePix(), which then sizes the widget at once: 200 x
// 100 with zoom 2 gives 100 x 50. The sample in the middle shows that the picture is really drawn
// at that size.
void TestPictures::picShowPlain()
{
    QPixmap pix(200, 100);
    pix.fill(Qt::red);
    PicShow show(pix);
    show.setPixZoom(2);
    show.changePix(pix);
    QCOMPARE(show.width(), 100.0);
    QCOMPARE(show.height(), 50.0);
    QCOMPARE(show.size(), QSize(100, 50));
    const QImage shot = show.grab().toImage();
    QCOMPARE(shot.size(), QSize(100, 50));
    QCOMPARE(QColor(shot.pixel(50, 25)), QColor(Qt::red));
}

// Zoom set after changePix() leaves the size alone until the next paint. 200 x 100 with zoom 4
// becomes 50 x 25 only once grab() has painted the widget.
void TestPictures::picShowZoomWaitsForPaint()
{
    QPixmap pix(200, 100);
    pix.fill(Qt::blue);
    PicShow show(pix);
    show.changePix(pix);
    QCOMPARE(show.size(), QSize(200, 100));
    show.setPixZoom(4);
    QCOMPARE(show.size(), QSize(200, 100));  // not yet
    show.grab();
    QCOMPARE(show.size(), QSize(50, 25));
}

// The 30 x 40 picture is centred in 56 x 56: (56 - 30) / 2 = 13 and (56 - 40) / 2 = 8. It covers x
// 13 to 42, so the samples at x 9 and x 45 fall beside it, on the disc.
void TestPictures::picShowRoundPhoto()
{
    QPixmap pix(30, 40);
    pix.fill(Qt::red);
    PicShow photo(1, pix);
    const QImage shot = photo.grab().toImage();
    QCOMPARE(photo.size(), QSize(56, 56));
    // The picture's top left corner at (13, 8), inside a white disc.
    QCOMPARE(QColor(shot.pixel(20, 20)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(14, 9)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(9, 28)), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(45, 28)), QColor(Qt::white));
}

// Spans are in sixteenths of a degree, as QPainter::drawArc takes them, and negative means
// clockwise. A full turn is 360 * 16 = 5760, so 7.5 of 30 gives -1440 and 100 of 300 gives -1920.
// Values above the maximum stop at a full turn, and a maximum of 0 gives 0 rather than a division
// by zero.
void TestPictures::ringSpan_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("max");
    QTest::addColumn<int>("span");
    QTest::newRow("nothing") << 0.0f << 30.0f << 0;
    QTest::newRow("a quarter") << 7.5f << 30.0f << -1440;
    QTest::newRow("a full turn") << 30.0f << 30.0f << -5760;
    QTest::newRow("beyond the maximum") << 45.0f << 30.0f << -5760;
    QTest::newRow("temperature") << 100.0f << 300.0f << -1920;
    QTest::newRow("no maximum") << 10.0f << 0.0f << 0;
}

void TestPictures::ringSpan()
{
    QFETCH(float, value);
    QFETCH(float, max);
    QFETCH(int, span);
    myAroundBar ring(170, 170);
    ring.setMax(max);
    ring.setValue(value);
    QCOMPARE(ring.spanAngle(), span);
}

// A ring of 100 in a widget of 110 leaves 5 pixels on each side, so its line passes near x or y =
// 5 and 105, around the centre (55, 55).
void TestPictures::ringDrawsFromTwelveClockwise()
{
    myAroundBar ring(100, 100);
    ring.resize(110, 110);
    ring.setAroundColor(Qt::red);
    ring.setMax(4);
    ring.setCirclePenSize(3);
    ring.setProgressPenSize(6);
    // Grabs the widget anew on each call, so it sees the latest setValue(). The loose limits
    // accept pixels that smoothing has blended a little.
    const auto redAt = [&](int x, int y) {
        const QColor c(ring.grab().toImage().pixel(x, y));
        return c.red() > 200 && c.green() < 80;
    };
    ring.setValue(0);
    QVERIFY(!redAt(55, 5));
    ring.setValue(1);  // a quarter: from 12 to 3 o'clock
    QVERIFY(redAt(60, 5));
    QVERIFY(redAt(105, 50));
    QVERIFY(!redAt(55, 105));
    QVERIFY(!redAt(5, 55));
    ring.setValue(4);
    QVERIFY(redAt(55, 105));
    QVERIFY(redAt(5, 55));
}

// The second click, at (10, 170), lies about 113 pixels from the centre and so outside the ring's
// circle. It must still be reported: the whole widget takes the press, not only the ring.
void TestPictures::ringReportsEveryPress()
{
    myAroundBar ring(170, 170);
    ring.resize(180, 180);
    ring.setValue(0);
    QSignalSpy clicked(&ring, &myAroundBar::sig_clickWidget);
    QTest::mouseClick(&ring, Qt::LeftButton, Qt::NoModifier, QPoint(90, 90));
    QTest::mouseClick(&ring, Qt::LeftButton, Qt::NoModifier, QPoint(10, 170));
    QCOMPARE(clicked.count(), 2);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
