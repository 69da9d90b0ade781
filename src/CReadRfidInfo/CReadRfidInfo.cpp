/*
 * Reads and writes the record on a spool's RFID tag through an MFRC522 reader whose power hangs on
 * a GPIO line. slot_startConnectRFID() sets the chip up and starts the writer thread; reads then
 * run in the thread that calls slot_FindReadCard(), while slot_FindWriteCard() only queues a
 * request for the writer. The record to write has to be set with setRfidMessage() beforehand. The
 * chip's transaction mutex covers a whole search and transfer, m_requestMutex the queued request
 * and m_recordMutex the records and the tag UID that goes with them. A stop is a flag plus an
 * eventfd, so that it also ends waits in progress.
 */
#include "CReadRfidInfo/CReadRfidInfo.h"

#include "device/DeviceRoot.h"
#include "lib/Gpio.h"
#include "mfrc522/CMfrc522.h"

#include <QDebug>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

constexpr unsigned PowerLine = 69;
constexpr int SearchAttempts = 40;
// Waited after switching the power on and again after switching it off. Like the other times here
// it goes through DeviceRoot::scaledMs() before use.
constexpr int PowerSettleMs = 200;
constexpr int AttemptGapMs = 500;
constexpr int WriterPollMs = 5000;
constexpr unsigned char RequestAll = 0x52;

// Gives two lower-case digits per byte, so a 4-byte UID becomes 8 characters.
QString hexText(const unsigned char *bytes, int n)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), n).toHex());
}

// Makes an eventfd readable, which wakes whoever polls it.
void signalEvent(int fd)
{
    if (fd < 0)
        return;
    // An eventfd takes exactly 8 bytes and adds them to its counter; it stays readable until
    // somebody reads the counter.
    const uint64_t one = 1;
    ssize_t ignored = ::write(fd, &one, sizeof one);
    (void)ignored;
}

}  // namespace

CReadRfidInfo::CReadRfidInfo(QObject *parent)
    : QObject(parent), m_rfid_readInfo(rfid_Message_List::readerDefaults()),
      m_writeInfo(rfid_Message_List::readerDefaults())
{
    // If eventfd() fails the descriptor is -1, which its users test for: stop and cancel still
    // work through their flags, but a wait then runs its full time. Non-blocking matters for
    // allowRead(), which would otherwise hang on an empty counter.
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_cancelFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

CReadRfidInfo::~CReadRfidInfo()
{
    // The writer is asked to stop and joined; it is never cancelled, which
    // could leave the chip lock held or a block half written.
    requestStop();
    if (m_writeRFIDPthreadID) {
        pthread_join(m_writeRFIDPthreadID, nullptr);
        m_writeRFIDPthreadID = 0;
    }
    // Closed only after the join, because the writer may be polling these descriptors until it
    // ends.
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    if (m_cancelFd >= 0)
        ::close(m_cancelFd);
}

// Final: nothing here clears m_stop or empties m_wakeFd, so every later pause() returns at once.
// The condition variable wakes a writer that waits for work, the eventfd one that is in the middle
// of a search.
void CReadRfidInfo::requestStop()
{
    {
        // Set under the writer's lock, so its wait cannot miss it.
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_stop = true;
    }
    m_writerWake.notify_all();
    signalEvent(m_wakeFd);
}

// Ends only a search made for a read, and refuses new reads until allowRead(). A search for a
// write ignores it. The flag is set before the signal, so a wait that wakes up already sees it.
void CReadRfidInfo::cancelRead()
{
    m_readCancel = true;
    signalEvent(m_cancelFd);
}

void CReadRfidInfo::allowRead()
{
    m_readCancel = false;
    if (m_cancelFd >= 0) {
        uint64_t count = 0;
        ssize_t ignored = ::read(m_cancelFd, &count, sizeof count);   // empties it: no longer readable
        (void)ignored;
    }
}

// The chip is told about this reader's stop for as long as the reader holds it.
namespace {
// Must be created after the chip's transaction lock is taken. It is then destroyed before the lock
// is released, so it cannot clear the stop signal of the next holder.
class ChipStop
{
public:
    ChipStop(CMfrc522 *chip, const std::atomic<bool> *stop, int wakeFd) : m_chip(chip)
    {
        m_chip->setStopSignal(stop, wakeFd);
    }
    ~ChipStop() { m_chip->setStopSignal(nullptr, -1); }

private:
    CMfrc522 *m_chip;
};
}  // namespace

// False as long as no tag has been read soundly or written whole, since no UID is known until
// then.
bool CReadRfidInfo::sameTagAsRecord(const unsigned char *uid) const
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_hasRecordUid && memcmp(m_recordUid, uid, sizeof m_recordUid) == 0;
}

