#ifndef CAMERASIM_H
#define CAMERASIM_H

#include <QObject>
#include <QString>

class QTimer;

// The printer's USB camera as the firmware meets it: its capture keeps one
// current picture in the data partition's cameraPic folder, replaced about
// once a second. A picture is written beside the folder's JPEGs under a name
// the firmware does not take (no "jpg" suffix) and then renamed over the
// current one, so a reader always finds a whole picture, never a half one.
// Each picture differs from the last (a bar that grows with the frame count
// and the count itself in blocks), so time-lapse frames can be told apart.
class CameraSim : public QObject
{
    Q_OBJECT
public:
    explicit CameraSim(QObject *parent = nullptr);
    ~CameraSim() override;

    // Starts writing ROOT/tmp/mnt/dev/mmcblk0p3/cameraPic/camera.jpg now and
    // then every intervalMs.
    bool start(const QString &root, int intervalMs, QString *error);
    void stop();

    int frames() const { return m_frames; }
    static QString picturePath(const QString &root);

private:
    bool writeFrame(QString *error);

    QTimer *m_timer = nullptr;
    QString m_path;
    int m_frames = 0;
};

#endif
