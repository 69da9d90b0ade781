#ifndef USBHOST_H
#define USBHOST_H

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// A host computer on the simulated printer's USB device port. It plugs into
// the gadget stand-in's host socket, enumerates the printer as a PC would
// (device, configuration and string descriptors, SET_CONFIGURATION), and then
// runs a script: command lines go out on the command endpoint (OUT 1) with CR
// LF, replies are collected from the reply endpoint (IN 1) and written out
// exactly as received, files go out on the data endpoint (OUT 3).
//
// Script lines:
//   anything else          a command line, sent with CR LF; its reply is printed
//   raw TEXT               TEXT with C escapes (\r \n \0 \\ \xHH), sent as is
//   data FILE              the bytes of FILE on the data endpoint
//   upload FILE [NAME]     "~M28 size 0:/user/NAME", the file, then "~M29"
//   stream FILE [NAME]     the same without waiting for the answer to M28
//   read                   sends nothing; prints the next reply (one an earlier
//                          host did not stay for)
//   control RT REQ VALUE INDEX LENGTH   a control request (hex); prints the
//                          bytes answered in hex, or STALL
//   descriptors            prints the descriptors the printer shows
//   attach [full|high], detach, sleep MS, # comment
class UsbHost
{
public:
    UsbHost();
    ~UsbHost();

    bool connectTo(const QString &socketPath, int timeoutMs, QString *error);
    bool attach(int speed, int timeoutMs, QString *error);
    bool detach();
    bool enumerate(QString *error);

    // 0 and the data, -EPIPE for a stall, other negative errors.
    int control(int type, int request, int value, int index, int length, QByteArray *data);
    // Sends on an OUT endpoint; bytes taken or a negative error.
    qint64 bulkOut(int address, const QByteArray &data);
    // Collects reply bytes until they end with "ok\r\n" or none came for quietMs.
    QByteArray readReply(int quietMs);

    // Runs script lines, writing what the printer answers to out. False when
    // a transfer failed.
    bool runLine(const QString &line, QIODevice *out);

    void setSpeed(int speed) { m_speed = speed; }
    void setQuietMs(int ms) { m_quietMs = ms; }

private:
    int waitFor(char op, int timeoutMs, QByteArray *data, int *address = nullptr);
    bool pollIn(int timeoutMs);

    int m_fd = -1;
    int m_speed = 3;
    int m_quietMs = 500;
    QByteArray m_in;        // bytes from the reply endpoint not handed out yet
    QString m_error;
};

#endif
