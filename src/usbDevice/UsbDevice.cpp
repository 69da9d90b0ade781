/*
 * Runs the device side of a USB link through the kernel's gadget file system, with one thread on
 * endpoint 0 and three on the bulk endpoints. The constructor fills the descriptors, openDevice
 * hands them to the kernel and starts ep0_thread, and a SET_CONFIGURATION request starts the bulk
 * threads. Host bytes pass from out_endpoint_thread through a queue to read_cmd or read_data;
 * replies pass from write_cmd through a queue to source_thread. Logs beside the two incoming
 * queues tie byte positions to arrival times, so that file data older than a command can be
 * dropped.
 */
#include "usbDevice/UsbDevice.h"

#include "classBase/PickSNR/PickSNR.h"
#include "usbDevice/GadgetFs.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <endian.h>
#include <linux/usb/ch9.h>
#include <linux/usb/gadgetfs.h>
#include <sched.h>
#include <unistd.h>

// The serial number the host reads as string 3.
char serial[64] = "00000000050C";

namespace {

// Size of a queue buffer and of an endpoint read: 4096 bytes are 64 full-speed or 8 high-speed
// bulk packets, so a read buffer ends on a packet boundary at either speed.
const int kBufSize = 4096;
// An add that stores bytes leaves one mark, so a log remembers at most the last 4096 such adds.
const size_t kMaxMarks = 4096;
// 200 ms: the furthest a command's stamp is set back from the return of its read.
const unsigned long long kArrivalMarginNs = 200ULL * 1000 * 1000;

// The monotonic clock does not jump when the time of day is set, so stamps taken by different
// threads can be compared. They mean nothing as calendar time.
unsigned long long monotonic_ns()
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (unsigned long long)t.tv_sec * 1000000000ULL + (unsigned long long)t.tv_nsec;
}

// These descriptors are shared by all UsbDevice objects and hold their 16-bit fields in
// little-endian order, as they go over the wire. init_config must have filled them before
// openDevice or endpoint_config copies them.
struct usb_device_descriptor device_desc;
struct usb_config_descriptor config_desc;
struct usb_interface_descriptor source_sink_interface;
struct usb_endpoint_descriptor full_speed_eps[4];
struct usb_endpoint_descriptor high_speed_eps[4];

// Table order: replies (IN 1), commands (OUT 1), file data (OUT 3), status (IN 3).
enum { EP_SOURCE = 0, EP_SINK = 1, EP_DATA = 2, EP_STATUS = 3 };

struct usb_string {
    unsigned char id;
    const char *s;
};

// The ids here must match the i... fields set in init_config. Entry 3 points at the serial array
// itself, so a number the constructor writes there later is what the host gets. The null pointer
// in the last entry ends the search in get_string_from_table.
const struct usb_string strings[] = {
    {1, "KERNO"},
    {2, "KERNO Tolvan 3D Printer"},
    {3, serial},
    {4, "The Configuration"},
    {5, "Source/Sink"},
    {0, nullptr},
};

struct usb_gadget_strings {
    unsigned short language;
    const struct usb_string *strings;
};

// 0x0409 is US English, the one language offered; handle_control stalls a request for a string in
// another.
const struct usb_gadget_strings string_table = {0x0409, strings};

// Clearing the whole structure first leaves the fields beyond the 7 bytes sent at zero. The
// address carries the direction in its top bit: USB_DIR_IN | 1 gives 0x81, while OUT 1 is plain
// 0x01, so both can share the number 1.
void fill_endpoint(struct usb_endpoint_descriptor *d, unsigned char address, unsigned char attributes,
                   unsigned short packet, unsigned char interval)
{
    memset(d, 0, sizeof *d);
    d->bLength = USB_DT_ENDPOINT_SIZE;
    d->bDescriptorType = USB_DT_ENDPOINT;
    d->bEndpointAddress = address;
    d->bmAttributes = attributes;
    d->wMaxPacketSize = htole16(packet);
    d->bInterval = interval;
}

// Running this again for a second UsbDevice writes the same values, so nothing changes for the
// first one.
void init_config()
{
    memset(&device_desc, 0, sizeof device_desc);
    device_desc.bLength = USB_DT_DEVICE_SIZE;
    device_desc.bDescriptorType = USB_DT_DEVICE;
    device_desc.bcdUSB = htole16(0x0200);
    device_desc.bDeviceClass = USB_CLASS_VENDOR_SPEC;
    device_desc.bDeviceSubClass = 0;
    device_desc.bDeviceProtocol = 0;
    device_desc.bMaxPacketSize0 = 0;   // the gadget file system puts in endpoint 0's size
    device_desc.idVendor = htole16(0x1209);
    device_desc.idProduct = htole16(0x0001);
    device_desc.bcdDevice = htole16(0x0002);
    device_desc.iManufacturer = 1;
    device_desc.iProduct = 2;
    device_desc.iSerialNumber = 3;
    device_desc.bNumConfigurations = 1;

    memset(&config_desc, 0, sizeof config_desc);
    config_desc.bLength = USB_DT_CONFIG_SIZE;
    config_desc.bDescriptorType = USB_DT_CONFIG;
    // One interface with four endpoints: bNumEndpoints below and the loop in build_config must
    // agree, or the host would misread the configuration.
    config_desc.bNumInterfaces = 1;
    config_desc.bConfigurationValue = 1;
    config_desc.iConfiguration = 4;
    config_desc.bmAttributes = USB_CONFIG_ATT_ONE | USB_CONFIG_ATT_SELFPOWER;
    // The unit is 2 mA at these speeds, so 1 declares a draw of 2 mA from the bus; the device is
    // marked as self-powered.
    config_desc.bMaxPower = 1;

    memset(&source_sink_interface, 0, sizeof source_sink_interface);
    source_sink_interface.bLength = USB_DT_INTERFACE_SIZE;
    source_sink_interface.bDescriptorType = USB_DT_INTERFACE;
    source_sink_interface.bInterfaceNumber = 0;
    source_sink_interface.bAlternateSetting = 0;
    source_sink_interface.bNumEndpoints = 4;
    source_sink_interface.bInterfaceClass = USB_CLASS_VENDOR_SPEC;
    source_sink_interface.iInterface = 5;

    // Bulk packets are 64 bytes at full speed and 512 at high speed. Both tables must list the
    // endpoints in the order of the EP_ values, since endpoint_config takes the same index from
    // each.
    fill_endpoint(&full_speed_eps[EP_SOURCE], USB_DIR_IN | 1, USB_ENDPOINT_XFER_BULK, 64, 0);
    fill_endpoint(&full_speed_eps[EP_SINK], USB_DIR_OUT | 1, USB_ENDPOINT_XFER_BULK, 64, 0);
    fill_endpoint(&full_speed_eps[EP_DATA], USB_DIR_OUT | 3, USB_ENDPOINT_XFER_BULK, 64, 0);
    // The interval counts differently at the two speeds: 8 means 8 ms at full speed, while 6 at
    // high speed means 2^(6-1) = 32 microframes of 125 us, which is 4 ms.
    fill_endpoint(&full_speed_eps[EP_STATUS], USB_DIR_IN | 3, USB_ENDPOINT_XFER_INT, 8, 8);
    fill_endpoint(&high_speed_eps[EP_SOURCE], USB_DIR_IN | 1, USB_ENDPOINT_XFER_BULK, 512, 0);
    fill_endpoint(&high_speed_eps[EP_SINK], USB_DIR_OUT | 1, USB_ENDPOINT_XFER_BULK, 512, 1);
    fill_endpoint(&high_speed_eps[EP_DATA], USB_DIR_OUT | 3, USB_ENDPOINT_XFER_BULK, 512, 1);
    fill_endpoint(&high_speed_eps[EP_STATUS], USB_DIR_IN | 3, USB_ENDPOINT_XFER_INT, 8, 6);
}

