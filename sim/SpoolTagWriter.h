#ifndef SPOOLTAGWRITER_H
#define SPOOLTAGWRITER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Prepares spool tags the way the spool maker's station does: the spool
// record's 69 plain bytes laid out from field values, each 16-byte block
// encrypted with AES-128 under the system's key, stored in the tag's data
// blocks from data block 4 on (physical 5, 6, 8, 9, 10), on a MIFARE Classic
// 1K image whose sector trailers carry the system's Key A.
//
// Keys, UID and the record can be changed, and raw bytes patched into the
// plain record, to make tags the printer must refuse.
class SpoolTagWriter
{
public:
    static constexpr int RecordSize = 69;

    SpoolTagWriter();

    // Sets one record field by its name (version_number, part_number, ...,
    // remain_length, safe); multipliers are given as decimals ("0.9").
    bool set(const QString &field, const QString &value, QString *error);
    // Overwrites plain record bytes from offset on.
    bool patch(int offset, const QByteArray &bytes, QString *error);

    void setAesKey(const QByteArray &key) { m_aesKey = key; }
    void setKeyA(const QByteArray &key) { m_keyA = key; }
    void setUid(const QByteArray &uid) { m_uid = uid; }
    void setBadCheckByte(bool bad) { m_badCheckByte = bad; }

    QByteArray plainRecord() const { return m_record; }
    // The 1024-byte tag image; empty (with error) when encryption fails.
    QByteArray image(QString *error) const;

    // The keys the firmware is built with.
    static QByteArray configuredAesKey();
    static QByteArray configuredKeyA();

    // Physical block of a data block: data blocks skip each sector trailer.
    static int physicalBlock(int dataBlock) { return dataBlock + dataBlock / 3; }

    // qv61-sim tag-write FILE [--set field=value]... [--patch OFFSET=HEX]...
    //                   [--uid HEX8] [--key-a HEX12] [--aes-key TEXT16] [--bad-bcc]
    static int writeCommand(const QStringList &args);

private:
    QByteArray m_record;
    QByteArray m_aesKey;
    QByteArray m_keyA;
    QByteArray m_uid;
    bool m_badCheckByte = false;
};

#endif
