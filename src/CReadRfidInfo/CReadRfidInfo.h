#ifndef CREADRFIDINFO_H
#define CREADRFIDINFO_H

#include "CReadRfidInfo/rfid_Message_List.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <pthread.h>

class CMfrc522;

// The spool-tag reader: reads the spool record from the tag in the filament
// holder and writes records (whole, or only the length tail) back to it.
//
// It lives on a worker thread of its own (connect and reads run there as
// queued slots) and starts a plain POSIX writer thread at connect, which
// looks for a write request every 5 s. The reader's power line (GPIO 69) is
// on only while a tag is searched, read or written.
//
// Reads and writes never drive the chip at the same time: each holds the
// chip's transaction lock from power-on to power-off. A write request that
// arrives while another is waiting or being written is queued, not dropped;
// queued requests merge into the larger write (a whole-record write is never
// narrowed to a tail write), and each write served ends with one
// sig_writeFinished. The record for a write is the one last handed over with
// setRfidMessage, copied under a lock when the write is served, so neither
// the GUI thread nor a read changes it while it is encoded.
//
// A length write (the tail) lands only on the tag the record was read from:
// a spool swapped in meanwhile would otherwise take over the previous spool's
// length. A whole-record write may go to any tag, and that tag becomes the
// record's.
//
// requestStop() ends whatever the reader or its writer is doing within
// about a second: every wait (the search's pauses, the chip's reply windows,
// the writer's idle wait) ends when it is asked. Only a block transfer that
// has begun runs to its end, so a record is never left half written by a stop.
class CReadRfidInfo : public QObject
{
    Q_OBJECT
public:
    explicit CReadRfidInfo(QObject *parent = nullptr);
    ~CReadRfidInfo() override;

    // The reader's record (filled by each good read). The address stays
    // valid as long as the reader; readInfo() is the copy taken under lock.
    rfid_Message_List *returnReadInfo();
    rfid_Message_List readInfo() const;
    // The record the next write puts on the tag (also becomes the reader's record).
    void setRfidMessage(rfid_Message_List *info);

    // A write is requested or being written.
    bool isWritingRfid() const;

    // Sticky; callable from any thread, any number of times. No read, write
    // or connect starts afterwards. The destructor asks for it too and joins
    // the writer.
    void requestStop();

    // Ends the tag search of the read running now, and of every read asked
    // for before, within one attempt: the reader's power goes off and the
    // read ends with sig_readFinished(false). Nobody waits for those reads
    // any more (a wait for a spool's tag was closed). allowRead() lifts it:
    // call it each time a read is asked for. Both on the thread that asks.
    void cancelRead();
    void allowRead();

signals:
    void sig_connectRfid(bool ok);
    void sig_cardTypeUid(QString type, QString uid);
    void sig_readFinished(bool ok);
    void sig_writeFinished(bool ok);

public slots:
    void slot_startConnectRFID();
    void slot_FindReadCard();
    void slot_FindWriteCard(unsigned char addr, int len);

private:
    static void *thread_realWriteCard(void *arg);
    void writeLoop();
    bool serveWrite(unsigned char addr, int len);
    bool searchCard(bool isRead, unsigned char *type, unsigned char *uid);
    void powerOff(bool logResult);
    void writeFinished(bool ok);
    // false when a stop (or, for a read's search, a cancel) ended the pause.
    bool pause(int ms, bool read = false) const;
    bool readCancelled() const { return m_readCancel; }
    bool sameTagAsRecord(const unsigned char *uid) const;
    void takeTagAsRecord(const unsigned char *uid);

    CMfrc522 *p_mfrc522 = nullptr;

    // Write requests: guarded by m_requestMutex.
    mutable std::mutex m_requestMutex;
    std::condition_variable m_writerWake;
    unsigned char m_writeAddr = 0;     // the request waiting to be served
    int m_writeLen = 0;
    bool m_hasWriteRequest = false;
    bool m_isWritingRfid = false;      // a request is waiting or being served
    std::atomic<bool> m_stop{false};
    int m_wakeFd = -1;                 // eventfd, readable for good once a stop was asked for
    std::atomic<bool> m_readCancel{false};
    int m_cancelFd = -1;               // eventfd, readable while reads are cancelled

    // Records: guarded by m_recordMutex.
    mutable std::mutex m_recordMutex;
    rfid_Message_List m_rfid_readInfo;
    rfid_Message_List m_writeInfo;
    unsigned char m_recordUid[4] = {};  // the tag the record came from
    bool m_hasRecordUid = false;

    bool m_isFindReadCard = false;
    int m_findCardReadCount = 0;
    pthread_t m_writeRFIDPthreadID = 0;
};

#endif
