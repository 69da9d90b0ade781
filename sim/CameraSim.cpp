#include "CameraSim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

}  // namespace

CameraSim::CameraSim(QObject *parent) : QObject(parent) {}

CameraSim::~CameraSim()
{
    stop();
}

QString CameraSim::picturePath(const QString &root)
{
    return root + QStringLiteral("/tmp/mnt/dev/mmcblk0p3/cameraPic/camera.jpg");
}

bool CameraSim::start(const QString &root, int intervalMs, QString *error)
{
    m_path = picturePath(root);
    if (!QDir().mkpath(QFileInfo(m_path).path())) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(QFileInfo(m_path).path());
        return false;
    }
    if (!writeFrame(error))
        return false;
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] {
        QString why;
        // A full disk or a removed folder costs this frame only; the next one tries again.
        if (!writeFrame(&why))
            std::fprintf(stderr, "camera: %s\n", qPrintable(why));
    });
    m_timer->start(qMax(1, intervalMs));
    return true;
}

void CameraSim::stop()
{
    if (m_timer)
        m_timer->stop();
}

bool CameraSim::writeFrame(QString *error)
{
    ++m_frames;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(0x59, 0x5a, 0x5c));
    // The bar grows across the picture and starts again: frames a second
    // apart look different.
    const int bar = (m_frames * 8) % kWidth;
    for (int y = 180; y < 210; ++y)
        for (int x = 0; x < bar; ++x)
            image.setPixel(x, y, qRgb(0x11, 0xa1, 0x9c));
    // The count in binary, a white block for each bit set.
    for (int bit = 0; bit < 16; ++bit)
        if (m_frames & (1 << bit))
            for (int y = 20; y < 40; ++y)
                for (int x = 10 + bit * 19; x < 10 + bit * 19 + 15; ++x)
                    image.setPixel(x, y, qRgb(255, 255, 255));
    const QString part = m_path + QStringLiteral(".part");
    if (!image.save(part, "JPG")) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(part);
        QFile::remove(part);
        return false;
    }
    // rename() replaces the current picture in one step.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(m_path).constData()) != 0) {
        if (error)
            *error = QStringLiteral("cannot replace %1").arg(m_path);
        QFile::remove(part);
        return false;
    }
    return true;
}