// Configuration descriptor, interface, then the first 7 bytes of each endpoint.
int build_config(char *cp, const struct usb_endpoint_descriptor *eps)
{
    char *const start = cp;
    struct usb_config_descriptor *c = reinterpret_cast<struct usb_config_descriptor *>(cp);
    memcpy(cp, &config_desc, USB_DT_CONFIG_SIZE);
    cp += USB_DT_CONFIG_SIZE;
    memcpy(cp, &source_sink_interface, USB_DT_INTERFACE_SIZE);
    cp += USB_DT_INTERFACE_SIZE;
    for (int i = 0; i < 4; ++i) {
        // The kernel structure is longer than the 7 bytes of a standard endpoint descriptor, so
        // sizeof here would push stray bytes between the descriptors and spoil the total length.
        memcpy(cp, &eps[i], USB_DT_ENDPOINT_SIZE);
        cp += USB_DT_ENDPOINT_SIZE;
    }
    // The total is known only now, so it is patched into the copy through c: 9 + 9 + 4 * 7 = 46
    // bytes. openDevice sizes its buffer by this 46, which must change with the number of
    // endpoints.
    c->wTotalLength = htole16(uint16_t(cp - start));
    return int(cp - start);
}

// UTF-8 to UTF-16LE; one-, two- and three-byte sequences only. Returns the
// number of 16-bit characters, or -1 for malformed input.
int utf8_to_unicode(const char *s, unsigned char *out, int maxChars)
{
    int count = 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
    // Text longer than maxChars is cut there without an error. The limit counts 16-bit characters,
    // so out needs 2 * maxChars bytes.
    while (*p && count < maxChars) {
        unsigned c = *p++;
        if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0) {
                // The terminating NUL fails this test too, so a sequence cut short by the end of
                // the string returns -1 and the pointer never passes the NUL.
                if ((p[0] & 0xC0) != 0x80)
                    return -1;
                // For example C3 A9 gives (3 << 6) | 0x29 = 0xE9, stored below as E9 00.
                c = ((c & 0x1F) << 6) | (p[0] & 0x3F);
                p += 1;
            } else if ((c & 0xF0) == 0xE0) {
                // The second check runs only when the first byte was a continuation byte, so p[1]
                // is not read beyond the NUL.
                if ((p[0] & 0xC0) != 0x80 || (p[1] & 0xC0) != 0x80)
                    return -1;
                c = ((c & 0x0F) << 12) | ((p[0] & 0x3F) << 6) | (p[1] & 0x3F);
                p += 2;
                // D800 to DFFF are halves of UTF-16 surrogate pairs and no characters of their
                // own, so their encodings count as malformed.
                if (c >= 0xD800 && c <= 0xDFFF)
                    return -1;
            } else {
                return -1;
            }
        }
        out[2 * count] = uint8_t(c & 0xFF);
        out[2 * count + 1] = uint8_t(c >> 8);
        ++count;
    }
    return count;
}

// The string descriptor for id into buf (at least 256 bytes); its length or -22.
int get_string_from_table(const struct usb_gadget_strings *table, int id, unsigned char *buf)
{
    // String 0 is not text but the list of languages: a two-byte header and one language code, 4
    // bytes in all.
    if (id == 0) {
        buf[0] = 4;
        buf[1] = USB_DT_STRING;
        buf[2] = uint8_t(table->language & 0xFF);
        buf[3] = uint8_t(table->language >> 8);
        return 4;
    }
    const struct usb_string *s = table->strings;
    for (; s->s; ++s)
        if (s->id == id)
            break;
    // The loop stopped at the end mark, so no string has this id; the caller turns the error into
    // a stall.
    if (!s->s)
        return -EINVAL;
    memset(buf + 2, 0, 2 * 126);
    // 126 characters are the most whose descriptor length, (126 + 1) * 2 = 254, still fits the
    // single length byte.
    const int len = utf8_to_unicode(s->s, buf + 2, 126);
    if (len < 0)
        return -EINVAL;
    // The length covers the two header bytes as well: "KERNO" has 5 characters and gives (5 + 1) *
    // 2 = 12.
    buf[0] = uint8_t((len + 1) * 2);
    buf[1] = USB_DT_STRING;
    return buf[0];
}

const char *device_speed_text(int speed)
{
    switch (speed) {
    case USB_SPEED_LOW: return "low speed";
    case USB_SPEED_FULL: return "full speed";
    case USB_SPEED_HIGH: return "high speed";
    default: return "UNKNOWN speed";
    }
}

