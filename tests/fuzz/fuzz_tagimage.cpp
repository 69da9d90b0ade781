// The tag reader's card image (a MIFARE Classic 1K dump, as the simulated
// reader loads it from tag/holder.mfd: MifareTagSim::load), read the way the
// printer reads a spool tag: request, anticollision, select, then per data
// block Key A authentication and a block read, AES decryption and the
// record's decoding and check. An input of 1024 bytes is the image itself;
// a shorter one is a UID (4 bytes) and a plain record, written on a fresh
// tag with the build's keys as the printer writes one.
#include "FuzzSupport.h"
#include "CReadRfidInfo/rfid_Message_List.h"
#include "MifareTagSim.h"
#include "mfrc522/CMfrc522.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

static QByteArray imageFrom(const QByteArray &bytes)
{
    if (bytes.size() >= MifareTagSim::ImageSize)
        return bytes;   // a dump as it is; load() takes only the exact size
    const QByteArray uid = bytes.left(4).leftJustified(4, '\0');
    QByteArray image = MifareTagSim::blankImage(uid, CMfrc522::defaultKeyA());
    QByteArray plain = bytes.mid(4).left(rfid_Message_List::TagSize);
    CMfrc522 *chip = CMfrc522::Instantialize();
    for (int v = 0; v * 16 < plain.size(); ++v) {
        unsigned char in[16] = {}, out[16] = {};
        std::memcpy(in, plain.constData() + v * 16, size_t(qMin(16, plain.size() - v * 16)));
        chip->UsingAESEncrypt(in, out);
        const int addr = rfid_Message_List::WholeAddress + v;
        image.replace((addr + addr / 3) * 16, 16, QByteArray(reinterpret_cast<const char *>(out), 16));
    }
    return image;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MifareTagSim tag;
    const QByteArray image = imageFrom(fuzz::bytesOf(data, size));
    if (!tag.load(image)) {
        if (image.size() == MifareTagSim::ImageSize)
            __builtin_trap();
        return 0;
    }
    MifareTagSim::Answer a = tag.frame(QByteArray(1, char(0x26)), 7, false);
    if (a.silent)
        return 0;
    a = tag.frame(QByteArrayLiteral("\x93\x20"), 0, false);
    if (a.silent || a.bytes.size() != 5)
        return 0;
    const QByteArray uid = a.bytes.left(4);
    a = tag.frame(MifareTagSim::withCrc(QByteArrayLiteral("\x93\x70") + a.bytes), 0, false);
    if (a.silent)
        return 0;
    QByteArray plain;
    CMfrc522 *chip = CMfrc522::Instantialize();
    for (int v = 0; plain.size() < rfid_Message_List::TagSize; ++v) {
        const int addr = rfid_Message_List::WholeAddress + v;
        const quint8 block = quint8(addr + addr / 3);
        if (!tag.authenticate(0x60, block, CMfrc522::defaultKeyA(), uid))
            return 0;
        QByteArray read(2, '\0');
        read[0] = char(0x30);
        read[1] = char(block);
        a = tag.frame(MifareTagSim::withCrc(read), 0, true);
        if (a.silent || a.bytes.size() != 18 || MifareTagSim::crcA(a.bytes.left(16)) != quint16(quint8(a.bytes.at(16)) | quint8(a.bytes.at(17)) << 8))
            return 0;
        unsigned char in[16], out[16] = {};
        std::memcpy(in, a.bytes.constData(), 16);
        if (chip->UsingAESDecrypt(in, out) != 0)
            __builtin_trap();
        plain.append(reinterpret_cast<const char *>(out), 16);
    }
    const rfid_Message_List record = rfid_Message_List::fromTagBytes(plain.left(rfid_Message_List::TagSize));
    QString why;
    record.isSound(&why);
    tag.frame(MifareTagSim::withCrc(QByteArrayLiteral("\x50\x00")), 0, true);
    return 0;
}
