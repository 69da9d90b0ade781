#ifndef CONTROLLERSIM_H
#define CONTROLLERSIM_H

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The motion-controller board on a pty: takes "~" + command + "\r\n" and
// answers each request with one reply line. Every line received goes to a
// log with its time.
class ControllerSim : public QObject
{
    Q_OBJECT
public:
    explicit ControllerSim(QObject *parent = nullptr);
    ~ControllerSim() override;

    // Opens the pty and links it at linkPath (the root's /dev/ttyO1);
    // logPath receives every line.
    bool start(const QString &linkPath, const QString &logPath, QString *error);
    void stop();

    QString slavePath() const { return m_slavePath; }

    // The reply the board gives to one command (without "\r\n").
    QByteArray replyFor(const QByteArray &command);

private slots:
    void onReadable();

private:
    double wordValue(const QByteArray &command, char letter, bool *found) const;

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QString m_linkPath;
    QSocketNotifier *m_notifier = nullptr;
    QFile m_log;
    QByteArray m_pending;

    // machine state
    double m_nozzle = 25, m_nozzleTarget = 0;
    double m_plate = 25, m_plateTarget = 0;
    double m_chamber = 25;
    double m_x = 0, m_y = 0, m_z = 0, m_e = 0;
    bool m_relative = false;
};

#endif