void CReadRfidInfo::takeTagAsRecord(const unsigned char *uid)
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    memcpy(m_recordUid, uid, sizeof m_recordUid);
    m_hasRecordUid = true;
}

rfid_Message_List *CReadRfidInfo::returnReadInfo()
{
    return &m_rfid_readInfo;
}

rfid_Message_List CReadRfidInfo::readInfo() const
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_rfid_readInfo;
}

// Keeps two copies, so a tag read later replaces the shown record but not the one waiting to be
// written. The remembered UID is left alone, as new contents do not change which spool they belong
// to. Null is ignored.
void CReadRfidInfo::setRfidMessage(rfid_Message_List *info)
{
    if (!info)
        return;
    std::lock_guard<std::mutex> lock(m_recordMutex);
    const rfid_Message_List copy = *info;      // info may be returnReadInfo() itself
    m_writeInfo = copy;
    m_rfid_readInfo = copy;
}

bool CReadRfidInfo::isWritingRfid() const
{
    std::lock_guard<std::mutex> lock(m_requestMutex);
    return m_isWritingRfid;
}

// Sleeps for the scaled time and returns false if a stop, or for a read a cancel, came before or
// during it. The answer comes from the flags and not from poll(), so it is right even without the
// eventfds, when poll() is a plain sleep.
bool CReadRfidInfo::pause(int ms, bool read) const
{
    const auto ended = [&] { return m_stop || (read && m_readCancel); };
    if (ended())
        return false;
    struct pollfd wake[2];
    nfds_t n = 0;
    if (m_wakeFd >= 0)
        wake[n++] = {m_wakeFd, POLLIN, 0};
    if (read && m_cancelFd >= 0)
        wake[n++] = {m_cancelFd, POLLIN, 0};
    ::poll(wake, n, DeviceRoot::scaledMs(ms));
    return !ended();
}

void CReadRfidInfo::slot_startConnectRFID()
{
    printf("slot_startConnectRFID\n");
    fflush(stdout);
    p_mfrc522 = CMfrc522::Instantialize();
    bool ok = false;
    if (!m_stop) {
        // The kernel refuses levels on an input line; the board's start-up
        // may leave the reader's power line as one.
        std::string direction;
        if (gpio_get_direction(PowerLine, &direction) != 0 || direction != "out") {
            const int r = gpio_set_direction(PowerLine, "out");   // "out" drives the line low: reader off
            qDebug() << "rfid power line made an output:" << r;
        }
        std::lock_guard<std::mutex> chip(p_mfrc522->transactionMutex());
        ChipStop stop(p_mfrc522, &m_stop, m_wakeFd);
        p_mfrc522->SetInterface("/dev/ttyO2");
        if (p_mfrc522->TagReset() != 0)
            qWarning() << "spool-tag reader chip did not come back from its reset";
        const int config = p_mfrc522->TagConfig();
        printf("config:%d\n", config);
        fflush(stdout);
        // The key is set only on a configured chip, and success needs both. A failed reset above
        // merely warns, as the configuration shows whether the chip answers.
        if (config == 0) {
            QByteArray keyA = CMfrc522::defaultKeyA();
            ok = p_mfrc522->SetUsingKeyA(reinterpret_cast<unsigned char *>(keyA.data())) == 0;
        }
    }
    emit sig_connectRfid(ok);
    // The writer is started once: a later successful connect finds its id set and leaves it
    // running. The result has been emitted by then in every case.
    if (!ok || m_writeRFIDPthreadID || m_stop)
        return;
    pthread_t id;
    if (pthread_create(&id, nullptr, &CReadRfidInfo::thread_realWriteCard, this) != 0)
        qCritical() << "creare pthread error.";
    else
        m_writeRFIDPthreadID = id;
}