// Ends the program on SIGINT or SIGQUIT. Only async-signal-safe calls here.
void signal_handler(int, siginfo_t *, void *)
{
    // _exit runs no destructors and no exit handlers, so closeDevice is not called on this way
    // out; the kernel closes the files.
    _exit(0);
}

// The buffer comes from malloc without a constructor, so data_buf_t must stay a plain structure,
// and free_queue gives it back with free. The bytes in use are those from start to end, and total
// is their number.
data_buf_t *alloc_data_buf()
{
    data_buf_t *b = static_cast<data_buf_t *>(malloc(sizeof(data_buf_t)));
    if (!b)
        return nullptr;
    b->start = b->end = b->total = 0;
    b->bufsize = kBufSize;
    return b;
}

}  // namespace

// The thread bodies and queue helpers; a friend of UsbDevice.
struct UsbDeviceThreads {
    // Keeps a drained buffer for take_data_buf to use again instead of freeing it. Callers hold
    // the mutex of a data queue, so the order is queue mutex first, then m_empty_mutex; taking
    // them the other way round could deadlock.
    static void release_data_buf(UsbDevice *dev, data_buf_t *b)
    {
        pthread_mutex_lock(&dev->m_empty_mutex);
        dev->m_empty_queue.push_back(b);
        pthread_mutex_unlock(&dev->m_empty_mutex);
    }

    // Reuses a kept buffer if there is one and allocates otherwise; null means out of memory. The
    // lock covers only the list, as a buffer taken off it belongs to the caller alone.
    static data_buf_t *take_data_buf(UsbDevice *dev)
    {
        data_buf_t *b = nullptr;
        pthread_mutex_lock(&dev->m_empty_mutex);
        if (!dev->m_empty_queue.empty()) {
            b = dev->m_empty_queue.front();
            dev->m_empty_queue.pop_front();
        }
        pthread_mutex_unlock(&dev->m_empty_mutex);
        if (b) {
            // release_data_buf leaves the old positions in place, so they are reset here before
            // the buffer is used again.
            b->start = b->end = b->total = 0;
            b->bufsize = kBufSize;
            return b;
        }
        b = alloc_data_buf();
        if (!b)
            fprintf(stderr, "alloc_data_buf: no memory\n");
        return b;
    }

    // Appends n bytes under the queue's mutex and wakes one reader; returns how many were stored,
    // which is fewer than n only when memory ran out. A log gets the new end position with the
    // stamp. Bytes of one call stay together even if two threads add to the same queue, as
    // sink_thread and deliver_cmd may.
    static int add_to_queue(UsbDevice *dev, io_queue_t *q, pthread_mutex_t *mutex, sem_t *sem,
                            const char *buf, int n, arrival_log_t *log = nullptr, unsigned long long stamp = 0)
    {
        int stored = 0;
        pthread_mutex_lock(mutex);
        if (!q->empty() && n > 0) {
            data_buf_t *last = q->back();
            // Only the space behind end counts; bytes already read at the front are not reclaimed.
            // With end at 4000 and n = 200, 96 bytes go here and the other 104 into a new buffer.
            const int room = last->bufsize - last->end;
            const int chunk = room < n ? room : n;
            if (chunk > 0) {
                memcpy(last->buf + last->end, buf, size_t(chunk));
                last->end += chunk;
                last->total += chunk;
                stored += chunk;
            }
        }
        while (stored < n) {
            data_buf_t *b = take_data_buf(dev);
            if (!b)
                break;
            const int chunk = (n - stored) < b->bufsize ? (n - stored) : b->bufsize;
            memcpy(b->buf, buf + stored, size_t(chunk));
            b->end = chunk;
            b->total = chunk;
            q->push_back(b);
            stored += chunk;
        }
        // A mark holds the position just past the bytes added, counted from the first byte ever
        // logged, not a position in the queue. Adds of 10 and 15 bytes leave marks at 10 and 25.
        // Marks must be made under the queue's mutex, so that they stay in the order of the bytes.
        if (log && stored > 0) {
            log->added += unsigned(stored);
            log->marks.emplace_back(log->added, stamp);
            while (log->marks.size() > kMaxMarks)   // nobody asked for them: long gone
                log->marks.pop_front();
        }
        pthread_mutex_unlock(mutex);
        // One post for each call, not for each byte or buffer; get_from_queue posts again when it
        // leaves bytes behind.
        sem_post(sem);
        return stored;
    }

    // Waits for the semaphore, then takes up to n bytes in one go without waiting for more. A
    // timeout below 1 ms means wait without limit. Returns the bytes copied, 0 for a stop or a
    // wake-up with an empty queue, or a negative errno value, -ETIMEDOUT when the time ran out.
    static int get_from_queue(UsbDevice *dev, io_queue_t *q, pthread_mutex_t *mutex, sem_t *sem,
                              char *buf, int n, int timeoutMs, bool stoppable = false,
                              arrival_log_t *log = nullptr)
    {
        // The stop flag is set before the semaphore is posted: a reader that
        // misses the flag here is woken by the post and sees it below.
        if (stoppable && dev->m_readsStopped)
            return 0;
        if (timeoutMs < 1) {
            // A signal handler can interrupt the wait; that is no failure, so it starts again.
            while (sem_wait(sem) < 0)
                if (errno != EINTR)
                    return -errno;
        } else {
            // sem_timedwait takes an absolute time on the realtime clock, so an interrupted wait
            // resumes with the same deadline and does not grow longer.
            struct timespec deadline;
            clock_gettime(CLOCK_REALTIME, &deadline);
            deadline.tv_sec += timeoutMs / 1000;
            deadline.tv_nsec += long(timeoutMs % 1000) * 1000000L;
            // The nanoseconds must stay below one second or the call fails with EINVAL. With 1500
            // ms from 10.7 s the fields become 11 s and 1200000000 ns, and the carry makes them 12
            // s and 200000000 ns.
            if (deadline.tv_nsec >= 1000000000L) {
                deadline.tv_sec += 1;
                deadline.tv_nsec -= 1000000000L;
            }
            while (sem_timedwait(sem, &deadline) < 0)
                if (errno != EINTR)
                    return -errno;
        }
        if (stoppable && dev->m_readsStopped) {
            // Passes the wake-up on, so that a single post from stop_reads releases one waiting
            // reader after another.
            sem_post(sem);
            return 0;
        }
        pthread_mutex_lock(mutex);
        const int copied = take_bytes(dev, q, buf, n);
        // Moves along with the bytes under the same mutex, so that taken stays comparable with the
        // positions in the marks.
        if (log)
            log->taken += unsigned(copied);
        // A reader with a small n may leave bytes whose post is already used up; without this one
        // the next reader would sleep beside a filled queue. It can also leave the count too high,
        // which shows later as a read of 0 bytes.
        if (!q->empty())
            sem_post(sem);
        pthread_mutex_unlock(mutex);
        return copied;
    }

