#ifndef USB_H
#define USB_H

#include <pthread.h>

class UsbDevice;

// Line-oriented front end over the USB device's queues: command lines end in
// CR LF, replies are queued as they are, file data is read as raw bytes.
class Usb
{
public:
    Usb();
    ~Usb();

    int open();
    int write_cmd(const char *buf, int n);
    // The next line without its CR LF, NUL-terminated: its length, 0 when no
    // line is complete yet, -75 when it does not fit into size bytes, or the
    // negative error of the queue read.
    int read_cmd(char *line, int size);
    int read_data(char *buf, int n, int timeoutMs);
    // Bytes as the command endpoint delivers them (UsbDevice::deliver_cmd).
    int deliver_cmd(const char *buf, int n);

    // Makes a read_cmd waiting for the host return 0.
    void wake();
    // Every read_cmd and read_data from now on returns 0 at once, also one
    // that already waits: a loop that checks its own flag after each read
    // ends whatever moment the stop came.
    void stop();

    // Drops the file data that arrived before the last line read_cmd
    // returned; the bytes dropped.
    long long drop_data_before_last_line();
    // Drops all file data queued now.
    long long drop_data();

private:
    Usb(const Usb &) = delete;
    Usb &operator=(const Usb &) = delete;

    int findLineEnd() const;
    void discardToLineEnd();
    void skipEmptyLines();

    UsbDevice *m_usbdev = nullptr;
    char *m_buf = nullptr;
    unsigned m_bufsize = 4096;
    unsigned m_bufstart = 0;
    unsigned m_bufend = 0;
    bool m_discarding = false;            // the rest of an over-long line is still coming
    unsigned long long m_taken = 0;       // bytes ever read from the command queue
    unsigned long long m_lastLineStamp = 0;
    pthread_mutex_t m_buf_mutex;
};

#endif
