#ifndef SERIAL_H
#define SERIAL_H

#include <atomic>
#include <string>
#include <termios.h>

// The reply splitter: the controller's bytes, as reads hand them over, cut
// into lines at the line end (suffix). Holds at most `capacity` bytes: when
// a read finds the buffer full, the bytes of the lines already taken make
// room first, and a buffer full of one line without its end is dropped with
// the rest of that line up to its end (a controller that never ends a line
// cannot take the program's memory, and no piece of it passes for a reply).
class ReplySplitter
{
public:
    ReplySplitter(const std::string &suffix, unsigned capacity);
    ReplySplitter(const ReplySplitter &) = delete;
    ReplySplitter &operator=(const ReplySplitter &) = delete;
    ~ReplySplitter();

    // Where the next read puts its bytes, and how many fit (never 0).
    char *space(unsigned *room);
    // n bytes were read into space().
    void added(unsigned n);
    // The oldest complete line without its end; false when none is complete.
    bool take(std::string &line);
    // Drops what was received and not taken; the bytes dropped.
    unsigned discard();
    // What was received and not taken.
    std::string pending() const;
    // Bytes dropped as a line too long for the buffer.
    unsigned long long overflowed() const { return m_overflowed; }

private:
    std::string m_suffix;
    char *m_buf;
    unsigned m_capacity;
    unsigned m_start = 0;
    unsigned m_end = 0;
    unsigned long long m_overflowed = 0;
    bool m_skipping = false;   // the rest of a dropped line is still coming
};

// A line-oriented serial port: every request goes out as prompt + command +
// suffix, and incoming bytes are assembled into lines ending with the same
// suffix. It knows nothing of G-codes or locking: its one owner, the
// controller link, serialises every use.
class Serial
{
public:
    Serial(const std::string &dev, const std::string &prompt, const std::string &suffix);
    ~Serial();
    Serial(const Serial &) = delete;
    Serial &operator=(const Serial &) = delete;

    int open();
    int reopen();
    int close();
    int send(const std::string &command);
    // The longest command one request carries; a longer one is refused
    // (-EINVAL) without touching the port.
    size_t maxCommandSize() const;
    int recv(std::string &line);
    // A receive that gives up when no line came within windowMs of device
    // time (shortened by the time scale, never below floorMs), and ends
    // between two reads, with -ECANCELED, once `cancel` is set. A read waits
    // at most one second, so a cancel is seen within about a second.
    int recv(std::string &line, int windowMs, int floorMs, const std::atomic<bool> *cancel,
             const std::atomic<bool> *cancel2 = nullptr);
    int tcflush();
    std::string errmsg() const { return std::string(); }

    // Drops the bytes received but not yet handed out as lines (a stale
    // second reply that came in the same read as the one returned), so the
    // next receive starts clean. Returns how many bytes were dropped.
    unsigned discardPending();

    bool isOpen() const { return m_fd >= 0; }

private:
    // passLimit >= 0: give up after that many reads; otherwise after windowMs.
    int receive(std::string &line, int passLimit, int windowMs, const std::atomic<bool> *cancel,
                const std::atomic<bool> *cancel2);
    int open(const char *path, int flags);
    int close(int fd);
    ssize_t read(int fd, void *buf, size_t count);
    ssize_t write(int fd, const void *buf, size_t count);

    int m_fd;
    std::string m_dev;
    std::string m_prompt;
    std::string m_suffix;
    struct termios m_oldterm;
    struct termios m_term;
    ReplySplitter m_replies;
};

#endif
