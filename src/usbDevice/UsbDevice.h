#ifndef USBDEVICE_H
#define USBDEVICE_H

#include <atomic>
#include <deque>
#include <pthread.h>
#include <semaphore.h>
#include <string>
#include <utility>

// One queue buffer: bytes from start to end are unread.
struct data_buf_t {
    int start;
    int end;
    int total;
    int bufsize;
    char buf[4096];
};

typedef std::deque<data_buf_t *> io_queue_t;

// When the bytes of a queue arrived, in the order of the two host-to-device
// endpoints: marks hold (position after the bytes added, arrival stamp).
struct arrival_log_t {
    unsigned long long added = 0;
    unsigned long long taken = 0;
    std::deque<std::pair<unsigned long long, unsigned long long>> marks;
};

// The printer as a USB device through the gadget file system: writes the
// descriptors, answers endpoint 0, and runs one thread per bulk endpoint that
// moves bytes between the endpoint file and an in-memory queue:
//   ep1out (commands from the host) -> in queue, read with read_cmd
//   ep3out (file data from the host) -> data queue, read with read_data
//   out queue, filled with write_cmd -> ep1in (replies to the host)
// Nothing here knows the command set.
class UsbDevice
{
public:
    UsbDevice(const std::string &dir, const std::string &devName);
    ~UsbDevice();

    int openDevice();
    int closeDevice();

    // Up to n bytes; timeoutMs < 1 waits without limit, otherwise -ETIMEDOUT
    // when nothing was added in time. May return 0 (see get_from_queue).
    int read_cmd(char *buf, int n, int timeoutMs);
    // What the command endpoint's reader does with the bytes of one read:
    // queues them for read_cmd (stamped now). The bytes queued.
    int deliver_cmd(const char *buf, int n);
    int write_cmd(const char *buf, int n);
    int read_data(char *buf, int n, int timeoutMs);

    // Lets a reader waiting on the command queue return once (with 0 bytes).
    void wake_cmd();
    // From now on every command or data read returns 0 at once, whether it
    // waits already or comes later: the owner's loop cannot miss its stop.
    void stop_reads();

    // The arrival stamp of the command byte at position pos (counted from the
    // first byte ever read with read_cmd); 0 when unknown. Positions asked
    // for must not go backwards.
    unsigned long long cmd_stamp(unsigned long long pos);
    // Drops the queued file data that arrived before stamp; the bytes dropped.
    long long drop_data_before(unsigned long long stamp);
    // Drops every file byte queued now; the bytes dropped.
    long long drop_data();

private:
    UsbDevice(const UsbDevice &) = delete;
    UsbDevice &operator=(const UsbDevice &) = delete;
    friend struct UsbDeviceThreads;

    std::string m_dir;
    std::string m_devName;
    std::string m_epInName;
    std::string m_epOutName;
    std::string m_epDataName;
    std::atomic<bool> m_connected;

    pthread_t m_ep0;
    pthread_t m_source;
    pthread_t m_sink;
    pthread_t m_data;

    int m_ep0_fd;
    int m_source_fd;
    int m_sink_fd;
    int m_data_fd;

    io_queue_t m_in_queue;
    pthread_mutex_t m_in_mutex;
    sem_t m_in_sem;
    io_queue_t m_out_queue;
    pthread_mutex_t m_out_mutex;
    sem_t m_out_sem;
    io_queue_t m_data_queue;
    pthread_mutex_t m_data_mutex;
    sem_t m_data_sem;
    io_queue_t m_empty_queue;
    pthread_mutex_t m_empty_mutex;

    std::atomic<bool> m_readsStopped{false};
    arrival_log_t m_in_log;       // under m_in_mutex
    arrival_log_t m_data_log;     // under m_data_mutex
    bool m_ep0Started = false;    // the endpoint-0 thread was created and not yet joined
};

#endif
