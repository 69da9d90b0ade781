#ifndef MIFARETAGSIM_H
#define MIFARETAGSIM_H

#include <QByteArray>
#include <QString>

// One MIFARE Classic 1K tag as the reader's antenna sees it.
//
// Its memory is the usual 1024-byte dump of 64 blocks: block 0 holds the
// UID, its check byte (BCC), SAK and ATQA; every fourth block is a sector
// trailer with Key A, the access bits and Key B. The tag walks through the
// ISO/IEC 14443-3 type A states and answers the frames the reader chip sends
// in plain form: the Crypto1 layer the chip adds after an authentication is
// not modelled, only whether the chip has switched it on.
//
// Besides answering, the tag notices misuse that a single driver following
// its own sequence (search, then per block authenticate and transfer, then
// halt) never produces, but two drivers sharing one chip do: a search or a
// selection while the tag is selected, a block transferred without the
// authentication made just for it, a write whose data frame does not follow.
class MifareTagSim
{
public:
    enum State { Idle, Ready, Active, Authenticated, Halted };

    static constexpr int BlockCount = 64;
    static constexpr int ImageSize = BlockCount * 16;

    struct Answer {
        bool silent = true;
        QByteArray bytes;
        int lastBits = 0;          // valid bits of the last byte; 0 = all eight
    };

    // A 1024-byte image; anything else is refused.
    bool load(const QByteArray &image);
    const QByteArray &image() const { return m_image; }
    // True once after each change the reader made to the blocks.
    bool takeModified();

    State state() const { return m_state; }
    static QString stateName(State state);

    // One frame from the reader: its bytes and the valid bits of the last
    // byte (0 = eight). cryptoOn tells whether the chip's Crypto1 unit is on.
    Answer frame(const QByteArray &bytes, int lastBits, bool cryptoOn);
    // The chip's MFAuthent command: mode 0x60 (Key A) or 0x61 (Key B).
    bool authenticate(quint8 mode, quint8 block, const QByteArray &key, const QByteArray &uid);
    // The reader's field went off: the tag loses its state.
    void fieldOff();

    // What the last frame or authentication did, for the log; and, when
    // not empty, the misuse it showed (see above).
    QString note() const { return m_note; }
    QString misuse() const { return m_misuse; }

    // CRC_A of ISO/IEC 14443-3 (initial value 0x6363), low byte first on air.
    static quint16 crcA(const QByteArray &bytes);
    // The same CRC from another preset (the reader chip's CalcCRC takes its preset from ModeReg).
    static quint16 crc(const QByteArray &bytes, quint16 preset);
    static QByteArray withCrc(const QByteArray &bytes);
    static bool isTrailer(int block) { return block % 4 == 3; }

    // A fresh tag: block 0 from the UID (check byte computed, SAK 0x08,
    // ATQA 0x0004), zero data blocks, every trailer with keyA, the transport
    // access bits and Key B all 0xFF.
    static QByteArray blankImage(const QByteArray &uid, const QByteArray &keyA);

private:
    Answer silent(const QString &note);
    Answer ack(bool ok);
    bool crcOk(const QByteArray &bytes) const;
    bool checkTransfer(int block, const char *what);
    QByteArray uid() const { return m_image.left(4); }

    QByteArray m_image;
    State m_state = Idle;
    bool m_wasHalted = false;      // where an unexpected frame sends the tag back to
    int m_authSector = -1;
    int m_authBlock = -1;          // block named by the last authentication, until its transfer
    int m_writeBlock = -1;         // a write command was acknowledged; its data frame is due
    bool m_modified = false;
    QString m_note;
    QString m_misuse;
};

#endif
