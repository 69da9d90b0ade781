#include "usbDevice/Usb.h"

#include "usbDevice/UsbDevice.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

Usb::Usb()
{
    m_buf = static_cast<char *>(malloc(m_bufsize));
    if (!m_buf)
        throw std::runtime_error("No memory");
    m_usbdev = new UsbDevice("/dev/gadget", "musb-hdrc");
    pthread_mutex_init(&m_buf_mutex, nullptr);
}

Usb::~Usb()
{
    free(m_buf);
    delete m_usbdev;
    pthread_mutex_destroy(&m_buf_mutex);
}

int Usb::open()
{
    return m_usbdev->openDevice();
}

int Usb::write_cmd(const char *buf, int n)
{
    return m_usbdev->write_cmd(buf, n);
}

int Usb::deliver_cmd(const char *buf, int n)
{
    return m_usbdev->deliver_cmd(buf, n);
}

int Usb::read_data(char *buf, int n, int timeoutMs)
{
    return m_usbdev->read_data(buf, n, timeoutMs);
}

void Usb::wake()
{
    m_usbdev->wake_cmd();
}

void Usb::stop()
{
    m_usbdev->stop_reads();
}

long long Usb::drop_data_before_last_line()
{
    pthread_mutex_lock(&m_buf_mutex);
    const unsigned long long stamp = m_lastLineStamp;
    pthread_mutex_unlock(&m_buf_mutex);
    return stamp ? m_usbdev->drop_data_before(stamp) : 0;
}

long long Usb::drop_data()
{
    return m_usbdev->drop_data();
}

// After a full buffer without a line end was dropped, the rest of that line
// is no command either: everything up to its CR LF goes too.
void Usb::discardToLineEnd()
{
    for (unsigned i = m_bufstart + 1; i < m_bufend; ++i) {
        if (m_buf[i] == '\n' && m_buf[i - 1] == '\r') {
            m_bufstart = i + 1;
            if (m_bufstart < m_bufend && m_buf[m_bufstart] == '\0')
                ++m_bufstart;
            if (m_bufstart >= m_bufend)
                m_bufstart = m_bufend = 0;
            m_discarding = false;
            return;
        }
    }
    const bool keepCr = m_bufend > m_bufstart && m_buf[m_bufend - 1] == '\r';
    m_bufstart = m_bufend = 0;
    if (keepCr)
        m_buf[m_bufend++] = '\r';
}

// Empty lines (a CR LF, maybe with the NUL some hosts put after a line) at
// the front are no command: dropped. Left there, the next command was read
// with them in front ("\r\n\0~M105") and refused.
void Usb::skipEmptyLines()
{
    while (m_bufend - m_bufstart >= 2 && m_buf[m_bufstart] == '\r' && m_buf[m_bufstart + 1] == '\n') {
        m_bufstart += 2;
        if (m_bufstart < m_bufend && m_buf[m_bufstart] == '\0')
            ++m_bufstart;
    }
    if (m_bufstart >= m_bufend)
        m_bufstart = m_bufend = 0;
}

// Position of the LF that ends the first unread line, or -1. Only CR LF ends a
// line, and a CR that is the first unread byte does not count.
int Usb::findLineEnd() const
{
    for (unsigned i = m_bufstart + 1; i < m_bufend; ++i)
        if (m_buf[i] == '\n' && m_buf[i - 1] == '\r' && i - 1 != m_bufstart)
            return int(i);
    return -1;
}

int Usb::read_cmd(char *line, int size)
{
    pthread_mutex_lock(&m_buf_mutex);
    if (m_discarding)
        discardToLineEnd();
    if (!m_discarding)
        skipEmptyLines();
    int lf = m_discarding ? -1 : findLineEnd();
    if (lf < 0) {
        // Room after the unread bytes: move them to the front first.
        if (m_bufstart > 0) {
            memmove(m_buf, m_buf + m_bufstart, m_bufend - m_bufstart);
            m_bufend -= m_bufstart;
            m_bufstart = 0;
        }
        if (m_bufend == m_bufsize) {
            // A full buffer without a line end is no command: drop it, but keep
            // a last CR whose LF may still come.
            printf("Usb::getline: %u bytes without a line end dropped\n", m_bufsize);
            const bool keepCr = m_buf[m_bufsize - 1] == '\r';
            m_bufend = 0;
            if (keepCr)
                m_buf[m_bufend++] = '\r';
            m_discarding = true;
        }
        const int r = m_usbdev->read_cmd(m_buf + m_bufend, int(m_bufsize - m_bufend), 0);
        if (r < 0) {
            printf("Usb::getline: read failed: %d\n", r);
            pthread_mutex_unlock(&m_buf_mutex);
            return r;
        }
        if (r == 0) {
            pthread_mutex_unlock(&m_buf_mutex);
            return 0;
        }
        m_bufend += unsigned(r);
        m_taken += unsigned(r);
        if (m_discarding)
            discardToLineEnd();
        if (!m_discarding)
            skipEmptyLines();
        lf = m_discarding ? -1 : findLineEnd();
        if (lf < 0) {
            pthread_mutex_unlock(&m_buf_mutex);
            return 0;
        }
    }
    const int len = lf - int(m_bufstart) - 1;
    if (len + 1 > size) {
        pthread_mutex_unlock(&m_buf_mutex);
        return -EOVERFLOW;
    }
    memcpy(line, m_buf + m_bufstart, size_t(len));
    line[len] = '\0';
    // Where the line's LF stands among all bytes ever read, for the arrival
    // order against file data.
    m_lastLineStamp = m_usbdev->cmd_stamp(m_taken - (m_bufend - unsigned(lf)));
    m_bufstart = unsigned(lf) + 1;
    if (m_bufstart < m_bufend && m_buf[m_bufstart] == '\0')
        ++m_bufstart;
    if (m_bufstart >= m_bufend)
        m_bufstart = m_bufend = 0;
    pthread_mutex_unlock(&m_buf_mutex);
    return len;
}
