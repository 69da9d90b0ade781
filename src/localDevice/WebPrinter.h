#ifndef WEBPRINTER_H
#define WEBPRINTER_H

#include <QByteArray>
#include <QObject>
#include <QString>

// The answers of the local HTTP API: each command's JSON document, built from
// the status hub (and the door switches) before the command's action runs.
// A host program reads these to decide what to send next, so the keys and
// their types stay as host programs know them, odd ones ("filament_type "
// with its blank, "elaspedtime") included.
class WebPrinter : public QObject
{
    Q_OBJECT
public:
    static bool doCmdPrint(QString &fileName, QByteArray &answer);
    static bool doCmdCancel(QByteArray &answer);
    static bool doCmdPause(QByteArray &answer);
    static bool doCmdResume(QByteArray &answer);
    static bool doCmdGetPrinterInfo(QByteArray &answer);
    static bool doCmdGetPrinterStatus(QByteArray &answer);
    static bool doCmdGetJobStatus(QByteArray &answer);
    static bool doCmdNozzleHeat(QByteArray &answer);
    static bool doCmdPlateHeat(QByteArray &answer);
    static bool doCmdStopNozzleHeat(QByteArray &answer);
    static bool doCmdStopPlateHeat(QByteArray &answer);

    // One GPIO input (0 or 1) into *value: 0 on success, -17 when the line
    // is not exported, else the negated errno.
    static int printer_gpio_get_value(unsigned int gpio, unsigned int *value);

private:
    WebPrinter() = default;
};

#endif
