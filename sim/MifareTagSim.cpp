/*
 * Answers a card reader's frames as one MIFARE Classic tag held in a byte image. frame() moves the
 * tag from idle through ready to selected, authenticate() opens a sector, and reads and writes
 * then work on that sector's blocks. A write takes two frames: the command stores its block number
 * in m_writeBlock and the next frame is taken as its data. Garbled frames and wrong keys drop a
 * selected tag back to idle or halted. m_note and m_misuse describe the last exchange only: what
 * the tag did, and where the reader broke the expected order.
 */
#include "MifareTagSim.h"

namespace {

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

}  // namespace

bool MifareTagSim::load(const QByteArray &image)
{
    // An image of the wrong size is refused with the old tag left in place. A new one counts as a
    // different tag, so the session is reset with it.
    if (image.size() != ImageSize)
        return false;
    m_image = image;
    fieldOff();
    m_modified = false;
    return true;
}

bool MifareTagSim::takeModified()
{
    // Reading clears the flag, so a change is told once.
    const bool was = m_modified;
    m_modified = false;
    return was;
}

QString MifareTagSim::stateName(State state)
{
    switch (state) {
    case Idle: return QStringLiteral("idle");
    case Ready: return QStringLiteral("ready");
    case Active: return QStringLiteral("selected");
    case Authenticated: return QStringLiteral("authenticated");
    case Halted: return QStringLiteral("halted");
    }
    return QString();
}

void MifareTagSim::fieldOff()
{
    m_state = Idle;
    m_wasHalted = false;
    m_authSector = m_authBlock = m_writeBlock = -1;
}

quint16 MifareTagSim::crcA(const QByteArray &bytes)
{
    return crc(bytes, 0x6363);
}

quint16 MifareTagSim::crc(const QByteArray &bytes, quint16 preset)
{
    // CRC_A, worked byte by byte: 0x50 0x00 from the preset 0x6363 gives 0x037B, then 0xCD57.
    // withCrc() puts the low byte first, so that frame ends in 57 CD.
    quint16 crc = preset;
    for (char c : bytes) {
        quint8 b = quint8(c) ^ quint8(crc & 0xFF);
        b ^= quint8(b << 4);
        crc = quint16((crc >> 8) ^ (quint16(b) << 8) ^ (quint16(b) << 3) ^ (b >> 4));
    }
    return crc;
}

QByteArray MifareTagSim::withCrc(const QByteArray &bytes)
{
    const quint16 crc = crcA(bytes);
    return bytes + QByteArray(1, char(crc & 0xFF)) + QByteArray(1, char(crc >> 8));
}

bool MifareTagSim::crcOk(const QByteArray &bytes) const
{
    // At least one byte must stand before the two of the CRC.
    return bytes.size() > 2 && withCrc(bytes.left(bytes.size() - 2)) == bytes;
}

QByteArray MifareTagSim::blankImage(const QByteArray &uid, const QByteArray &keyA)
{
    QByteArray image(ImageSize, '\0');
    for (int i = 0; i < 4; ++i)
        image[i] = uid.at(i);
    // The check byte is the XOR of the four UID bytes: 01 02 03 04 gives 04. Anticollision sends
    // these first five bytes and select compares them.
    image[4] = char(uid.at(0) ^ uid.at(1) ^ uid.at(2) ^ uid.at(3));
    image[5] = char(0x08);                       // SAK: MIFARE Classic 1K
    image[6] = char(0x04);                       // ATQA, low byte first
    image[7] = char(0x00);
    const QByteArray maker = QByteArrayLiteral("QV61SIMTAG");
    image.replace(8, maker.size(), maker);
    const QByteArray access = QByteArray::fromHex("ff078069");
    for (int block = 3; block < BlockCount; block += 4) {
        // Six bytes of Key A, four of access bits and six of Key B fill the block's 16. keyA must
        // supply its six bytes, as a shorter trailer would shrink the image.
        const QByteArray trailer = keyA.left(6) + access + QByteArray(6, char(0xFF));
        image.replace(block * 16, 16, trailer);
    }
    return image;
}

MifareTagSim::Answer MifareTagSim::silent(const QString &note)
{
    m_note = note;
    return Answer();
}

MifareTagSim::Answer MifareTagSim::ack(bool ok)
{
    Answer a;
    a.silent = false;
    // The answer is only four bits long: 0xA accepts, 0x4 refuses.
    a.bytes = QByteArray(1, char(ok ? 0x0A : 0x04));
    a.lastBits = 4;
    return a;
}