// Powers the reader and looks for a tag: up to 40 attempts 500 ms apart.
// A chip that does not take its configuration ends the search at once: only
// a missing tag is worth waiting for, and the chip lock is held meanwhile.
// The caller holds the chip's transaction lock.
bool CReadRfidInfo::searchCard(bool isRead, unsigned char *type, unsigned char *uid)
{
    const int power = gpio_set_value(PowerLine, 1);
    if (isRead)
        qDebug() << "rfid power on:" << power;
    if (!pause(PowerSettleMs, isRead))
        return false;
    // The pause lies between attempts and not after the last, so a full search waits 39 times 500
    // ms, or 19.5 s before scaling, plus the chip's own time.
    for (int attempt = 1;; ++attempt) {
        if (p_mfrc522->TagConfig() != 0) {
            qWarning() << (m_stop ? "tag search stopped" : "spool-tag reader chip does not answer: search given up");
            return false;
        }
        if (p_mfrc522->IsFindCard(RequestAll, type, uid) == 0)
            return true;
        if (isRead)
            m_findCardReadCount = attempt;
        if (attempt >= SearchAttempts) {
            qDebug() << "find card time out, thread" << quintptr(pthread_self());
            return false;
        }
        if (!pause(AttemptGapMs, isRead)) {
            qDebug() << (m_stop ? "tag search stopped" : "tag search cancelled: nobody waits for the tag");
            return false;
        }
    }
}

void CReadRfidInfo::powerOff(bool logResult)
{
    const int power = gpio_set_value(PowerLine, 0);
    if (logResult)
        qDebug() << "rfid power off:" << power;
    // The caller still holds the chip lock, so the next search cannot switch the power back on
    // before the line has settled.
    pause(PowerSettleMs);                      // cut short by a stop: the line is off already
}

// Emits sig_readFinished exactly once on every path. It may first wait for a write in progress to
// release the chip. After the early return, the signal goes out while the chip lock is held, so a
// directly connected slot must not start another read: the mutex is not recursive.
void CReadRfidInfo::slot_FindReadCard()
{
    if (!p_mfrc522)
        p_mfrc522 = CMfrc522::Instantialize();
    if (m_stop || m_readCancel) {
        emit sig_readFinished(false);
        return;
    }
    std::lock_guard<std::mutex> chip(p_mfrc522->transactionMutex());
    ChipStop stop(p_mfrc522, &m_stop, m_wakeFd);
    m_isFindReadCard = false;
    m_findCardReadCount = 0;
    unsigned char type[2] = {0, 0};
    unsigned char uid[4] = {0, 0, 0, 0};
    const bool found = searchCard(true, type, uid);
    m_findCardReadCount = 0;
    m_isFindReadCard = found;

    if (found) {
        emit sig_cardTypeUid(hexText(type, 2), hexText(uid, 4));
        unsigned char buf[rfid_Message_List::TagSize];
        memset(buf, 0, sizeof buf);
        const int ret = p_mfrc522->ReadFromCard(rfid_Message_List::WholeAddress, buf, rfid_Message_List::TagSize);
        if (ret < 0) {
            qDebug() << " pcd read error : " << ret;
            emit sig_readFinished(false);
        } else {
            for (int i = 0; i < rfid_Message_List::TagSize; ++i)
                printf("%02x%s", buf[i], (i % 8 == 7 || i + 1 == rfid_Message_List::TagSize) ? "\n" : " ");
            fflush(stdout);
            p_mfrc522->TagHalt();
            const rfid_Message_List record = rfid_Message_List::fromTagBytes(
                QByteArray(reinterpret_cast<const char *>(buf), rfid_Message_List::TagSize));
            QString why;
            // A record that fails its check is dropped here, and the previous record and its UID
            // stay in force.
            if (!record.isSound(&why)) {
                qWarning() << "spool tag refused:" << why;
                emit sig_readFinished(false);
            } else {
                {
                    // Record and UID change under one lock, so a tail write never compares a tag
                    // with the UID of a different record.
                    std::lock_guard<std::mutex> lock(m_recordMutex);
                    m_rfid_readInfo = record;
                    memcpy(m_recordUid, uid, sizeof m_recordUid);
                    m_hasRecordUid = true;
                }
                emit sig_readFinished(true);
            }
        }
    } else {
        emit sig_readFinished(false);
    }
    powerOff(true);
}

