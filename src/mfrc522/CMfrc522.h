#ifndef CMFRC522_H
#define CMFRC522_H

#include <QByteArray>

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

    // The descriptor, or -2 when the device cannot be opened.
    int SetInterface(const char *uartName);
    // SoftReset; 0.
    char TagReset();
    // 0, or -2 at the first register write that fails.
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
    unsigned char ReadRawRC(unsigned char reg);
    int WriteRawRC(unsigned char reg, unsigned char value);
    void SetBitMask(unsigned char reg, unsigned char mask);
    void ClearBitMask(unsigned char reg, unsigned char mask);

private:
    CMfrc522();
    CMfrc522(const CMfrc522 &) = delete;
    CMfrc522 &operator=(const CMfrc522 &) = delete;

    int m_fd = -1;
    unsigned char m_aesKey[64] = {};
    unsigned char m_keyA[6] = {};
    unsigned char m_uid[20] = {};
    std::mutex m_transaction;

    static CMfrc522 *m_pIntance;
};

#endif