// Makes two separate judgements: a transfer without an authentication for this very block is
// recorded as misuse, but it still goes through when the sector is open. Clearing m_authBlock
// makes each authentication good for one transfer: after authenticating block 4, reading 4 is
// fine, and reading 5 next is noted yet answered.
bool MifareTagSim::checkTransfer(int block, const char *what)
{
    if (m_authBlock != block) {
        m_misuse = QStringLiteral("%1 of block %2 without an authentication of its own (last authenticated: %3)")
                       .arg(QLatin1String(what)).arg(block).arg(m_authBlock);
    }
    m_authBlock = -1;
    return m_state == Authenticated && block / 4 == m_authSector;
}

MifareTagSim::Answer MifareTagSim::frame(const QByteArray &bytes, int lastBits, bool cryptoOn)
{
    m_note.clear();
    m_misuse.clear();
    if (bytes.isEmpty())
        return silent(QStringLiteral("empty frame"));

    // A write whose command was acknowledged takes the next frame as its data.
    if (m_writeBlock >= 0) {
        const int block = m_writeBlock;
        // Cleared before the check, so one frame alone is taken as data, good or bad. 18 bytes are
        // 16 of data and 2 of CRC.
        m_writeBlock = -1;
        if (bytes.size() == 18 && lastBits == 0 && crcOk(bytes)) {
            m_image.replace(block * 16, 16, bytes.left(16));
            m_modified = true;
            m_note = QStringLiteral("block %1 written").arg(block);
            return ack(true);
        }
        m_misuse = QStringLiteral("data of the write to block %1 expected, got %2").arg(block).arg(hex(bytes));
        m_state = m_wasHalted ? Halted : Idle;
        m_authSector = -1;
        m_note = QStringLiteral("write of block %1 broken off").arg(block);
        return ack(false);
    }

    const quint8 cmd = quint8(bytes.at(0));
    const bool selected = m_state == Active || m_state == Authenticated;

    // Short frames: REQA 0x26 and WUPA 0x52, seven bits.
    if (lastBits == 7 && bytes.size() == 1) {
        if (selected)
            m_misuse = QStringLiteral("search (%1) while the tag is %2").arg(hex(bytes), stateName(m_state));
        // 0x26 wakes an idle tag only; 0x52 wakes a halted one too.
        const bool wakes = (cmd == 0x26 && m_state == Idle) || (cmd == 0x52 && (m_state == Idle || m_state == Halted));
        if (!wakes) {
            if (selected || m_state == Ready) {
                m_state = m_wasHalted ? Halted : Idle;
                m_authSector = -1;
            }
            return silent(cmd == 0x26 || cmd == 0x52 ? QStringLiteral("not answering in state %1").arg(stateName(m_state))
                                                     : QStringLiteral("unknown short frame"));
        }
        // Remembers where the tag was woken from, because later errors send it back there: a tag
        // woken from halt then ignores 0x26 again.
        m_wasHalted = m_state == Halted;
        m_state = Ready;
        Answer a;
        a.silent = false;
        a.bytes = m_image.mid(6, 2);
        m_note = QStringLiteral("answer to request");
        return a;
    }
    if (lastBits != 0)
        return silent(QStringLiteral("frame of %1 bits ignored").arg(lastBits));

    // Crypto1 on the reader side while the tag has no session (or the other
    // way round): the tag cannot make sense of what it receives.
    if (cryptoOn != (m_state == Authenticated)) {
        if (selected)
            m_misuse = QStringLiteral("frame %1 with the reader's crypto %2 while the tag is %3")
                           .arg(hex(bytes), cryptoOn ? QStringLiteral("on") : QStringLiteral("off"), stateName(m_state));
        m_state = m_wasHalted ? Halted : Idle;
        m_authSector = -1;
        return silent(QStringLiteral("garbled frame"));
    }

    // Anticollision, cascade level 1: 0x93 0x20, no CRC.
    if (bytes.size() == 2 && cmd == 0x93 && quint8(bytes.at(1)) == 0x20) {
        if (selected)
            m_misuse = QStringLiteral("anticollision while the tag is %1").arg(stateName(m_state));
        if (m_state != Ready)
            return silent(QStringLiteral("anticollision ignored in state %1").arg(stateName(m_state)));
        Answer a;
        a.silent = false;
        a.bytes = m_image.left(5);
        m_note = QStringLiteral("UID with check byte");
        return a;
    }

    if (!crcOk(bytes)) {
        if (selected || m_state == Ready) {
            m_state = m_wasHalted ? Halted : Idle;
            m_authSector = -1;
        }
        return silent(QStringLiteral("frame with a bad CRC"));
    }
    const QByteArray body = bytes.left(bytes.size() - 2);

    // Select, cascade level 1: 0x93 0x70 UID BCC.
    if (body.size() == 7 && cmd == 0x93 && quint8(body.at(1)) == 0x70) {
        if (selected)
            m_misuse = QStringLiteral("selection while the tag is %1").arg(stateName(m_state));
        // A select with another UID leaves a ready tag ready, so the reader can try again without
        // a new request.
        if (m_state != Ready || body.mid(2, 5) != m_image.left(5))
            return silent(QStringLiteral("select not for this tag"));
        m_state = Active;
        m_authSector = -1;
        Answer a;
        a.silent = false;
        a.bytes = withCrc(m_image.mid(5, 1));
        m_note = QStringLiteral("selected");
        return a;
    }

    // HLTA: 0x50 0x00. Never answered.
    if (body.size() == 2 && cmd == 0x50 && body.at(1) == 0) {
        if (selected) {
            m_state = Halted;
            m_wasHalted = true;
            m_authSector = m_authBlock = -1;
            return silent(QStringLiteral("halted"));
        }
        return silent(QStringLiteral("halt ignored in state %1").arg(stateName(m_state)));
    }

    if (!selected)
        return silent(QStringLiteral("command %1 ignored in state %2").arg(cmd, 2, 16, QLatin1Char('0')).arg(stateName(m_state)));

    // Read 0x30 and write 0xA0 of one block.
    if (body.size() == 2 && (cmd == 0x30 || cmd == 0xA0)) {
        const int block = quint8(body.at(1));
        const bool isRead = cmd == 0x30;
        if (block >= BlockCount) {
            m_note = QStringLiteral("block %1 does not exist").arg(block);
            return ack(false);
        }
        if (!checkTransfer(block, isRead ? "read" : "write")) {
            m_note = QStringLiteral("block %1 not authenticated").arg(block);
            return ack(false);
        }
        if (isRead) {
            QByteArray data = m_image.mid(block * 16, 16);
            if (isTrailer(block))
                data.replace(0, 6, QByteArray(6, '\0'));   // Key A never reads back
            Answer a;
            a.silent = false;
            a.bytes = withCrc(data);
            m_note = QStringLiteral("block %1 read").arg(block);
            return a;
        }
        // Refused whatever the access bits say. The authentication has been used up by
        // checkTransfer() already, but the sector stays open.
        if (block == 0 || isTrailer(block)) {
            m_note = QStringLiteral("block %1 is write-protected").arg(block);
            return ack(false);
        }
        // The image is unchanged so far; the block is written when the next frame brings valid
        // data.
        m_writeBlock = block;
        m_note = QStringLiteral("write of block %1 accepted").arg(block);
        return ack(true);
    }

    m_note = QStringLiteral("unknown command %1").arg(hex(body));
    return ack(false);
}

