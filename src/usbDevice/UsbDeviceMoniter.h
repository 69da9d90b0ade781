#ifndef USBDEVICEMONITER_H
#define USBDEVICEMONITER_H

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class SerialObject;
class Usb;

// The printer's side of the USB host protocol: reads "~G.."/"~M.." command
// lines from the USB command endpoint, answers on the reply endpoint, passes
// some commands to the motion controller, reports status from the status hub,
// stores uploaded jobs in the folder of received jobs and asks for them to be
// printed. Runs its loop on a thread of its own.
class UsbDeviceMoniter : public QObject
{
    Q_OBJECT
public:
    explicit UsbDeviceMoniter(SerialObject *serialObj);
    ~UsbDeviceMoniter() override;

    // Ends run() at its next pass; the program itself never does.
    void stop();

    // The host command interpreter's reading of one command line:
    // "~G<n> args" or "~M<n> args" (blanks before the "~" aside). False for
    // anything else; code -1 when the number does not fit an int.
    static bool parseCommand(const QString &text, QString *letter, int *code, QString *args);

public slots:
    void run();

signals:
    void sig_fileSendOver(QString source, QString folder, QString fileName);
    void sig_printPause();
    void sig_printContinue();
    void sig_printAbort();

private:
    void handle(Usb &usb, const QString &line, const QString &letter, int code, const QString &args);
    void reply(Usb &usb, const QString &text);
    void sendBuffCode(const QString &code);
    void upload(Usb &usb, const QString &args);
    QString identityReport() const;
    QString statusReport() const;

    QString g_filepath;
    QString g_filename;
    qint64 g_filesize = 0;
    SerialObject *m_serialObj = nullptr;
    QString m_usbDevice_connect;
    bool m_lastUploadFailed = false;   // M29 then reports the failure

    std::atomic<bool> m_stop{false};
    QMutex m_usbMutex;                 // guards m_usb for stop()
    Usb *m_usb = nullptr;
};

#endif
