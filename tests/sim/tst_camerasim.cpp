// The simulated camera as the time-lapse reader meets it: one current JPEG in
// cameraPic, replaced whole, each picture unlike the one before.
#include "CameraSim.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestCameraSim : public QObject
{
    Q_OBJECT
private slots:
    void onePictureReplacedWhole();
};

void TestCameraSim::onePictureReplacedWhole()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    CameraSim camera;
    QString error;
    QVERIFY2(camera.start(root.path(), 20, &error), qPrintable(error));
    const QString path = CameraSim::picturePath(root.path());
    QFile first(path);
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray before = first.readAll();
    QTRY_VERIFY(camera.frames() >= 3);
    QFile later(path);
    QVERIFY(later.open(QIODevice::ReadOnly));
    const QByteArray after = later.readAll();
    QVERIFY(after != before);
    // The reader finds one JPEG, a whole picture; the picture in the making
    // carries no JPEG suffix.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"camera.jpg"});
    QImage picture;
    QVERIFY(picture.load(path));
    QCOMPARE(picture.size(), QSize(320, 240));
}

QTEST_MAIN(TestCameraSim)
#include "tst_camerasim.moc"