bool MifareTagSim::authenticate(quint8 mode, quint8 block, const QByteArray &key, const QByteArray &uidBytes)
{
    m_note.clear();
    m_misuse.clear();
    // A pending write is given up here; otherwise the next frame after the authentication would be
    // taken for its data.
    if (m_writeBlock >= 0) {
        m_misuse = QStringLiteral("authentication while the data of the write to block %1 is due").arg(m_writeBlock);
        m_writeBlock = -1;
    }
    if (m_state != Active && m_state != Authenticated) {
        m_note = QStringLiteral("not selected (%1)").arg(stateName(m_state));
        return false;
    }
    if ((mode != 0x60 && mode != 0x61) || block >= BlockCount || uidBytes != uid()) {
        m_note = QStringLiteral("malformed authentication");
        m_state = m_wasHalted ? Halted : Idle;
        m_authSector = m_authBlock = -1;
        return false;
    }
    const int trailer = (block / 4) * 4 + 3;
    // Mode 0x60 picks Key A at the start of the trailer, 0x61 Key B at byte 10. For block 5 the
    // trailer is block 7, so the keys lie at image bytes 112 and 122.
    const QByteArray expected = m_image.mid(trailer * 16 + (mode == 0x60 ? 0 : 10), 6);
    if (key != expected) {
        m_note = QStringLiteral("wrong key");
        // A wrong key ends the selection: the reader must search and select again.
        m_state = m_wasHalted ? Halted : Idle;
        m_authSector = m_authBlock = -1;
        return false;
    }
    m_state = Authenticated;
    // The sector decides whether transfers are allowed; the block serves the misuse check alone.
    m_authSector = block / 4;
    m_authBlock = block;
    m_note = QStringLiteral("sector %1 open").arg(block / 4);
    return true;
}