    // Up to n bytes from the front of q (into buf unless it is null); the
    // caller holds the queue's mutex.
    static int take_bytes(UsbDevice *dev, io_queue_t *q, char *buf, long long n)
    {
        long long copied = 0;
        while (copied < n && !q->empty()) {
            data_buf_t *b = q->front();
            // A request may span buffers: with n = 5000 and a full first buffer, 4096 bytes come
            // from it and 904 from the next.
            const int chunk = int(std::min<long long>(b->total, n - copied));
            if (buf)
                memcpy(buf + copied, b->buf + b->start, size_t(chunk));
            b->start += chunk;
            b->total -= chunk;
            copied += chunk;
            // Emptied buffers leave the queue at once, so a queue that is not empty has at least
            // one byte to give.
            if (b->total == 0) {
                q->pop_front();
                release_data_buf(dev, b);
            }
        }
        return int(copied);
    }

    // Takes no lock, so no other thread may be using the queue.
    static void free_queue(io_queue_t *q)
    {
        for (data_buf_t *b : *q)
            free(b);
        q->clear();
    }

    // The thread ids double as flags: an id equal to endpoint 0's means there is no such thread. A
    // thread whose loop has ended still counts as running until cancel_and_join has joined it.
    static bool running(UsbDevice *dev, pthread_t t) { return !pthread_equal(t, dev->m_ep0); }

