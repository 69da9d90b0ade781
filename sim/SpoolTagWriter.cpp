/*
 * Builds a tag image in two stages: named values are packed into a plain record, and image() later
 * encrypts that record and places it in the tag's blocks. set() and patch() edit the same bytes,
 * so where they overlap the later call wins. Both leave the record's length unchanged, which the
 * block arithmetic in image() relies on. writeCommand() drives the whole path from command-line
 * options, applying them in the order given.
 */
#include "SpoolTagWriter.h"

#include "MifareTagSim.h"

#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <memory>
#include <openssl/evp.h>

namespace {

// Decides how set() turns text into bytes. Byte and Word are parsed alike, the width coming from
// Field::size; Tenths and Hundredths are decimals stored as scaled integers.
enum Kind { Byte, Word, Text, Tenths, Hundredths };

// One entry of the layout table. The entries follow each other without gaps, the last ending at 67
// + 2 = 69, so a changed size moves every later offset and RecordSize.
struct Field {
    const char *name;
    int offset;
    int size;
    Kind kind;
};

// The record's layout on the tag (little-endian numbers, texts right-aligned with blanks).
const Field Fields[] = {
    {"version_number", 0, 1, Byte},
    {"part_number", 1, 6, Text},
    {"manufacturer", 7, 1, Byte},
    {"year", 8, 1, Byte},
    {"month", 9, 1, Byte},
    {"day", 10, 1, Byte},
    {"filament_type", 11, 16, Text},
    {"filament_color", 27, 16, Text},
    {"extruder_min_temp", 43, 2, Word},
    {"extruder_max_temp", 45, 2, Word},
    {"extruder_def_temp", 47, 2, Word},
    {"plate_min_temp", 49, 2, Word},
    {"plate_max_temp", 51, 2, Word},
    {"plate_def_temp", 53, 2, Word},
    {"chamber_fan_control_min_temp", 55, 2, Word},
    {"chamber_fan_control_max_temp", 57, 2, Word},
    {"chamber_fan_control_def_temp", 59, 2, Word},
    {"fan_control_speed", 61, 1, Byte},
    {"print_speed_mp", 62, 1, Tenths},
    {"extruder_mp", 63, 1, Hundredths},
    {"print_timer_mp", 64, 1, Tenths},
    {"remain_length", 65, 2, Word},
    {"safe", 67, 2, Word},
};

// A new PLA spool as the station prepares it.
const char *const Defaults[][2] = {
    {"version_number", "1"}, {"part_number", "PLA001"}, {"manufacturer", "1"},
    {"year", "24"}, {"month", "5"}, {"day", "17"},
    {"filament_type", "PLA"}, {"filament_color", "WHITE"},
    {"extruder_min_temp", "200"}, {"extruder_max_temp", "240"}, {"extruder_def_temp", "230"},
    {"plate_min_temp", "0"}, {"plate_max_temp", "70"}, {"plate_def_temp", "60"},
    {"chamber_fan_control_min_temp", "85"}, {"chamber_fan_control_max_temp", "100"},
    {"chamber_fan_control_def_temp", "1"}, {"fan_control_speed", "100"},
    {"print_speed_mp", "1.0"}, {"extruder_mp", "1.0"}, {"print_timer_mp", "1.0"},
    {"remain_length", "27500"}, {"safe", "1111"},
};

// Encrypts exactly one 16-byte block in ECB mode, which takes no IV. On failure *out holds no
// usable data.
bool encryptBlock(const QByteArray &key, const QByteArray &plain, QByteArray *out)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Room for a second block while OpenSSL works; the result is cut to 16 bytes at the end.
    out->resize(32);
    int n = 0, tail = 0;
    if (!ctx || key.size() != 16 || plain.size() != 16
        || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr,
                              reinterpret_cast<const unsigned char *>(key.constData()), nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1
        || EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out->data()), &n,
                             reinterpret_cast<const unsigned char *>(plain.constData()), 16) != 1
        || EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out->data()) + n, &tail) != 1
        || n + tail != 16)
        return false;
    out->resize(16);
    return true;
}

}  // namespace

