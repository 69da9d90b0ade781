// The spool tag's record: its 69 bytes after AES decoded and checked as the
// reader does (rfid_Message_List::fromTagBytes, isSound). The input is taken
// both as the plain record and as the tag's cipher blocks, decrypted with the
// build's key first (CMfrc522::UsingAESDecrypt).
#include "FuzzSupport.h"
#include "CReadRfidInfo/rfid_Message_List.h"
#include "mfrc522/CMfrc522.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

static void decode(const QByteArray &plain)
{
    const rfid_Message_List record = rfid_Message_List::fromTagBytes(plain);
    QString why;
    if (!record.isSound(&why))
        return;
    // A sound record survives being written back and read again.
    const QByteArray again = record.toTagBytes();
    if (again.size() != rfid_Message_List::TagSize)
        __builtin_trap();
    const rfid_Message_List back = rfid_Message_List::fromTagBytes(again);
    if (!back.isSound() || back.toTagBytes() != again)
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    decode(bytes);
    QByteArray plain;
    CMfrc522 *chip = CMfrc522::Instantialize();
    for (int at = 0; at < bytes.size() && plain.size() < rfid_Message_List::TagSize; at += 16) {
        unsigned char in[16] = {}, out[16] = {};
        std::memcpy(in, bytes.constData() + at, size_t(qMin(16, bytes.size() - at)));
        if (chip->UsingAESDecrypt(in, out) != 0)
            __builtin_trap();
        plain.append(reinterpret_cast<const char *>(out), 16);
    }
    decode(plain.left(rfid_Message_List::TagSize));
    return 0;
}