    // Opens an endpoint file into *slot and writes its descriptors: tag 1,
    // full speed, high speed. The file is in *slot from the moment it is
    // open, so a thread cancelled while the descriptors are written leaves it
    // to stop_io to close: left open, the kernel would refuse the next
    // connection's open of it (EBUSY) and the port would stay dead.
    static int endpoint_config(UsbDevice *dev, const std::string &name, int index, int *slot)
    {
        const std::string path = dev->m_dir + "/" + name;
        int old;
        // open is a cancellation point. With cancellation on, the thread could end after the file
        // was opened but before its number reached *slot, and nobody could close it.
        pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &old);
        const int fd = GadgetFs::open(path.c_str());
        // Saved at once, because the call that restores the cancel state comes before the error is
        // examined.
        const int openError = errno;
        *slot = fd;
        pthread_setcancelstate(old, nullptr);
        if (fd < 0) {
            const int e = openError;
            fprintf(stderr, "s open %s error %d (%s)\n", name.c_str(), e, strerror(e));
            return -e;
        }
        // 4 + 2 * 7 = 18 bytes. Both speeds are given in one write, and the kernel picks the
        // descriptor that fits the connection.
        char buf[4 + 2 * USB_DT_ENDPOINT_SIZE];
        const uint32_t tag = htole32(1);
        memcpy(buf, &tag, 4);
        memcpy(buf + 4, &full_speed_eps[index], USB_DT_ENDPOINT_SIZE);
        memcpy(buf + 4 + USB_DT_ENDPOINT_SIZE, &high_speed_eps[index], USB_DT_ENDPOINT_SIZE);
        const ssize_t status = GadgetFs::write(fd, buf, sizeof buf);
        if (status < 0) {
            const int e = errno;
            fprintf(stderr, "config %s error %d (%s)\n", name.c_str(), e, strerror(e));
            close_endpoint(slot);
            return -e;
        }
        // A partial write leaves the endpoint without a full set-up, so it is treated as an I/O
        // error and the file is closed.
        if (status != ssize_t(sizeof buf)) {
            fprintf(stderr, "config %s error %d (%s)\n", name.c_str(), EIO, strerror(EIO));
            close_endpoint(slot);
            return -EIO;
        }
        return fd;
    }

    // What every endpoint thread does when its loop ends. It may be cancelled
    // here (a stop must not wait on the endpoint): the file is then closed by
    // whoever joins it (stop_io). Only the close itself is not cut in half, so
    // the number is never closed twice.
    static void endpoint_close(int *fd, ssize_t status, int err, const char *what, bool reportUnclaimed)
    {
        // ESHUTDOWN is the normal end when the connection goes away and is not reported. The saved
        // err goes back into errno because perror reads it there.
        if (status < 0 && err != ESHUTDOWN) {
            errno = err;
            perror(what);
        }
        const int unclaimed = GadgetFs::ioctl(*fd, GADGETFS_FIFO_STATUS);
        if (reportUnclaimed)
            fprintf(stderr, "fd %d, unclaimed = %d\n", *fd, unclaimed);
        // Bytes left in the endpoint's FIFO are thrown away before the close.
        if (unclaimed > 0 && GadgetFs::ioctl(*fd, GADGETFS_FIFO_FLUSH) < 0)
            perror("fifo flush");
        close_endpoint(fd);
    }

    static void close_endpoint(int *fd)
    {
        int old;
        pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &old);
        // The slot is cleared before the close, so the number is given up exactly once, and
        // calling this for a slot that is already -1 does nothing.
        const int f = *fd;
        *fd = -1;
        if (f >= 0)
            GadgetFs::close(f);
        pthread_setcancelstate(old, nullptr);
    }

    // Sends queued replies to the host. It waits in get_from_queue without a time limit, and
    // stop_io ends it there by cancelling, since sem_wait is a cancellation point and no mutex is
    // held during the wait.
    static void *source_thread(void *param)
    {
        UsbDevice *dev = static_cast<UsbDevice *>(param);
        // A slot that already holds a file is used as it is; otherwise the thread opens and sets
        // up the endpoint itself.
        if (dev->m_source_fd < 0 && endpoint_config(dev, dev->m_epInName, EP_SOURCE, &dev->m_source_fd) < 0)
            return nullptr;
        char buf[kBufSize];
        ssize_t status = 0;
        int err = 0;
        for (;;) {
            pthread_testcancel();
            const int n = get_from_queue(dev, &dev->m_out_queue, &dev->m_out_mutex, &dev->m_out_sem, buf,
                                         kBufSize, 0);
            if (n <= 0)
                continue;   // the semaphore counts adds: a take can come back empty
            status = GadgetFs::write(dev->m_source_fd, buf, size_t(n));
            if (status <= 0) {
                err = errno;
                break;
            }
        }
        endpoint_close(&dev->m_source_fd, status, err, "write", true);
        return nullptr;
    }

    // Arrival stamps, in nanoseconds of the monotonic clock. File data is
    // stamped when its read returned. A command is stamped with the moment it
    // surely had not arrived yet: when its read was issued, or a margin before
    // that read returned (a woken thread may lag a little behind a file read
    // that completed just after it). Data stamped below a command's stamp came
    // before the command; data sent right behind a command never does.
    static void *out_endpoint_thread(UsbDevice *dev, const std::string &name, int index, int *fd,
                                     io_queue_t *q, pthread_mutex_t *mutex, sem_t *sem, arrival_log_t *log,
                                     bool stampBeforeRead)
    {
        if (*fd < 0 && endpoint_config(dev, name, index, fd) < 0)
            return nullptr;
        char buf[kBufSize];
        ssize_t status = 0;
        int err = 0;
        for (;;) {
            pthread_testcancel();
            const unsigned long long issued = monotonic_ns();
            status = GadgetFs::read(*fd, buf, sizeof buf);
            if (status <= 0) {
                err = errno;
                break;
            }
            const unsigned long long returned = monotonic_ns();
            unsigned long long stamp = returned;
            // Example: a read issued at 1000 ms that returns at 5000 ms gives 4800 ms; issued at
            // 4900 ms, it gives 4900 ms. The comparison with the margin keeps the unsigned
            // subtraction from wrapping in the first 200 ms of the clock.
            if (stampBeforeRead)
                stamp = std::max(issued, returned > kArrivalMarginNs ? returned - kArrivalMarginNs : 0);
            // Only the status bytes really read are queued, under one mark, so commands that came
            // in the same read share a stamp.
            add_to_queue(dev, q, mutex, sem, buf, int(status), log, stamp);
        }
        endpoint_close(fd, status, err, "read", false);
        return nullptr;
    }

    // Commands pass true for stampBeforeRead, which gives them the early stamp.
    static void *sink_thread(void *param)
    {
        UsbDevice *dev = static_cast<UsbDevice *>(param);
        return out_endpoint_thread(dev, dev->m_epOutName, EP_SINK, &dev->m_sink_fd, &dev->m_in_queue,
                                   &dev->m_in_mutex, &dev->m_in_sem, &dev->m_in_log, true);
    }

    // File data passes false and is stamped with the return of its read. Giving it the early stamp
    // as well would let data sent right behind a command look older than it.
    static void *data_thread(void *param)
    {
        UsbDevice *dev = static_cast<UsbDevice *>(param);
        return out_endpoint_thread(dev, dev->m_epDataName, EP_DATA, &dev->m_data_fd, &dev->m_data_queue,
                                   &dev->m_data_mutex, &dev->m_data_sem, &dev->m_data_log, false);
    }

    // Does nothing when no thread is running. The id goes back to endpoint 0's after the join, so
    // a second call does not join the same thread twice.
    static void cancel_and_join(UsbDevice *dev, pthread_t *t, const char *joinError)
    {
        if (!running(dev, *t))
            return;
        pthread_cancel(*t);
        const int e = pthread_join(*t, nullptr);
        if (e != 0) {
            errno = e;
            perror(joinError);
        }
        *t = dev->m_ep0;
    }

    // Starts the three bulk threads or none: when one cannot be created, those already started are
    // cancelled and joined and their ids reset. It runs in the endpoint 0 thread, and only while
    // running() is false for the source thread.
    static void start_io(UsbDevice *dev)
    {
        sigset_t all, old;
        sigfillset(&all);
        int e = pthread_sigmask(SIG_SETMASK, &all, &old);
        if (e != 0) {
            errno = e;
            perror("set thread signal mask");
            return;
        }
        // Threads made now inherit the full mask: signals stay with endpoint 0.
        e = pthread_create(&dev->m_source, nullptr, source_thread, dev);
        if (e != 0) {
            errno = e;
            perror("can't create source thread");
            dev->m_source = dev->m_ep0;
        } else {
            e = pthread_create(&dev->m_sink, nullptr, sink_thread, dev);
            if (e != 0) {
                errno = e;
                perror("can't create sink thread");
                dev->m_sink = dev->m_ep0;
                cancel_and_join(dev, &dev->m_source, "can't join source thread");
            } else {
                e = pthread_create(&dev->m_data, nullptr, data_thread, dev);
                if (e != 0) {
                    errno = e;
                    perror("can't create data thread");
                    dev->m_data = dev->m_ep0;
                    cancel_and_join(dev, &dev->m_source, "can't join source thread");
                    cancel_and_join(dev, &dev->m_sink, "can't join sink thread");
                }
            }
        }
        sched_yield();
        e = pthread_sigmask(SIG_SETMASK, &old, nullptr);
        // Going on with every signal blocked would leave this thread deaf to SIGINT and SIGQUIT,
        // so the program ends instead.
        if (e != 0) {
            errno = e;
            perror("restore sigmask");
            exit(-1);
        }
    }

    // The joins come before the closes, so no thread can still be using a file number when it is
    // given up. Either ep0_thread calls this or closeDevice does after joining that thread, so two
    // calls do not overlap.
    static void stop_io(UsbDevice *dev)
    {
        cancel_and_join(dev, &dev->m_source, "can't join source thread");
        cancel_and_join(dev, &dev->m_sink, "can't join sink thread");
        cancel_and_join(dev, &dev->m_data, "can't join data thread");
        // A thread cancelled inside a read leaves its file open: on the device
        // nothing ends a pending endpoint read at a disconnect. The file keeps
        // the set-up (and packet size) of the connection that is gone, so it is
        // closed here and the next configuration opens and sets it up anew.
        close_endpoint(&dev->m_source_fd);
        close_endpoint(&dev->m_sink_fd);
        close_endpoint(&dev->m_data_fd);
    }

    // A stall: a zero-length transfer against the request's direction, which
    // the gadget file system answers with EL2HLT.
    static void stall(int fd, const struct usb_ctrlrequest *setup)
    {
        char dummy = 0;
        ssize_t status;
        if (setup->bRequestType & USB_DIR_IN)
            status = GadgetFs::read(fd, &dummy, 0);
        else
            status = GadgetFs::write(fd, &dummy, 0);
        // Here the failing call is the wanted result: -1 with EL2HLT means the stall was sent, and
        // any other outcome is reported.
        if (status != -1)
            fprintf(stderr, "can't error ep0 for %02x.%02x\n", setup->bRequestType, setup->bRequest);
        else if (errno != EL2HLT)
            perror("ep0 error");
    }

    // Reading zero bytes from endpoint 0 completes a host-to-device request that carries no data.
    static void ack(int fd)
    {
        char dummy;
        if (GadgetFs::read(fd, &dummy, 0) < 0)
            perror("ack SET_CONFIGURATION");
    }

    // Clears halt and data toggle on the three bulk endpoints; -1 when one of
    // them could not be cleared (not open yet, or refused).
    static int clear_halts(UsbDevice *dev)
    {
        int result = 0;
        // Goes on after a failure, so that one endpoint that is not open does not keep the others
        // from being cleared.
        for (int epFd : {dev->m_source_fd, dev->m_sink_fd, dev->m_data_fd})
            if (GadgetFs::ioctl(epFd, GADGETFS_CLEAR_HALT) < 0)
                result = -1;
        return result;
    }

    // Answers one control request from the host. A case that has answered returns; one that finds
    // the request unsuitable breaks out of the switch and ends in the stall at the bottom. A new
    // case must keep to this, or the request would be answered twice or not at all.
    static void handle_control(UsbDevice *dev, int fd, const struct usb_ctrlrequest *setup)
    {
        const uint16_t value = le16toh(setup->wValue);
        const uint16_t index = le16toh(setup->wIndex);
        const uint16_t length = le16toh(setup->wLength);
        unsigned char buf[256];
        ssize_t status;

        switch (setup->bRequest) {
        case USB_REQ_GET_DESCRIPTOR:
            // Only strings are served here; the kernel answers for the device and configuration
            // descriptors from what openDevice wrote.
            if (setup->bRequestType != USB_DIR_IN || (value >> 8) != USB_DT_STRING)
                break;
            // String 0 is exempt from the language check, because the host reads it to learn which
            // languages there are.
            if ((value & 0xFF) != 0 && index != string_table.language)
                break;
            status = get_string_from_table(&string_table, value & 0xFF, buf);
            if (status < 0)
                break;
            // The host must not get more than it asked for: with a wLength of 2 it receives only
            // the header, whose first byte tells the full length.
            if (status > length)
                status = length;
            {
                const ssize_t written = GadgetFs::write(fd, buf, size_t(status));
                if (written < 0) {
                    // EIDRM means the host gave up on this request, or began another, before the
                    // reply was written.
                    if (errno == EIDRM)
                        fprintf(stderr, "string timeout\n");
                    else
                        perror("write string data");
                } else if (written != status) {
                    fprintf(stderr, "short string write, %d\n", int(written));
                }
            }
            return;
        case USB_REQ_SET_CONFIGURATION:
            if (setup->bRequestType != USB_DIR_OUT || value > 1)
                break;
            // The host starts every bulk endpoint at DATA0 again; an endpoint
            // whose toggle is left over would acknowledge and drop the next
            // packet. Endpoints set up now by fresh threads start at DATA0.
            if (!running(dev, dev->m_source))
                start_io(dev);
            else
                clear_halts(dev);
            ack(fd);
            return;
        case USB_REQ_GET_INTERFACE:
            if (setup->bRequestType != (USB_DIR_IN | USB_RECIP_INTERFACE) || index != 0 || length > 1)
                break;
            memset(buf, 0, sizeof buf);   // alternate setting 0
            {
                const ssize_t written = GadgetFs::write(fd, buf, length);
                if (written < 0) {
                    if (errno == EIDRM)
                        fprintf(stderr, "timeout\n");
                    else
                        perror("write data");
                } else if (written != length) {
                    fprintf(stderr, "short write, %d\n", int(written));
                }
            }
            return;
        case USB_REQ_SET_INTERFACE:
            if (setup->bRequestType != USB_RECIP_INTERFACE || index != 0 || value != 0)
                break;
            // Selecting the interface again also resets the data toggles. If an endpoint cannot be
            // cleared, the host gets a stall, not an acknowledgement.
            if (clear_halts(dev) < 0)
                break;
            ack(fd);
            return;
        default:
            break;
        }
        stall(fd, setup);
    }

    // The control loop: waits for events on endpoint 0, starts and stops the bulk threads as the
    // host configures or leaves, and ends on a read or poll error or when closeDevice cancels it.
    // It closes the endpoint 0 file itself only when the loop ends on an error; after a cancel
    // closeDevice does it.
    static void *ep0_thread(void *param)
    {
        UsbDevice *dev = static_cast<UsbDevice *>(param);
        const pthread_t self = pthread_self();
        // Set here as well as in openDevice, because this thread may run before pthread_create has
        // stored the id there, and running() depends on these fields.
        dev->m_ep0 = self;
        dev->m_source = self;
        dev->m_sink = self;
        dev->m_data = self;

        struct sigaction action;
        memset(&action, 0, sizeof action);
        action.sa_sigaction = signal_handler;
        action.sa_flags = SA_SIGINFO;
        sigfillset(&action.sa_mask);
        if (sigaction(SIGINT, &action, nullptr) < 0) {
            perror("SIGINT");
            return nullptr;
        }
        if (sigaction(SIGQUIT, &action, nullptr) < 0) {
            perror("SIGQUIT");
            return nullptr;
        }

        sigset_t all;
        sigfillset(&all);
        const int fd = dev->m_ep0_fd;
        struct usb_gadgetfs_event events[5];
        for (;;) {
            if (GadgetFs::pollIn(fd, &all) < 0) {
                perror("poll");
                break;
            }
            const ssize_t n = GadgetFs::read(fd, events, sizeof events);
            if (n < 0) {
                // Nothing to read after all: wait a second and poll again, as this does not end
                // the connection.
                if (errno == EAGAIN) {
                    sleep(1);
                    continue;
                }
                perror("ep0 read after poll");
                // The bulk threads are stopped before this one ends, since no later event could do
                // it. Cancellation is off meanwhile, so that the joins and closes run to their
                // end.
                if (dev->m_connected) {
                    int old;
                    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &old);
                    stop_io(dev);
                    pthread_setcancelstate(old, nullptr);
                }
                break;
            }
            // One read can deliver several events: an event takes 12 bytes, so 24 bytes are 2
            // events, and at most 5 fit the array.
            const int count = int(n / ssize_t(sizeof events[0]));
            for (int i = 0; i < count; ++i) {
                // Starting and stopping threads must not be cut in half.
                int old;
                pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &old);
                switch (events[i].type) {
                case GADGETFS_NOP:
                    break;
                case GADGETFS_CONNECT:
                    dev->m_connected = true;
                    fprintf(stderr, "CONNECT %s\n", device_speed_text(events[i].u.speed));
                    break;
                case GADGETFS_DISCONNECT:
                    dev->m_connected = false;
                    fprintf(stderr, "DISCONNECT\n");
                    // The queues are left alone, so commands and data that arrived before the
                    // disconnect can still be read.
                    stop_io(dev);
                    break;
                case GADGETFS_SETUP:
                    dev->m_connected = true;
                    // The request reads and writes endpoint 0, which may block; with cancellation
                    // off, the join in closeDevice would have to wait for it.
                    pthread_setcancelstate(old, nullptr);
                    handle_control(dev, fd, &events[i].u.setup);
                    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &old);
                    break;
                case GADGETFS_SUSPEND:
                    fprintf(stderr, "SUSPEND\n");
                    break;
                default:
                    fprintf(stderr, "* unhandled event %d\n", int(events[i].type));
                    break;
                }
                pthread_setcancelstate(old, nullptr);
            }
        }
        GadgetFs::close(dev->m_ep0_fd);
        dev->m_ep0_fd = -1;
        return nullptr;
    }
};