// Only address and length are queued; the contents are taken from m_writeInfo when the write runs.
// If a request of length 16 is waiting, one of 4 is dropped, while one of 16 or 48 takes its
// place.
void CReadRfidInfo::slot_FindWriteCard(unsigned char addr, int len)
{
    std::lock_guard<std::mutex> lock(m_requestMutex);
    if (m_isWritingRfid)
        qDebug() << "isWritingRfid:" << m_isWritingRfid << "queued: addr" << int(addr) << "len" << len;
    if (m_hasWriteRequest) {
        // Merge with the request still waiting: the larger write wins.
        if (len >= m_writeLen) {
            m_writeAddr = addr;
            m_writeLen = len;
        }
    } else {
        m_writeAddr = addr;
        m_writeLen = len;
        m_hasWriteRequest = true;
    }
    m_isWritingRfid = true;
}

void *CReadRfidInfo::thread_realWriteCard(void *arg)
{
    static_cast<CReadRfidInfo *>(arg)->writeLoop();
    return nullptr;
}

void CReadRfidInfo::writeLoop()
{
    std::unique_lock<std::mutex> lock(m_requestMutex);
    while (!m_stop) {
        if (m_hasWriteRequest) {
            const unsigned char addr = m_writeAddr;
            const int len = m_writeLen;
            // Cleared before the lock is released, so a request that arrives during the write
            // counts as new and is not lost.
            m_hasWriteRequest = false;
            lock.unlock();
            const bool ok = serveWrite(addr, len);
            writeFinished(ok);
            lock.lock();
        }
        // Only a stop ends this wait early. A new request is noticed when the time is up, up to
        // 5000 ms (scaled) after it was queued.
        m_writerWake.wait_for(lock, std::chrono::milliseconds(DeviceRoot::scaledMs(WriterPollMs)),
                              [this] { return bool(m_stop); });
    }
}

// Finds a tag and writes either the whole record or just its tail. The tail alone makes sense only
// on the spool the record belongs to, so it needs a matching UID; a whole write accepts the tag it
// finds.
bool CReadRfidInfo::serveWrite(unsigned char addr, int len)
{
    std::lock_guard<std::mutex> chip(p_mfrc522->transactionMutex());
    std::unique_ptr<ChipStop> stop(new ChipStop(p_mfrc522, &m_stop, m_wakeFd));
    qDebug() << "write rfid addr:" << int(addr) << "  len:" << len;
    unsigned char type[2] = {0, 0};
    unsigned char uid[4] = {0, 0, 0, 0};
    bool ok = false;
    const bool tailOnly = addr == rfid_Message_List::TailAddress;
    if (!searchCard(false, type, uid)) {
        // nothing found, or stopped
    } else if (tailOnly && !sameTagAsRecord(uid)) {
        qWarning() << "length write refused: tag" << hexText(uid, 4) << "is not the spool the record was read from";
        p_mfrc522->TagHalt();
    } else {
        // From here the transfer runs to its end even through a stop: a whole
        // record cut off between blocks would mix two records on the spool.
        stop.reset();
        rfid_Message_List record;
        {
            std::lock_guard<std::mutex> recordLock(m_recordMutex);
            record = m_writeInfo;
        }
        QByteArray image = record.toTagBytes();
        unsigned char *bytes = reinterpret_cast<unsigned char *>(image.data());
        // Stays -1 when the length or the address is refused, so those cases are reported as a
        // failed write.
        int ret = -1;
        if (addr == rfid_Message_List::WholeAddress) {
            if (len <= rfid_Message_List::WholeLength)
                ret = p_mfrc522->WriteToCard(addr, bytes, len);
            else
                qWarning() << " write rfid length is error" << len;
        } else if (addr == rfid_Message_List::TailAddress) {
            if (len <= rfid_Message_List::TailLength)
                ret = p_mfrc522->WriteToCard(addr, bytes + rfid_Message_List::TailOffset, len);
            else
                qWarning() << " write rfid length is error" << len;
        } else {
            qWarning() << " write rfid address is error";
        }
        ok = ret >= 0;
        // After a whole write this tag carries the record, so later tail writes to it are
        // accepted.
        if (ok && !tailOnly)
            takeTagAsRecord(uid);
        p_mfrc522->TagHalt();
    }
    powerOff(false);
    return ok;
}

// Runs in the writer thread. The busy flag stays set if another request came in meanwhile. The
// signal is emitted after the lock is released, so a directly connected slot can call
// isWritingRfid() or queue the next write.
void CReadRfidInfo::writeFinished(bool ok)
{
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_isWritingRfid = m_hasWriteRequest;
    }
    if (!m_stop)                                // nobody waits for it while the reader goes away
        emit sig_writeFinished(ok);
}
