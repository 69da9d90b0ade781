/*
 * Drives the reader chip over a serial line, from single register accesses up to encrypted
 * transfers of data blocks to and from a tag. A tag command loads its frame into the chip's FIFO
 * through TagComMF522, which starts the command, polls for its end and collects the answer; the
 * block layer adds authentication and AES on top. The device is opened first, then the chip is
 * reset and configured, then a tag is found, because authentication uses the UID that the search
 * left in m_uid. Methods share m_failed and the nesting depth kept by Operation, so one unanswered
 * access makes the rest of the outermost operation fail quickly.
 */
#include "mfrc522/CMfrc522.h"

#include "device/DeviceRoot.h"
#include "uart/uart.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <openssl/evp.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Registers.
enum : unsigned char {
    // Plain register numbers, not yet request bytes: ReadRawRC sets bit 7 for a read and
    // WriteRawRC sends the number as it is, so CommandReg is read with 0x81 and written with 0x01.
    CommandReg = 0x01, ComIEnReg = 0x02, ComIrqReg = 0x04, DivIrqReg = 0x05, ErrorReg = 0x06,
    Status2Reg = 0x08, FIFODataReg = 0x09, FIFOLevelReg = 0x0A, ControlReg = 0x0C, BitFramingReg = 0x0D,
    CollReg = 0x0E, ModeReg = 0x11, TxModeReg = 0x12, RxModeReg = 0x13, TxControlReg = 0x14,
    TxASKReg = 0x15, TxSelReg = 0x16, RxSelReg = 0x17, MfRxReg = 0x1D, CRCResultRegM = 0x21,
    CRCResultRegL = 0x22, ModWidthReg = 0x24, RFCfgReg = 0x26, GsNReg = 0x27, CWGsPReg = 0x28,
    ModGsPReg = 0x29, TModeReg = 0x2A, TPrescalerReg = 0x2B, TReloadRegH = 0x2C, TReloadRegL = 0x2D,
};

// Chip commands.
enum : unsigned char { PCD_IDLE = 0x00, PCD_CALCCRC = 0x03, PCD_TRANSCEIVE = 0x0C, PCD_AUTHENT = 0x0E,
                       PCD_RESETPHASE = 0x0F };

// Tag commands.
enum : unsigned char { PICC_ANTICOLL1 = 0x93, PICC_AUTHENT1A = 0x60, PICC_READ = 0x30, PICC_WRITE = 0xA0,
                       PICC_HALT = 0x50 };

// Longest answer taken from the FIFO: 16 data bytes plus 2 CRC bytes. The tag commands size their
// buffers by it, and TagComMF522 caps its copy to it.
constexpr int MAXRLEN = 18;
constexpr int RegisterTimeoutMs = 1000;
// After SoftReset the oscillator starts again (the data sheet gives 37.74 us
// at most once the supply is stable; boards with a slow crystal take far
// longer): the chip hears nothing meanwhile, so it is left alone for 50 ms,
// then asked until its PowerDown bit has cleared. Physical times: never
// shortened by the time scale.
constexpr int ResetSettleMs = 50;
constexpr int ResetPollGapMs = 10;
// With the 10 ms gap this allows about 500 ms of polling after the 50 ms settling time, plus the
// time of the register reads themselves.
constexpr int ResetPolls = 50;
constexpr unsigned char PowerDownBit = 0x10;

// The configuration sequence, written in this order.
const unsigned char ConfigSequence[][2] = {
    {ModeReg, 0x3D}, {TxModeReg, 0x00}, {RxModeReg, 0x00}, {TxSelReg, 0x15}, {MfRxReg, 0x00},
    {RxSelReg, 0x86}, {ModWidthReg, 0x26}, {RFCfgReg, 0x70}, {GsNReg, 0x88}, {CWGsPReg, 0x20},
    {ModGsPReg, 0x20}, {TReloadRegL, 0x1E}, {TReloadRegH, 0x00}, {TModeReg, 0x8D}, {TPrescalerReg, 0x3E},
    {FIFOLevelReg, 0x80}, {FIFODataReg, 0x40}, {CommandReg, 0x0C}, {TReloadRegL, 0x30}, {TReloadRegH, 0x00},
    {TModeReg, 0x8D}, {TPrescalerReg, 0x3E}, {TxASKReg, 0x40}, {FIFOLevelReg, 0x80}, {FIFODataReg, 0x40},
    {CommandReg, 0x0C},
};