// Only prepares the object; no file is opened and no thread started before openDevice.
UsbDevice::UsbDevice(const std::string &dir, const std::string &devName)
    : m_dir(dir), m_devName(devName), m_epInName("ep1in"), m_epOutName("ep1out"), m_epDataName("ep3out"),
      m_connected(false), m_ep0(), m_source(), m_sink(), m_data(), m_ep0_fd(-1), m_source_fd(-1), m_sink_fd(-1),
      m_data_fd(-1)
{
    // 5 to 63 characters when there is one, so it always fits with its NUL.
    const QByteArray snr = PickSNR::getSNRWithChecks().toUtf8();
    // Without a usable number the default serial stays. Clearing the whole array first keeps it
    // NUL-terminated and leaves no tail of a longer earlier number.
    if (!snr.isEmpty() && snr.size() < int(sizeof serial)) {
        memset(serial, 0, sizeof serial);
        memcpy(serial, snr.constData(), size_t(snr.size()));
    }
    init_config();
    // The locks and semaphores live as long as the object, so that a stop or
    // a wake from another thread never finds them missing.
    pthread_mutex_init(&m_in_mutex, nullptr);
    pthread_mutex_init(&m_out_mutex, nullptr);
    pthread_mutex_init(&m_data_mutex, nullptr);
    pthread_mutex_init(&m_empty_mutex, nullptr);
    // The semaphores start at 0, so a first read waits until something is queued or a wake or stop
    // is posted.
    sem_init(&m_in_sem, 0, 0);
    sem_init(&m_out_sem, 0, 0);
    sem_init(&m_data_sem, 0, 0);
}