SpoolTagWriter::SpoolTagWriter()
    : m_record(RecordSize, '\0'), m_aesKey(configuredAesKey()), m_keyA(configuredKeyA()),
      m_uid(QByteArray::fromHex("3a7f10c4"))
{
    // The defaults take the same conversion as user values, so the record must already have its
    // full size here.
    for (const auto &d : Defaults)
        set(QLatin1String(d[0]), QLatin1String(d[1]), nullptr);
}

QByteArray SpoolTagWriter::configuredAesKey()
{
    // The AES key is taken as literal text, 16 characters for 16 bytes, whereas Key A below is
    // written as hex digits, 12 for 6 bytes. image() checks both lengths.
    return QByteArrayLiteral(QV61_TAG_AES_KEY);
}

QByteArray SpoolTagWriter::configuredKeyA()
{
    return QByteArray::fromHex(QV61_TAG_KEY_A);
}

// Names match exactly, case included. On failure the record stays as it was; error may be null.
bool SpoolTagWriter::set(const QString &name, const QString &value, QString *error)
{
    for (const Field &f : Fields) {
        if (name != QLatin1String(f.name))
            continue;
        bool ok = true;
        long v = 0;
        switch (f.kind) {
        case Text: {
            const QByteArray text = value.toUtf8();
            // "PLA" in a 16-byte cell becomes 13 blanks and the text. A longer text keeps its
            // first bytes and still succeeds: "PLA0012" is stored as "PLA001" in a 6-byte cell.
            // Lengths count UTF-8 bytes.
            QByteArray cell = QByteArray(qMax(0, f.size - text.size()), ' ') + text;
            m_record.replace(f.offset, f.size, cell.left(f.size));
            return true;
        }
        case Byte:
        case Word:
            v = value.toLong(&ok);
            // Lets a full year through the range check by its low byte: 2024 is stored as 232,
            // while 24 stays 24.
            if (ok && name == QLatin1String("year"))
                v &= 0xFF;
            break;
        case Tenths:
        case Hundredths:
            // Rounding matters because 0.29 * 100 comes out just below 29 in binary floating
            // point, and truncation would store 28.
            v = std::lround(value.toDouble(&ok) * (f.kind == Tenths ? 10 : 100));
            break;
        }
        const long max = f.size == 1 ? 0xFF : 0xFFFF;
        if (!ok || v < 0 || v > max) {
            if (error)
                *error = QStringLiteral("%1: %2 does not fit the field").arg(name, value);
            return false;
        }
        // Low byte first: 27500 is 0x6B6C, so 0x6C goes to offset 65 and 0x6B to 66.
        m_record[f.offset] = char(v & 0xFF);
        if (f.size == 2)
            m_record[f.offset + 1] = char((v >> 8) & 0xFF);
        return true;
    }
    if (error)
        *error = QStringLiteral("unknown field %1").arg(name);
    return false;
}

bool SpoolTagWriter::patch(int offset, const QByteArray &bytes, QString *error)
{
    // Keeps the record at its fixed length: at offset 67 two bytes fit and three are refused.
    if (offset < 0 || offset + bytes.size() > RecordSize) {
        if (error)
            *error = QStringLiteral("patch at %1 of %2 bytes lies outside the record").arg(offset).arg(bytes.size());
        return false;
    }
    m_record.replace(offset, bytes.size(), bytes);
    return true;
}