// One 16-byte block through AES-128 in ECB mode, no padding.
bool aesBlock(bool encrypt, const unsigned char *key, const unsigned char *in, unsigned char *out)
{
    // The unique_ptr frees the context on each return path, including the early failures below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || !key || !in || !out)
        return false;
    // Larger than one block because EVP_CipherUpdate may need room for an extra block. Working
    // here also leaves out untouched on failure and lets in and out be the same buffer.
    unsigned char buf[32];
    int n = 0, tail = 0;
    // Padding is switched off after the init call and before any data. With it on, encrypting 16
    // bytes would yield 32, and decrypting would expect padding that the tag does not hold.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 || EVP_CipherUpdate(ctx.get(), buf, &n, in, 16) != 1
        || EVP_CipherFinal_ex(ctx.get(), buf + n, &tail) != 1 || n + tail != 16)
        return false;
    memcpy(out, buf, 16);
    return true;
}

}  // namespace

CMfrc522 *CMfrc522::m_pIntance = nullptr;

// call_once makes the first call safe from several threads. The object is not deleted here, so the
// pointer stays valid for later callers.
CMfrc522 *CMfrc522::Instantialize()
{
    static std::once_flag once;
    std::call_once(once, [] { m_pIntance = new CMfrc522; });
    return m_pIntance;
}

// The configured literal is taken as raw bytes, with its length known at compile time, whereas Key
// A below is written as hex text and decoded.
QByteArray CMfrc522::defaultAesKey()
{
    return QByteArrayLiteral(QV61_TAG_AES_KEY);
}

QByteArray CMfrc522::defaultKeyA()
{
    return QByteArray::fromHex(QV61_TAG_KEY_A);
}

CMfrc522::CMfrc522()
{
    const QByteArray aes = defaultAesKey();
    const QByteArray keyA = defaultKeyA();
    // At most 16 and 6 bytes are copied. A shorter key leaves the remaining bytes at zero, since
    // both arrays are zero-initialised.
    memcpy(m_aesKey, aes.constData(), size_t(qMin(aes.size(), 16)));
    memcpy(m_keyA, keyA.constData(), size_t(qMin(keyA.size(), 6)));
}

// Only the pointer and the descriptor number are stored. The caller keeps ownership, so the flag
// must outlive its use here until it is taken back.
void CMfrc522::setStopSignal(const std::atomic<bool> *stop, int wakeFd)
{
    m_stop = stop;
    m_wakeFd = wakeFd;
}

// Byte-wise form of the CRC, without a table. For the bytes 0x50 0x00 the value goes 0x6363,
// 0x037B, 0xCD57, and so travels as 0x57 0xCD. A length of 0 returns the preset.
quint16 CMfrc522::crcA(const unsigned char *data, int len)
{
    quint16 crc = 0x6363;
    for (int i = 0; i < len; ++i) {
        unsigned char b = data[i];
        b = (unsigned char)(b ^ (crc & 0xFF));
        b = (unsigned char)(b ^ (b << 4));
        crc = quint16((crc >> 8) ^ (quint16(b) << 8) ^ (quint16(b) << 3) ^ (b >> 4));
    }
    return crc;
}

int CMfrc522::receive(char *buf, int len, int ms)
{
    if (stopped())
        return -1;
    // The wake descriptor is polled next to the UART so that a stop ends the wait early; without
    // one, only the first entry is passed.
    struct pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    const int n = m_wakeFd >= 0 ? 2 : 1;
    int r;
    do {
        // A signal restarts the wait with the full ms, so interruptions can stretch the window.
        r = ::poll(fds, nfds_t(n), ms);
    } while (r < 0 && errno == EINTR);
    if (r <= 0 || stopped() || !(fds[0].revents & POLLIN))
        return -1;
    // A single read, which may return fewer than len bytes; callers check the count.
    return int(::read(m_fd, buf, size_t(len)));
}