// closeDevice joins the threads first, because they use the mutexes and semaphores destroyed after
// it. No other thread may still be inside a method of this object.
UsbDevice::~UsbDevice()
{
    closeDevice();
    pthread_mutex_destroy(&m_in_mutex);
    pthread_mutex_destroy(&m_out_mutex);
    pthread_mutex_destroy(&m_data_mutex);
    pthread_mutex_destroy(&m_empty_mutex);
    sem_destroy(&m_in_sem);
    sem_destroy(&m_out_sem);
    sem_destroy(&m_data_sem);
}

// Returns 0 on success, and also when the device is already open, or a negative errno value. On an
// error return the endpoint 0 file is closed again, so the call can be repeated.
int UsbDevice::openDevice()
{
    if (m_connected || m_ep0_fd >= 0)
        return 0;

    const std::string path = m_dir + "/" + m_devName;
    const int fd = GadgetFs::open(path.c_str());
    if (fd < 0) {
        const int e = errno;
        perror(path.c_str());
        return -e;
    }

    // 4 + 2 * 46 + 18 = 114 bytes, in the fixed order the gadget file system expects: tag 0,
    // full-speed configuration, high-speed configuration, device descriptor.
    char buf[4 + 2 * 46 + USB_DT_DEVICE_SIZE];
    char *cp = buf;
    const uint32_t tag = htole32(0);
    memcpy(cp, &tag, 4);
    cp += 4;
    cp += build_config(cp, full_speed_eps);
    cp += build_config(cp, high_speed_eps);
    memcpy(cp, &device_desc, USB_DT_DEVICE_SIZE);
    cp += USB_DT_DEVICE_SIZE;

    const ssize_t status = GadgetFs::write(fd, buf, size_t(cp - buf));
    if (status < 0) {
        const int e = errno;
        perror("write dev descriptors");
        GadgetFs::close(fd);
        return -e;
    }
    // The descriptors count only as a whole, so a short write is an error too.
    if (status != cp - buf) {
        GadgetFs::close(fd);
        return -EIO;
    }
    m_ep0_fd = fd;
    const int e = pthread_create(&m_ep0, nullptr, UsbDeviceThreads::ep0_thread, this);
    if (e != 0) {
        errno = e;
        perror("can't create ep0 thread");
        GadgetFs::close(m_ep0_fd);
        m_ep0_fd = -1;
        return -e;
    }
    // No endpoint thread runs yet: their ids equal endpoint 0's.
    m_source = m_sink = m_data = m_ep0;
    m_ep0Started = true;
    return 0;
}

