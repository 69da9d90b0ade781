#ifndef CMFRC522_H
#define CMFRC522_H

#include <QByteArray>

#include <atomic>
#include <mutex>

// Driver of the spool-tag reader chip, an NXP MFRC522 in its UART host mode
// on /dev/ttyO2, and of the MIFARE Classic tags in its field.
//
// Register access is one request byte per read and an address/value pair per
// write (echoed by the chip), 9600 baud. Above the tag commands (request,
// anticollision, select, Key-A authentication, block read and write, halt)
// sits a block layer that counts only data blocks ("virtual" block v is
// physical block v + v / 3, sector trailers skipped) and keeps every 16-byte
// block AES-128 encrypted on the tag.
//
// Status bytes of the tag commands: 0 success, 0xFE error, 0xFF no tag
// answered in time. The public operations' return codes are listed with them.
//
// One instance drives the one chip. It is not re-entrant: a caller holds
// transactionMutex() for the whole of a sequence (configuration, search,
// per-block authentication and transfer, halt), so that two threads never
// drive the chip at once.
class CMfrc522
{
public:
    enum Status : unsigned char { MI_OK = 0, MI_ERR = 0xFE, MI_NOTAGERR = 0xFF };

    static CMfrc522 *Instantialize();

    // The keys this build was configured with (AES-128: 16 bytes; Key A: 6).
    static QByteArray defaultAesKey();
    static QByteArray defaultKeyA();

    std::mutex &transactionMutex() { return m_transaction; }

    // The holder of the transaction lock hands over its stop: while the flag
    // is set every register access fails at once, and a wait for the chip's
    // answer ends as soon as wakeFd becomes readable (it stays readable once
    // the stop was asked for). nullptr / -1 take it back.
    void setStopSignal(const std::atomic<bool> *stop, int wakeFd);

    // CRC_A of ISO/IEC 14443-3 (preset 0x6363), low byte first in the frame.
    static quint16 crcA(const unsigned char *data, int len);

    // The descriptor, or -2 when the device cannot be opened.
    int SetInterface(const char *uartName);
    // SoftReset, then the wait until the chip has left its power-down
    // phase. 0; -9 when the chip did not come back.
    char TagReset();
    // 0, or -2 at the first register access that goes unanswered.
    int TagConfig();
    // 0, or 249 for a null key.
    unsigned char SetUsingKeyA(unsigned char *keyA);
    unsigned char SetUsingAesKey(unsigned char *aesKey);

    // Request (0x26 or 0x52 only), anticollision, select. 0; -7 bad argument,
    // -4 no answer to the request, -5 anticollision failed, -6 select failed.
    int IsFindCard(unsigned char req_code, unsigned char *type, unsigned char *uid);
    // len bytes from / to virtual block addr on. len; -7 null buffer (write:
    // also len <= 0), -3 authentication failed, -2 block transfer failed.
    int ReadFromCard(unsigned char addr, unsigned char *pValue, int len);
    int WriteToCard(unsigned char addr, unsigned char *pData, int len);
    char TagHalt();

    // 0; 249 null key, 253 authentication failed.
    unsigned char AuthActualAddrKeyA(unsigned char block, unsigned char *keyA);
    // One 16-byte block, AES-128 ECB. 0; 248 when the key cannot be used
    // (out is left unchanged then).
    unsigned char UsingAESEncrypt(unsigned char *in, unsigned char *out);
    unsigned char UsingAESDecrypt(unsigned char *in, unsigned char *out);

    // Tag commands (status bytes above).
    unsigned char TagRequest(unsigned char req, unsigned char *type);
    unsigned char TagAnticoll(unsigned char *uid);
    unsigned char TagSelect(unsigned char *uid);
    unsigned char TagAuthState(unsigned char mode, unsigned char block, unsigned char *key, unsigned char *uid);
    unsigned char TagRead(unsigned char block, unsigned char *out);
    unsigned char TagWrite(unsigned char block, unsigned char *data);
    // out must hold 18 bytes.
    unsigned char TagComMF522(unsigned char command, unsigned char *in, unsigned char inLen,
                              unsigned char *out, unsigned int *outLenBits);
    void CalulateCRC(unsigned char *in, unsigned char len, unsigned char *out);

    // Registers. WriteRawRC: 0, or -9 when the chip's echo is missing or wrong.
    // Within one operation (a configuration, a search, a transfer) the first
    // access that goes unanswered fails the rest of it at once, so a silent
    // chip costs one reply window per operation, not one per access.
    unsigned char ReadRawRC(unsigned char reg);
    int WriteRawRC(unsigned char reg, unsigned char value);
    void SetBitMask(unsigned char reg, unsigned char mask);
    void ClearBitMask(unsigned char reg, unsigned char mask);

private:
    // Marks one operation; the outermost one starts with a clean failure state.
    class Operation
    {
    public:
        explicit Operation(CMfrc522 *chip) : m_chip(chip)
        {
            if (m_chip->m_opDepth++ == 0)
                m_chip->m_failed = false;
        }
        ~Operation() { --m_chip->m_opDepth; }

    private:
        CMfrc522 *m_chip;
    };

    CMfrc522();
    bool stopped() const { return m_stop && m_stop->load(); }
    bool givenUp() const { return stopped() || (m_opDepth > 0 && m_failed); }
    // Up to len bytes once the UART is readable within ms; -1 on time-out or stop.
    int receive(char *buf, int len, int ms);
    void pauseMs(int ms);
    CMfrc522(const CMfrc522 &) = delete;
    CMfrc522 &operator=(const CMfrc522 &) = delete;

    int m_fd = -1;
    unsigned char m_aesKey[64] = {};
    unsigned char m_keyA[6] = {};
    unsigned char m_uid[20] = {};
    std::mutex m_transaction;
    const std::atomic<bool> *m_stop = nullptr;
    int m_wakeFd = -1;
    int m_opDepth = 0;
    bool m_failed = false;     // an access of the running operation went unanswered

    static CMfrc522 *m_pIntance;
};

#endif
