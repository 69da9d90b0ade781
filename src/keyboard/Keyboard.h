#ifndef KEYBOARD_H
#define KEYBOARD_H

#include <QObject>
#include <QString>

#include <map>

#include <linux/input.h>
#include <pthread.h>

typedef std::map<signed char, char> keymap_t;

// Reads key presses from one evdev input device on a thread of its own and
// reports each press of a digit or letter key (upper case) as one character,
// the Enter that ends a scan, and presses of other keys. Used to take a
// serial number typed by a barcode scanner.
//
// Under a device root the device is a FIFO the simulated printer writes
// input_event records into; a FIFO answers no ioctl and takes no LED
// events, so there the event-type mask is read from
// ROOT/sim/input/<name>.caps (a number such as 0x120003) and the LED events
// are appended to ROOT/sim/input/<name>.leds.
class Keyboard : public QObject
{
    Q_OBJECT
public:
    Keyboard(const char *dev, QObject *parent = nullptr);
    ~Keyboard() override;

    // 1 when a reader runs (already or now); 0 when the thread cannot be
    // made; -errno when the device cannot be read or opened or its LEDs
    // cannot be switched off; -22 when it reports no key events.
    int start();
    // Ends the reader and closes the device. Returns 0.
    int stop();

    // The key-code reader: bytes of the device as its reads hand them over.
    // Whole input_event records are taken from them in order (a FIFO may
    // hand one over in pieces) and each key press is reported as below.
    void takeBytes(const char *bytes, size_t n);

signals:
    void inputEvent(char key);
    // Enter (main or keypad): a scanner's end of one scan.
    void lineEnd();
    // A press of any other key that is not a modifier: a scan holding it
    // does not read as the label.
    void otherKey();
    // The reader stopped on its own (the device went away or failed); not
    // sent for stop().
    void readerEnded();

private:
    void init_keymap();
    static bool isModifier(int code);
    static void *inputEventMonitor(void *arg);
    void emitInputEvent(char key);

    bool simulatedDevice() const;
    unsigned eventTypes();
    int writeLed(const struct input_event &event);

    QString m_dev;
    int m_fd;
    struct input_event m_event;
    size_t m_have = 0;   // bytes of m_event received so far
    keymap_t m_keymap;
    pthread_t m_monitor;
    int m_wake[2];   // stop() wakes the reader through this pipe
};

#endif