// Can be called again, or on a device that was never opened: the flag guards the joins, closed
// files hold -1 and the queues are then empty.
int UsbDevice::closeDevice()
{
    if (m_ep0Started) {
        // Endpoint 0 first, so that it starts or stops nothing meanwhile.
        pthread_cancel(m_ep0);
        pthread_join(m_ep0, nullptr);
        m_ep0Started = false;
        // Needed even after ep0_thread is gone, since cancelling that thread does not end the bulk
        // threads it started.
        UsbDeviceThreads::stop_io(this);
    }
    int *fds[] = {&m_ep0_fd, &m_source_fd, &m_sink_fd, &m_data_fd};
    for (int *fd : fds) {
        if (*fd >= 0) {
            GadgetFs::close(*fd);
            *fd = -1;
        }
    }
    m_connected = false;
    // The queues are freed without their mutexes. The device's own threads have been joined by
    // now, but callers must make sure that no read, write or drop is running in another thread.
    UsbDeviceThreads::free_queue(&m_in_queue);
    UsbDeviceThreads::free_queue(&m_out_queue);
    UsbDeviceThreads::free_queue(&m_data_queue);
    UsbDeviceThreads::free_queue(&m_empty_queue);
    return 0;
}

// Returns raw command bytes, not lines: one call may give part of a line or several lines.
int UsbDevice::read_cmd(char *buf, int n, int timeoutMs)
{
    return UsbDeviceThreads::get_from_queue(this, &m_in_queue, &m_in_mutex, &m_in_sem, buf, n, timeoutMs, true,
                                            &m_in_log);
}

// Puts bytes into the same queue and log as sink_thread, so read_cmd cannot tell the two sources
// apart. The stamp is the present moment, without the margin used for endpoint reads.
int UsbDevice::deliver_cmd(const char *buf, int n)
{
    return UsbDeviceThreads::add_to_queue(this, &m_in_queue, &m_in_mutex, &m_in_sem, buf, n, &m_in_log,
                                          monotonic_ns());
}

// Only queues the reply and returns the bytes stored; source_thread sends it once the host has
// configured the device.
int UsbDevice::write_cmd(const char *buf, int n)
{
    return UsbDeviceThreads::add_to_queue(this, &m_out_queue, &m_out_mutex, &m_out_sem, buf, n);
}

// The bytes taken are counted in the data log, so a later drop_data_before starts from the right
// position.
int UsbDevice::read_data(char *buf, int n, int timeoutMs)
{
    return UsbDeviceThreads::get_from_queue(this, &m_data_queue, &m_data_mutex, &m_data_sem, buf, n,
                                            timeoutMs, true, &m_data_log);
}

// Finds when the command byte at pos arrived; pos counts from 0 over all command bytes. With marks
// at 10 and 25, pos 9 lies in the first add and pos 10 in the second, hence the <= below. The
// marks passed over are removed, so later calls must not ask for a smaller pos.
unsigned long long UsbDevice::cmd_stamp(unsigned long long pos)
{
    pthread_mutex_lock(&m_in_mutex);
    while (!m_in_log.marks.empty() && m_in_log.marks.front().first <= pos)
        m_in_log.marks.pop_front();
    // No mark: the bytes are older than every mark kept, so nothing queued
    // now is known to be older than them.
    const unsigned long long stamp = m_in_log.marks.empty() ? 0 : m_in_log.marks.front().second;
    pthread_mutex_unlock(&m_in_mutex);
    return stamp;
}

// Drops file data from the front up to the last add stamped before the given time; returns the
// bytes dropped. With 100 bytes taken and marks at 150 (stamp 5) and 300 (stamp 9), a stamp of 9
// ends the loop at the second mark and drops 150 - 100 = 50 bytes. A stamp of 0, as from cmd_stamp
// without a mark, drops nothing.
long long UsbDevice::drop_data_before(unsigned long long stamp)
{
    pthread_mutex_lock(&m_data_mutex);
    unsigned long long end = m_data_log.taken;
    for (const auto &mark : m_data_log.marks) {
        // The search can stop here because data stamps do not decrease: one thread at a time reads
        // the endpoint and stamps each read as it returns.
        if (mark.second >= stamp)
            break;
        end = mark.first;
    }
    long long dropped = 0;
    // read_data takes bytes without removing marks, so end can lie at or behind taken; then those
    // bytes are already gone. The null buffer makes take_bytes discard what it takes. The
    // semaphore is not adjusted, so a later read_data may wake to an empty queue and return 0.
    if (end > m_data_log.taken)
        dropped = UsbDeviceThreads::take_bytes(this, &m_data_queue, nullptr, (long long)(end - m_data_log.taken));
    m_data_log.taken += (unsigned long long)dropped;
    while (!m_data_log.marks.empty() && m_data_log.marks.front().first <= m_data_log.taken)
        m_data_log.marks.pop_front();
    pthread_mutex_unlock(&m_data_mutex);
    return dropped;
}

long long UsbDevice::drop_data()
{
    // The largest possible stamp lies above any real one, so the search runs to the last mark.
    return drop_data_before(~0ULL);
}

// Posts without adding bytes: a read_cmd waiting on an empty queue returns 0, and with none
// waiting the post is kept for the next one.
void UsbDevice::wake_cmd()
{
    sem_post(&m_in_sem);
}

void UsbDevice::stop_reads()
{
    // The flag must be set before the posts. The other way round, a reader could wake, still find
    // the flag clear, use up the post and then wait again on its next call.
    m_readsStopped = true;
    sem_post(&m_in_sem);
    sem_post(&m_data_sem);
}
