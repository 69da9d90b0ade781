#ifndef SCANNERSIM_H
#define SCANNERSIM_H

#include <QString>

// A barcode scanner that presents itself as a keyboard on
// ROOT/dev/input/<name>: a FIFO that takes input_event records of this
// machine's layout (sizeof(input_event)). Its event-type mask, which a FIFO
// cannot answer by ioctl, sits in ROOT/sim/input/<name>.caps; the LED events
// the firmware sends land in ROOT/sim/input/<name>.leds.
class ScannerSim
{
public:
    // A keyboard's event types: EV_SYN, EV_KEY, EV_MSC, EV_LED, EV_REP.
    static unsigned keyboardTypes();

    static bool attach(const QString &root, const QString &name, unsigned eventTypes, QString *error);
    static bool detach(const QString &root, const QString &name);

    // Types text as a scanner does: each character pressed and released
    // (shift around upper-case letters), then Enter; a '\n' in the text is
    // an Enter of its own. Waits up to timeoutMs
    // for a reader to open the device.
    static bool type(const QString &root, const QString &name, const QString &text, int timeoutMs, QString *error);
};

#endif
