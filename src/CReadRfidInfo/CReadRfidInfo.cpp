#include "CReadRfidInfo/CReadRfidInfo.h"

#include "device/DeviceRoot.h"
#include "lib/Gpio.h"
#include "mfrc522/CMfrc522.h"

#include <QDebug>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

constexpr unsigned PowerLine = 69;
constexpr int SearchAttempts = 40;
constexpr int PowerSettleMs = 200;
constexpr int AttemptGapMs = 500;
constexpr int WriterPollMs = 5000;
constexpr unsigned char RequestAll = 0x52;

QString hexText(const unsigned char *bytes, int n)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), n).toHex());
}

}  // namespace

CReadRfidInfo::CReadRfidInfo(QObject *parent)
    : QObject(parent), m_rfid_readInfo(rfid_Message_List::readerDefaults()),
      m_writeInfo(rfid_Message_List::readerDefaults())
{
}

CReadRfidInfo::~CReadRfidInfo()
{
    // The writer is asked to stop and joined; a write it is serving runs to
    // its end (cancelling it could leave the chip lock held or a block half
    // written).
    if (m_writeRFIDPthreadID) {
        {
            std::lock_guard<std::mutex> lock(m_requestMutex);
            m_stopWriter = true;
        }
        m_writerWake.notify_all();
        pthread_join(m_writeRFIDPthreadID, nullptr);
        m_writeRFIDPthreadID = 0;
    }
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

void CReadRfidInfo::pause(int ms) const
{
    std::this_thread::sleep_for(std::chrono::milliseconds(DeviceRoot::scaledMs(ms)));
}

void CReadRfidInfo::slot_startConnectRFID()
{
    printf("slot_startConnectRFID\n");
    fflush(stdout);
    p_mfrc522 = CMfrc522::Instantialize();
    bool ok = false;
    {
        std::lock_guard<std::mutex> chip(p_mfrc522->transactionMutex());
        p_mfrc522->SetInterface("/dev/ttyO2");
        p_mfrc522->TagReset();
        const int config = p_mfrc522->TagConfig();
        printf("config:%d\n", config);
        fflush(stdout);
        if (config == 0) {
            QByteArray keyA = CMfrc522::defaultKeyA();
            ok = p_mfrc522->SetUsingKeyA(reinterpret_cast<unsigned char *>(keyA.data())) == 0;
        }
    }
    emit sig_connectRfid(ok);
    if (!ok || m_writeRFIDPthreadID)
        return;
    pthread_t id;
    if (pthread_create(&id, nullptr, &CReadRfidInfo::thread_realWriteCard, this) != 0)
        qCritical() << "creare pthread error.";
    else
        m_writeRFIDPthreadID = id;
}

// Powers the reader and looks for a tag: up to 40 attempts 500 ms apart.
// The caller holds the chip's transaction lock.
bool CReadRfidInfo::searchCard(bool isRead, unsigned char *type, unsigned char *uid)
{
    const int power = gpio_set_value(PowerLine, 1);
    if (isRead)
        qDebug() << "rfid power on:" << power;
    pause(PowerSettleMs);
    for (int attempt = 1;; ++attempt) {
        p_mfrc522->TagConfig();
        if (p_mfrc522->IsFindCard(RequestAll, type, uid) == 0)
            return true;
        if (isRead)
            m_findCardReadCount = attempt;
        if (attempt >= SearchAttempts) {
            qDebug() << "find card time out, thread" << quintptr(pthread_self());
            return false;
        }
        if (!isRead && m_stopWriter)
            return false;
        pause(AttemptGapMs);
    }
}

void CReadRfidInfo::powerOff(bool logResult)
{
    const int power = gpio_set_value(PowerLine, 0);
    if (logResult)
        qDebug() << "rfid power off:" << power;
    pause(PowerSettleMs);
}

void CReadRfidInfo::slot_FindReadCard()
{
    if (!p_mfrc522)
        p_mfrc522 = CMfrc522::Instantialize();
    std::lock_guard<std::mutex> chip(p_mfrc522->transactionMutex());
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
            if (!record.isSound(&why)) {
                qWarning() << "spool tag refused:" << why;
                emit sig_readFinished(false);
            } else {
                {
                    std::lock_guard<std::mutex> lock(m_recordMutex);
                    m_rfid_readInfo = record;
                }
                emit sig_readFinished(true);
            }
        }
    } else {
        emit sig_readFinished(false);
    }
    powerOff(true);
}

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
    while (!m_stopWriter) {
        if (m_hasWriteRequest) {
            const unsigned char addr = m_writeAddr;
            const int len = m_writeLen;
            m_hasWriteRequest = false;
            lock.unlock();
            const bool ok = serveWrite(addr, len);
            writeFinished(ok);
            lock.lock();
        }
        m_writerWake.wait_for(lock, std::chrono::milliseconds(DeviceRoot::scaledMs(WriterPollMs)),
                              [this] { return bool(m_stopWriter); });
    }
}

bool CReadRfidInfo::serveWrite(unsigned char addr, int len)
{
    std::lock_guard<std::mutex> chip(p_mfrc522->transactionMutex());
    qDebug() << "write rfid addr:" << int(addr) << "  len:" << len;
    unsigned char type[2] = {0, 0};
    unsigned char uid[4] = {0, 0, 0, 0};
    bool ok = false;
    if (searchCard(false, type, uid)) {
        rfid_Message_List record;
        {
            std::lock_guard<std::mutex> recordLock(m_recordMutex);
            record = m_writeInfo;
        }
        QByteArray image = record.toTagBytes();
        unsigned char *bytes = reinterpret_cast<unsigned char *>(image.data());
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
        p_mfrc522->TagHalt();
    }
    powerOff(false);
    return ok;
}

void CReadRfidInfo::writeFinished(bool ok)
{
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_isWritingRfid = m_hasWriteRequest;
    }
    if (!m_stopWriter)                          // nobody waits for it while the reader goes away
        emit sig_writeFinished(ok);
}