QByteArray SpoolTagWriter::image(QString *error) const
{
    // The setters take any length, so wrong keys and UIDs are caught here, before an image is
    // built.
    if (m_uid.size() != 4 || m_keyA.size() != 6 || m_aesKey.size() != 16) {
        if (error)
            *error = QStringLiteral("the UID takes 4 bytes, Key A 6 and the AES key 16");
        return QByteArray();
    }
    QByteArray image = MifareTagSim::blankImage(m_uid, m_keyA);
    // Byte 4 follows the four UID bytes. XOR with a nonzero value guarantees a check byte that
    // differs from the right one.
    if (m_badCheckByte)
        image[4] = char(image.at(4) ^ 0x5A);
    QByteArray plain = m_record;
    // Five blocks make 80 bytes, so 11 zeros follow the 69 of the record.
    plain.append(QByteArray(80 - plain.size(), '\0'));          // the last block is filled with zeros
    for (int i = 0; i < 5; ++i) {
        QByteArray cipher;
        if (!encryptBlock(m_aesKey, plain.mid(i * 16, 16), &cipher)) {
            if (error)
                *error = QStringLiteral("AES-128 encryption failed");
            return QByteArray();
        }
        // The step over the trailer shows at i = 2: data block 6 becomes physical block 8, byte
        // 128 of the image, leaving block 7 alone.
        image.replace(physicalBlock(4 + i) * 16, 16, cipher);
    }
    return image;
}

// Returns 0 on success, 2 for wrong usage and 1 for a refused value or a failed write. args[0] is
// the output file.
int SpoolTagWriter::writeCommand(const QStringList &args)
{
    QTextStream err(stderr);
    if (args.isEmpty()) {
        err << "usage: qv61-sim tag-write FILE [--set field=value]... [--patch OFFSET=HEX]...\n"
               "                          [--uid HEX8] [--key-a HEX12] [--aes-key TEXT16] [--bad-bcc]\n";
        return 2;
    }
    SpoolTagWriter writer;
    QString error;
    for (int i = 1; i < args.size(); ++i) {
        const QString &opt = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (opt == QLatin1String("--bad-bcc")) {
            writer.setBadCheckByte(true);
            continue;
        }
        if (!hasValue) {
            err << "qv61-sim tag-write: " << opt << " needs a value\n";
            return 2;
        }
        const QString value = args.at(++i);
        // Only the first '=' splits, so a field value may itself contain one.
        const int eq = value.indexOf(QLatin1Char('='));
        bool ok = true;
        if (opt == QLatin1String("--set") && eq > 0) {
            ok = writer.set(value.left(eq), value.mid(eq + 1), &error);
        } else if (opt == QLatin1String("--patch") && eq > 0) {
            bool isNumber = false;
            // Offsets are decimal; one written as 0x10 is refused.
            const int offset = value.left(eq).toInt(&isNumber);
            ok = isNumber && writer.patch(offset, QByteArray::fromHex(value.mid(eq + 1).toLatin1()), &error);
        } else if (opt == QLatin1String("--uid")) {
            writer.setUid(QByteArray::fromHex(value.toLatin1()));
        } else if (opt == QLatin1String("--key-a")) {
            writer.setKeyA(QByteArray::fromHex(value.toLatin1()));
        } else if (opt == QLatin1String("--aes-key")) {
            writer.setAesKey(value.toLatin1());
        } else {
            err << "qv61-sim tag-write: unknown option " << opt << "\n";
            return 2;
        }
        if (!ok) {
            // A patch offset that is no number sets no error text, so the argument itself is
            // shown.
            err << "qv61-sim tag-write: " << (error.isEmpty() ? value : error) << "\n";
            return 1;
        }
    }
    const QByteArray image = writer.image(&error);
    if (image.isEmpty()) {
        err << "qv61-sim tag-write: " << error << "\n";
        return 1;
    }
    // The target is replaced only by commit(), so a failed write leaves an earlier image intact.
    QSaveFile out(args.first());
    if (!out.open(QIODevice::WriteOnly) || out.write(image) != image.size() || !out.commit()) {
        err << "qv61-sim tag-write: cannot write " << args.first() << "\n";
        return 1;
    }
    return 0;
}
