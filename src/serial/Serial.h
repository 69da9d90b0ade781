#ifndef SERIAL_H
#define SERIAL_H

#include <string>
#include <termios.h>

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
    int recv(std::string &line);
    int tcflush();
    std::string errmsg() const { return std::string(); }

    // Drops the bytes received but not yet handed out as lines (a stale
    // second reply that came in the same read as the one returned), so the
    // next receive starts clean. Returns how many bytes were dropped.
    unsigned discardPending();

    bool isOpen() const { return m_fd >= 0; }

private:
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
    char *m_buf;
    unsigned m_bufsize;
    unsigned m_bufstart;
    unsigned m_bufend;
};

#endif