// Sleeps by polling, so a readable wake descriptor cuts the pause short. With no descriptor, poll
// gets zero entries and simply waits. Callers must check stopped() themselves afterwards.
void CMfrc522::pauseMs(int ms)
{
    struct pollfd wake = {m_wakeFd, POLLIN, 0};
    ::poll(&wake, m_wakeFd >= 0 ? 1 : 0, ms);
}

int CMfrc522::SetInterface(const char *uartName)
{
    const int fd = uart_open(uartName);
    // Descriptors 0 and 1 count as failure too and are closed again. The previous m_fd is kept in
    // that case, because it is replaced only after a successful open.
    if (fd <= 1) {
        if (fd >= 0)
            ::close(fd);
        return -2;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    return fd;
}

// Pending bytes are discarded before a request is sent, never between the
// request and its answer: the chip may answer before the sender gets to
// discard anything, and that answer must not be thrown away.
unsigned char CMfrc522::ReadRawRC(unsigned char reg)
{
    // A return of 0 can be a register value or a refused access, so callers that depend on the
    // value look at m_failed or givenUp() as well.
    if (givenUp())
        return 0;
    unsigned char address = (unsigned char)(0x80 | (reg & 0x3F));
    ::tcflush(m_fd, TCIOFLUSH);
    if (uart_send(m_fd, &address, 1) != 1)
        printf("readCMfrc522 write add error:%s\n", strerror(errno));
    char value = 0;
    if (receive(&value, 1, DeviceRoot::scaledReplyMs(RegisterTimeoutMs)) != 1) {
        printf("uart recv error\n");
        m_failed = true;
        value = 0;
    }
    ::tcflush(m_fd, TCIOFLUSH);
    return (unsigned char)value;
}

int CMfrc522::WriteRawRC(unsigned char reg, unsigned char value)
{
    if (givenUp())
        return -9;
    unsigned char out[2] = {(unsigned char)(reg & 0x3F), value};
    ::tcflush(m_fd, TCIOFLUSH);
    if (uart_send(m_fd, out, 2) != 2)
        printf("writeCMfrc522  error\n");
    char echo[2] = {0, 0};
    // One byte is enough here: only the address part of the echo is compared, and the value byte
    // is not checked.
    if (receive(echo, 2, DeviceRoot::scaledReplyMs(RegisterTimeoutMs)) <= 0) {
        printf("uart recv addr error\n");
        m_failed = true;
        return -9;
    }
    if ((unsigned char)echo[0] != out[0]) {
        printf("error: source addr %02x but return addr %02x\n", out[0], (unsigned char)echo[0]);
        m_failed = true;
        return -9;
    }
    ::tcflush(m_fd, TCIOFLUSH);
    return 0;
}

// Read, then write back with the mask added. After a failed read the write is skipped, as value
// would be a made-up 0 and would wipe the register's other bits.
void CMfrc522::SetBitMask(unsigned char reg, unsigned char mask)
{
    Operation op(this);
    const unsigned char value = ReadRawRC(reg);
    if (!m_failed)
        WriteRawRC(reg, (unsigned char)(value | mask));
}

void CMfrc522::ClearBitMask(unsigned char reg, unsigned char mask)
{
    Operation op(this);
    const unsigned char value = ReadRawRC(reg);
    if (!m_failed)
        WriteRawRC(reg, (unsigned char)(value & ~mask));
}

// Starts the reset, waits out the settling time, then reads CommandReg until the power-down bit is
// clear. One unanswered read ends the polling, since later reads in this operation would be
// refused anyway.
char CMfrc522::TagReset()
{
    Operation op(this);
    if (WriteRawRC(CommandReg, PCD_RESETPHASE) != 0)
        return -9;
    pauseMs(ResetSettleMs);
    for (int i = 0; i < ResetPolls && !stopped(); ++i) {
        const unsigned char command = ReadRawRC(CommandReg);
        if (m_failed)
            break;
        if (!(command & PowerDownBit))
            return 0;
        pauseMs(ResetPollGapMs);
    }
    printf("reader chip did not come back from its reset\n");
    return -9;
}

int CMfrc522::TagConfig()
{
    Operation op(this);
    // Drops the encrypted-session bit that an earlier authentication may have left set.
    ClearBitMask(Status2Reg, 0x08);
    if (m_failed)
        return -2;
    // The table repeats some registers, so the last write to each decides its value and the order
    // must be kept. A failure leaves the chip partly configured.
    for (const auto &w : ConfigSequence) {
        if (WriteRawRC(w[0], w[1]) != 0)
            return -2;
    }
    return 0;
}

// Copies exactly 6 bytes, so the caller's buffer may go away afterwards. The key takes effect from
// the next ReadFromCard or WriteToCard.
unsigned char CMfrc522::SetUsingKeyA(unsigned char *keyA)
{
    if (!keyA)
        return 249;
    memcpy(m_keyA, keyA, 6);
    return 0;
}

unsigned char CMfrc522::SetUsingAesKey(unsigned char *aesKey)
{
    if (!aesKey)
        return 249;
    memcpy(m_aesKey, aesKey, 16);
    return 0;
}

// Runs one chip command: clears old interrupt flags and the FIFO, loads the frame, starts it,
// polls for the end and fetches the answer. The whole of in is sent before out is written, so
// callers may pass one buffer for both. For any command but PCD_TRANSCEIVE, out and outLenBits
// stay untouched.
unsigned char CMfrc522::TagComMF522(unsigned char command, unsigned char *in, unsigned char inLen,
                                    unsigned char *out, unsigned int *outLenBits)
{
    Operation op(this);
    unsigned char status = MI_ERR;
    unsigned char irqEn = 0x00;
    unsigned char waitFor = 0x00;
    if (command == PCD_AUTHENT) {
        // Bit 0, the timer flag, is left out here, so an expired timer is not reported as
        // MI_NOTAGERR for an authentication. It can come back as MI_OK, which is why TagAuthState
        // checks Status2Reg as well.
        irqEn = 0x12;
        waitFor = 0x10;
    } else if (command == PCD_TRANSCEIVE) {
        irqEn = 0x77;
        waitFor = 0x30;
    }

    WriteRawRC(ComIEnReg, (unsigned char)(irqEn | 0x80));
    // Writing this register with bit 7 clear resets the flags written as one, so this write-back
    // clears those still pending. A stale flag would end the polling loop before the new command
    // had finished.
    ClearBitMask(ComIrqReg, 0x80);
    WriteRawRC(CommandReg, PCD_IDLE);
    SetBitMask(FIFOLevelReg, 0x80);
    for (unsigned i = 0; i < inLen; ++i)
        WriteRawRC(FIFODataReg, in[i]);
    WriteRawRC(CommandReg, command);
    // Transmission starts only now, with the FIFO filled and the command active. Setting the bit
    // by mask keeps the low bits of BitFramingReg, where TagRequest puts its 7-bit frame length.
    if (command == PCD_TRANSCEIVE)
        SetBitMask(BitFramingReg, 0x80);

    // Up to 100 polls 20 ms apart; the 100th poll counts as a time-out.
    int polls = 100;
    unsigned char irq = 0;
    do {
        irq = ReadRawRC(ComIrqReg);
        --polls;
        if (givenUp())
            break;
        usleep(DeviceRoot::scaledUs(20000));
    } while (polls != 0 && !(irq & 0x01) && !(irq & waitFor));
    if (givenUp()) {
        // The chip stopped answering (or the reader is stopping): nothing it
        // said can be trusted, and every further access would wait in vain.
        return MI_ERR;
    }
    ClearBitMask(BitFramingReg, 0x80);

    if (polls != 0) {
        // The mask leaves out bit 2, the chip's CRC error flag; TagRead checks the CRC of a block
        // in software instead.
        if (!(ReadRawRC(ErrorReg) & 0x1B)) {
            status = MI_OK;
            if (irq & irqEn & 0x01)
                status = MI_NOTAGERR;
            if (command == PCD_TRANSCEIVE) {
                int n = ReadRawRC(FIFOLevelReg);
                const int lastBits = ReadRawRC(ControlReg) & 0x07;
                // Length in bits, with lastBits giving the valid bits of the last byte, 0 meaning
                // all eight. A 4-bit acknowledge has n = 1 and lastBits = 4, giving 4; a block
                // read has n = 18 and 0, giving 144.
                if (outLenBits)
                    *outLenBits = lastBits ? (unsigned)((n - 1) * 8 + lastBits) : (unsigned)(n * 8);
                // The length was stored before n is adjusted, so callers still see the real one:
                // an empty FIFO reports 0 bits though one byte is read, and an overlong answer
                // fails their length checks though only 18 bytes are copied.
                if (n == 0)
                    n = 1;
                if (n > MAXRLEN)
                    n = MAXRLEN;
                for (int i = 0; i < n; ++i)
                    out[i] = ReadRawRC(FIFODataReg);
            }
        } else {
            status = MI_ERR;
        }
    }
    SetBitMask(ControlReg, 0x80);
    WriteRawRC(CommandReg, PCD_IDLE);
    return status;
}

// Lets the chip's coprocessor compute the CRC over len bytes and stores it low byte first, the
// order in which it goes on the air. It uses the same FIFO and command register as TagComMF522, so
// it must finish before a frame is loaded.
void CMfrc522::CalulateCRC(unsigned char *in, unsigned char len, unsigned char *out)
{
    Operation op(this);
    ClearBitMask(DivIrqReg, 0x04);
    WriteRawRC(CommandReg, PCD_IDLE);
    SetBitMask(FIFOLevelReg, 0x80);
    for (unsigned i = 0; i < len; ++i)
        WriteRawRC(FIFODataReg, in[i]);
    WriteRawRC(CommandReg, PCD_CALCCRC);
    int polls = 255;
    unsigned char n = 0;
    do {
        n = ReadRawRC(DivIrqReg);
        --polls;
    } while (polls != 0 && !(n & 0x04) && !givenUp());
    out[0] = ReadRawRC(CRCResultRegL);
    out[1] = ReadRawRC(CRCResultRegM);
}

unsigned char CMfrc522::TagRequest(unsigned char req, unsigned char *type)
{
    Operation op(this);
    unsigned char buf[MAXRLEN] = {};
    unsigned int bits = 0;
    // The request is a short frame: only 7 bits of the single byte are sent.
    WriteRawRC(BitFramingReg, 0x07);
    ClearBitMask(Status2Reg, 0x08);
    SetBitMask(TxControlReg, 0x03);
    buf[0] = req;
    unsigned char status = TagComMF522(PCD_TRANSCEIVE, buf, 1, buf, &bits);
    // The answer must be exactly 16 bits. Anything else, a time-out included, becomes MI_ERR, and
    // type is written only on success.
    if (status == MI_OK && bits == 0x10) {
        type[0] = buf[0];
        type[1] = buf[1];
    } else {
        status = MI_ERR;
    }
    return status;
}

unsigned char CMfrc522::TagAnticoll(unsigned char *uid)
{
    Operation op(this);
    unsigned char buf[MAXRLEN] = {};
    unsigned int bits = 0;
    ClearBitMask(Status2Reg, 0x08);
    // Back to whole bytes after the 7-bit request. TagSelect does not set this itself and relies
    // on it.
    WriteRawRC(BitFramingReg, 0x00);
    ClearBitMask(CollReg, 0x80);
    buf[0] = PICC_ANTICOLL1;
    buf[1] = 0x20;
    unsigned char status = TagComMF522(PCD_TRANSCEIVE, buf, 2, buf, &bits);
    if (status == MI_OK) {
        // The fifth byte is the XOR of the four UID bytes: 12 34 56 78 (hex) must be followed by
        // 08. Only a UID that passes is handed out and kept in m_uid for authentication.
        const unsigned char check = (unsigned char)(buf[0] ^ buf[1] ^ buf[2] ^ buf[3]);
        if (check != buf[4]) {
            status = MI_ERR;
        } else {
            memcpy(uid, buf, 4);
            memcpy(m_uid, buf, 4);
        }
    }
    SetBitMask(CollReg, 0x80);
    return status;
}

// Builds the 9-byte select frame: two command bytes, four UID bytes, their XOR and the CRC. The
// tag must answer with 24 bits, one byte plus its own CRC.
unsigned char CMfrc522::TagSelect(unsigned char *uid)
{
    Operation op(this);
    unsigned char buf[MAXRLEN] = {};
    unsigned int bits = 0;
    buf[0] = PICC_ANTICOLL1;
    buf[1] = 0x70;
    buf[6] = 0;
    for (int i = 0; i < 4; ++i) {
        buf[i + 2] = uid[i];
        buf[6] ^= uid[i];
    }
    CalulateCRC(buf, 7, &buf[7]);
    ClearBitMask(Status2Reg, 0x08);
    unsigned char status = TagComMF522(PCD_TRANSCEIVE, buf, 9, buf, &bits);
    return (status == MI_OK && bits == 0x18) ? MI_OK : MI_ERR;
}

unsigned char CMfrc522::TagAuthState(unsigned char mode, unsigned char block, unsigned char *key, unsigned char *uid)
{
    Operation op(this);
    unsigned char buf[MAXRLEN] = {};
    unsigned int bits = 0;
    // Twelve bytes in the order the chip's authentication command expects: mode, block, six key
    // bytes, four UID bytes.
    buf[0] = mode;
    buf[1] = block;
    memcpy(&buf[2], key, 6);
    memcpy(&buf[8], uid, 4);
    unsigned char status = TagComMF522(PCD_AUTHENT, buf, 12, buf, &bits);
    // The command ending is not proof of success; only the encrypted-session bit in Status2Reg
    // shows that the tag accepted the key.
    if (status != MI_OK || !(ReadRawRC(Status2Reg) & 0x08))
        status = MI_ERR;
    return status;
}

unsigned char CMfrc522::TagRead(unsigned char block, unsigned char *out)
{
    Operation op(this);
    unsigned char buf[MAXRLEN] = {};
    unsigned int bits = 0;
    buf[0] = PICC_READ;
    buf[1] = block;
    CalulateCRC(buf, 2, &buf[2]);
    unsigned char status = TagComMF522(PCD_TRANSCEIVE, buf, 4, buf, &bits);
    if (status != MI_OK || bits != 0x90)
        return MI_ERR;
    // The tag's CRC_A over its 16 bytes: a block garbled on the air must not
    // pass as spool data (the chip checks it only when RxCRCEn is set, which
    // this configuration leaves off).
    if (crcA(buf, 16) != quint16(buf[16] | (buf[17] << 8))) {
        printf("read of block %u: CRC error\n", unsigned(block));
        return MI_ERR;
    }
    memcpy(out, buf, 16);
    return MI_OK;
}

// Writes in two exchanges: the command with the block number, then 16 data bytes with their CRC,
// which fill the 18-byte buffer exactly. The tag must acknowledge each with the 4-bit value 0xA;
// without the first acknowledge no data is sent.
unsigned char CMfrc522::TagWrite(unsigned char block, unsigned char *data)
{
    Operation op(this);
    unsigned char buf[MAXRLEN] = {};
    unsigned int bits = 0;
    buf[0] = PICC_WRITE;
    buf[1] = block;
    CalulateCRC(buf, 2, &buf[2]);
    unsigned char status = TagComMF522(PCD_TRANSCEIVE, buf, 4, buf, &bits);
    if (status != MI_OK || bits != 4 || (buf[0] & 0x0F) != 0x0A)
        return MI_ERR;
    memcpy(buf, data, 16);
    CalulateCRC(buf, 16, &buf[16]);
    status = TagComMF522(PCD_TRANSCEIVE, buf, 18, buf, &bits);
    if (status != MI_OK || bits != 4 || (buf[0] & 0x0F) != 0x0A)
        return MI_ERR;
    return MI_OK;
}

// A tag does not answer a halt, so MI_NOTAGERR is the normal result here rather than a sign of
// trouble.
char CMfrc522::TagHalt()
{
    Operation op(this);
    unsigned char buf[MAXRLEN] = {};
    unsigned int bits = 0;
    buf[0] = PICC_HALT;
    buf[1] = 0;
    CalulateCRC(buf, 2, &buf[2]);
    return (char)TagComMF522(PCD_TRANSCEIVE, buf, 4, buf, &bits);
}

// Each step needs the one before it: the request wakes the tag, anticollision yields the UID, and
// select addresses it. The outer Operation spans all three, so a silent chip is waited for once.
int CMfrc522::IsFindCard(unsigned char req_code, unsigned char *type, unsigned char *uid)
{
    Operation op(this);
    if (!type || !uid || (req_code != 0x26 && req_code != 0x52))
        return -7;
    if (TagRequest(req_code, type) != MI_OK)
        return -4;
    if (TagAnticoll(uid) != MI_OK) {
        printf("get uid error\n");
        return -5;
    }
    if (TagSelect(uid) != MI_OK) {
        printf("select card error\n");
        return -6;
    }
    return 0;
}

// Takes a physical block number and the UID of the last successful anticollision, so a tag must
// have been found first.
unsigned char CMfrc522::AuthActualAddrKeyA(unsigned char block, unsigned char *keyA)
{
    if (!keyA)
        return 249;
    if (TagAuthState(PICC_AUTHENT1A, block, keyA, m_uid) != MI_OK) {
        printf("auth error\n");
        return 253;
    }
    return 0;
}

unsigned char CMfrc522::UsingAESEncrypt(unsigned char *in, unsigned char *out)
{
    return aesBlock(true, m_aesKey, in, out) ? 0 : 248;
}

unsigned char CMfrc522::UsingAESDecrypt(unsigned char *in, unsigned char *out)
{
    return aesBlock(false, m_aesKey, in, out) ? 0 : 248;
}

// Authenticates, reads and decrypts block by block. From addr 1, 20 bytes take 16 from virtual
// block 1 and 4 from block 2. After an error, pValue may already hold earlier blocks; a len of 0
// or less returns at once without touching the tag.
int CMfrc522::ReadFromCard(unsigned char addr, unsigned char *pValue, int len)
{
    Operation op(this);
    if (!pValue)
        return -7;
    int remaining = len;
    unsigned char *dst = pValue;
    while (remaining > 0) {
        // Skips each fourth physical block, the sector trailer: virtual 2, 3, 5, 6 become 2, 4, 6,
        // 8. The sum fits the byte up to addr 191.
        const unsigned char block = (unsigned char)(addr + addr / 3);
        if (AuthActualAddrKeyA(block, m_keyA) != 0)
            return -3;
        unsigned char cipher[16];
        if (TagRead(block, cipher) != MI_OK)
            return -2;
        unsigned char plain[16] = {};
        if (UsingAESDecrypt(cipher, plain) != 0)
            return -2;                           // never hand out bytes that were not decrypted
        const int n = remaining < 16 ? remaining : 16;
        memcpy(dst, plain, size_t(n));
        dst += n;
        remaining -= n;
        ++addr;
    }
    return len;
}

// Encrypts before each authentication and write. From addr 2, 20 bytes go to physical blocks 2 and
// 4. There is no rollback: a failure part way leaves the earlier blocks with their new content.
int CMfrc522::WriteToCard(unsigned char addr, unsigned char *pData, int len)
{
    Operation op(this);
    if (!pData || len <= 0)
        return -7;
    int remaining = len;
    const unsigned char *src = pData;
    while (remaining > 0) {
        // Zeroed for each block, so a short last piece is padded: with 4 bytes left, 12 zero bytes
        // are encrypted along with them and overwrite the rest of that block.
        unsigned char plain[16] = {};
        const int n = remaining < 16 ? remaining : 16;
        memcpy(plain, src, size_t(n));
        unsigned char cipher[16] = {};
        if (UsingAESEncrypt(plain, cipher) != 0)
            return -2;                           // never put unencrypted bytes on a tag
        const unsigned char block = (unsigned char)(addr + addr / 3);
        if (AuthActualAddrKeyA(block, m_keyA) != 0)
            return -3;
        if (TagWrite(block, cipher) != MI_OK)
            return -2;
        src += n;
        remaining -= n;
        ++addr;
    }
    return len;
}
