/*
 * Emulates an MFRC522 reader chip on a pseudo-terminal, with a tag that exists as a file. Incoming
 * bytes pass from onReadable() to receive(), which splits them into register reads and writes; a
 * write may start a command, and transceive() or authenticate() then hands the FIFO content to the
 * tag model. Commands finish inside the register write that starts them, so their results are in
 * the registers before that write is answered. Before each exchange the field and the tag file are
 * checked again, so power cuts and swapped tags take effect there, and changed blocks are saved
 * back to the file.
 */
#include "TagReaderSim.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Registers of the MFRC522 that the chip model gives a meaning.
enum Reg {
    // Six-bit addresses, used directly as indexes into m_regs. Registers without a case of their
    // own in writeRegister() simply keep what is written.
    CommandReg = 0x01, ComIEnReg = 0x02, ComIrqReg = 0x04, DivIrqReg = 0x05, ErrorReg = 0x06,
    Status1Reg = 0x07, Status2Reg = 0x08, FIFODataReg = 0x09, FIFOLevelReg = 0x0A, ControlReg = 0x0C,
    BitFramingReg = 0x0D, CollReg = 0x0E, TxControlReg = 0x14, CRCResultRegH = 0x21, CRCResultRegL = 0x22,
    TModeReg = 0x2A, TReloadRegH = 0x2C, TReloadRegL = 0x2D, VersionReg = 0x37,
};

// Values of the low four bits of CommandReg.
enum Command { Idle = 0x00, CalcCRC = 0x03, Transceive = 0x0C, MFAuthent = 0x0E, SoftReset = 0x0F };

// Bits of ComIrqReg only; DivIrqReg has its own layout, where calculateCrc() sets 0x04.
enum Irq { TimerIRq = 0x01, IdleIRq = 0x10, RxIRq = 0x20, TxIRq = 0x40 };

// Applies to bytes the driver writes: the 65th is dropped and sets BufferOvfl in ErrorReg.
constexpr int FifoSize = 64;
// Bit of Status2Reg: set by a successful authentication and passed to the tag model with each
// frame.
constexpr quint8 MFCrypto1On = 0x08;
constexpr quint8 PowerDown = 0x10;
// After SoftReset: deaf while the oscillator starts, then PowerDown shows a
// little longer. Real time, whatever the program's time scale.
constexpr int ResetDeafMs = 30;
// Both times count from the reset itself, so between 30 and 45 ms bytes are accepted while
// CommandReg still reads with PowerDown set.
constexpr int ResetPowerDownMs = 45;

// Relative to the simulation root. Whether this file exists is what decides if a tag lies on the
// antenna.
const char *const HolderFile = "/sim/tag/holder.mfd";
const char *const PowerFile = "/sys/class/gpio/gpio69/value";

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

void resetRegisters(quint8 *regs)
{
    // The list below holds only nonzero values; a register absent from it resets to 0.
    memset(regs, 0, 64);
    const struct { int reg; quint8 value; } resets[] = {
        {0x01, 0x20}, {0x02, 0x80}, {0x04, 0x14}, {0x07, 0x21}, {0x0B, 0x08}, {0x0C, 0x10}, {0x0E, 0x80},
        {0x11, 0x3F}, {0x14, 0x80}, {0x16, 0x10}, {0x17, 0x84}, {0x18, 0x84}, {0x19, 0x4D}, {0x1C, 0x62},
        {0x1F, 0xEB}, {0x21, 0xFF}, {0x22, 0xFF}, {0x24, 0x26}, {0x26, 0x48}, {0x27, 0x88}, {0x28, 0x20},
        {0x29, 0x20}, {0x37, 0x92},
    };
    for (const auto &r : resets)
        regs[r.reg] = r.value;
}

}  // namespace

TagReaderSim::TagReaderSim(QObject *parent) : QObject(parent)
{
    resetRegisters(m_regs);
}

TagReaderSim::~TagReaderSim()
{
    stop();
}

QString TagReaderSim::holderPath(const QString &root)
{
    return root + QLatin1String(HolderFile);
}

QString TagReaderSim::logPath(const QString &root)
{
    return root + QStringLiteral("/sim/tagreader.log");
}

// Opens the terminal, publishes it under a fixed name and begins to listen. When the link cannot
// be made, stop() closes what was already opened.
bool TagReaderSim::start(const QString &root, QString *error)
{
    m_root = root;
    QDir().mkpath(QFileInfo(holderPath(root)).path());
    char name[256] = {0};
    struct termios raw;
    memset(&raw, 0, sizeof raw);
    // Without raw mode the terminal layer would echo bytes and translate or swallow some, such as
    // 0x0D or 0x03, which are ordinary data here.
    cfmakeraw(&raw);
    if (openpty(&m_master, &m_slave, name, &raw, nullptr) < 0) {
        if (error)
            *error = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // onReadable() reads until nothing is left, which would block forever on a blocking
    // descriptor.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    // The slave end stays open in this process too, so the master does not report a hang-up when
    // the firmware closes its side.
    fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_slavePath = QString::fromLocal8Bit(name);
    // The pseudo-terminal's own name changes from run to run; the link gives the firmware a fixed
    // one. An old link is removed first because QFile::link does not overwrite.
    m_linkPath = root + QStringLiteral("/dev/ttyO2");
    QFile::remove(m_linkPath);
    if (!QFile::link(m_slavePath, m_linkPath)) {
        if (error)
            *error = QStringLiteral("cannot link %1").arg(m_linkPath);
        stop();
        return false;
    }
    m_log.setFileName(logPath(root));
    m_log.open(QIODevice::WriteOnly | QIODevice::Append);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TagReaderSim::onReadable);
    m_powerWatch = new QFileSystemWatcher(this);
    m_powerWatch->addPath(root + QLatin1String(PowerFile));
    connect(m_powerWatch, &QFileSystemWatcher::fileChanged, this, &TagReaderSim::onPowerChanged);
    // Picks up a tag that was placed before the start.
    refreshTag();
    return true;
}

// Works after a partial start and when called twice, as each member is reset once released. The
// notifier goes before the descriptor it watches is closed.
void TagReaderSim::stop()
{
    delete m_notifier;
    m_notifier = nullptr;
    delete m_powerWatch;
    m_powerWatch = nullptr;
    // Only a symbolic link is removed, so a real file at that path survives.
    if (!m_linkPath.isEmpty() && QFileInfo(m_linkPath).isSymLink())
        QFile::remove(m_linkPath);
    m_linkPath.clear();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
    m_log.close();
}

void TagReaderSim::log(const QString &line)
{
    if (!m_log.isOpen())
        return;
    m_log.write(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz ")).toUtf8() + line.toUtf8() + "\n");
    // Flushed line by line so the log can be followed while the simulator runs.
    m_log.flush();
}

// Drains the terminal, then answers the whole batch in one write. A register write cut in two by a
// read boundary is no problem, since m_writeAddress carries over to the next call.
void TagReaderSim::onReadable()
{
    char buf[512];
    QByteArray in;
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        in.append(buf, int(n));
    }
    const QByteArray out = receive(in);
    if (m_holdAnswerMs > 0) {
        // A chip slow to answer: the reader waits, as its UART would.
        QThread::msleep(unsigned(m_holdAnswerMs));
        // The delay covers one batch only. It blocks this thread, so bytes arriving meanwhile wait
        // in the terminal.
        m_holdAnswerMs = 0;
    }
    if (!out.isEmpty()) {
        ssize_t ignored = ::write(m_master, out.constData(), size_t(out.size()));
        (void)ignored;
    }
}

void TagReaderSim::onPowerChanged()
{
    const QString path = m_root + QLatin1String(PowerFile);
    // The watcher drops a file that is removed or replaced, so the path has to be added again or
    // later changes go unseen.
    if (m_powerWatch && !m_powerWatch->files().contains(path))
        m_powerWatch->addPath(path);
    // Called for its side effect: it tells the tag when the field has just gone off.
    fieldOn();
}

// The chip's UART protocol. A first byte with bit 7 set is a read and is answered with the value;
// otherwise it is a write address, the next byte is the value, and the address is echoed. So 0x89
// reads register 0x09, while 0x09 0x26 stores 0x26 there and answers 0x09. Bytes that arrive
// during a reset are lost and get no answer.
QByteArray TagReaderSim::receive(const QByteArray &bytes)
{
    QByteArray out;
    for (char c : bytes) {
        const quint8 b = quint8(c);
        if (m_sinceReset.isValid() && !m_sinceReset.hasExpired(ResetDeafMs)) {
            log(QStringLiteral("byte %1 lost: chip resetting").arg(b, 2, 16, QLatin1Char('0')));
            continue;
        }
        if (m_writeAddress >= 0) {
            const int address = m_writeAddress;
            // Cleared first, so that the next byte starts a new access.
            m_writeAddress = -1;
            writeRegister(address & 0x3F, b);
            // Echoed after the register write, so a driver that waits for the echo finds the
            // command already carried out.
            out.append(char(address));
        } else if (b & 0x80) {
            out.append(char(readRegister(b & 0x3F)));
        } else {
            m_writeAddress = b;
        }
    }
    return out;
}

quint8 TagReaderSim::readRegister(int reg)
{
    switch (reg) {
    case ComIrqReg:
    case DivIrqReg:
        // Bit 7 only selects set or clear on a write, so it reads as 0.
        return m_regs[reg] & 0x7F;
    case FIFODataReg: {
        // Reading takes the byte out of the FIFO, and an empty FIFO gives 0; drivers have to go by
        // FIFOLevelReg to tell that from data.
        if (m_fifo.isEmpty())
            return 0;
        const quint8 v = quint8(m_fifo.at(0));
        m_fifo.remove(0, 1);
        return v;
    }
    case FIFOLevelReg:
        return quint8(m_fifo.size());
    case CommandReg:
        if (m_sinceReset.isValid() && !m_sinceReset.hasExpired(ResetPowerDownMs))
            return quint8(m_regs[reg] | PowerDown);
        return m_regs[reg];
    default:
        return m_regs[reg];
    }
}

void TagReaderSim::writeRegister(int reg, quint8 value)
{
    switch (reg) {
    case CommandReg:
        // Stored before the command runs, because softReset() and authenticate() change this
        // register themselves.
        m_regs[CommandReg] = quint8((value & 0x30) | (value & 0x0F));
        runCommand(value & 0x0F);
        break;
    // Writing 0x7F clears all seven flags, while 0x84 sets bit 2 and leaves the others.
    case ComIrqReg:
    case DivIrqReg:
        // Set1 / Set2: the bits marked are set when bit 7 is 1, cleared when it is 0.
        if (value & 0x80)
            m_regs[reg] |= value & 0x7F;
        else
            m_regs[reg] &= quint8(~value & 0x7F);
        break;
    case ErrorReg:
    case Status1Reg:
    case CRCResultRegH:
    case CRCResultRegL:
    case VersionReg:
        break;                                   // read-only
    case Status2Reg:
        // MFCrypto1On can only be cleared by software; the modem state is read-only.
        m_regs[reg] = quint8((m_regs[reg] & 0x07) | (value & 0xC0) | (m_regs[reg] & value & MFCrypto1On));
        break;
    case FIFODataReg:
        if (m_fifo.size() < FifoSize)
            m_fifo.append(char(value));
        else
            m_regs[ErrorReg] |= 0x10;            // BufferOvfl
        break;
    case FIFOLevelReg:
        // Bit 7 flushes the FIFO and takes the overflow flag with it; other writes have no effect.
        if (value & 0x80) {
            m_fifo.clear();
            m_regs[ErrorReg] &= quint8(~0x10);
        }
        break;
    case ControlReg:
        break;                                   // TStopNow / TStartNow: the timer is not clocked here
    case BitFramingReg:
        // Stored before sending, as transceive() reads the last-byte bit count from here. Bit 7
        // starts the exchange only while Transceive is the current command, so the driver has to
        // write CommandReg first.
        m_regs[reg] = value;
        if ((value & 0x80) && (m_regs[CommandReg] & 0x0F) == Transceive)
            transceive();
        break;
    case TxControlReg:
        m_regs[reg] = value;
        // Switching the antenna off must reach the tag now, not at the next frame.
        fieldOn();
        break;
    default:
        m_regs[reg] = value;
        break;
    }
}

void TagReaderSim::runCommand(int command)
{
    switch (command) {
    case Idle:
    case Transceive:                             // waits for StartSend
        break;
    case CalcCRC:
        calculateCrc();
        break;
    case MFAuthent:
        authenticate();
        break;
    case SoftReset:
        softReset();
        break;
    default:
        log(QStringLiteral("command 0x%1 (not modelled)").arg(command, 2, 16, QLatin1Char('0')));
        break;
    }
}

// Besides the registers this drops the FIFO and starts the deaf period. TxControlReg resets with
// both antenna bits clear, so fieldOn() sees the field go off, and the driver must switch the
// antenna on again before it can reach a tag.
void TagReaderSim::softReset()
{
    resetRegisters(m_regs);
    m_fifo.clear();
    // Replaces the 0x20 from the reset list, so apart from the added PowerDown bit the register
    // reads 0.
    m_regs[CommandReg] = Idle;
    m_writeAddress = -1;
    m_sinceReset.start();
    log(QStringLiteral("SoftReset"));
    fieldOn();
}

void TagReaderSim::calculateCrc()
{
    static const quint16 presets[4] = {0x0000, 0x6363, 0xA671, 0xFFFF};
    // After a reset ModeReg is 0x3F, which selects 0xFFFF. A driver that wants CRC_A has to set
    // the low bits to 01, as in 0x3D, for 0x6363.
    const quint16 preset = presets[m_regs[0x11] & 0x03];     // ModeReg's CRCPreset
    const quint16 crc = MifareTagSim::crc(m_fifo, preset);
    log(QStringLiteral("CalcCRC %1").arg(hex(m_fifo))
        + (preset != 0x6363 ? QStringLiteral(" (preset %1)").arg(preset, 4, 16, QLatin1Char('0')) : QString()));
    m_fifo.clear();
    m_regs[CRCResultRegL] = quint8(crc & 0xFF);
    m_regs[CRCResultRegH] = quint8(crc >> 8);
    // Raised at once, so a driver polling for it finds the result ready.
    m_regs[DivIrqReg] |= 0x04;                   // CRCIRq
}

bool TagReaderSim::timerArmed() const
{
    // The timer has to start by itself (bit 7) and have a nonzero reload value. Otherwise a silent
    // tag raises no interrupt, and the driver has to limit its own wait.
    return (m_regs[TModeReg] & 0x80) && (m_regs[TReloadRegH] || m_regs[TReloadRegL]);
}

// Needs both the power line, whose file must start with '1', and at least one antenna driver bit.
// An unreadable power file counts as off. Apart from the result, the step from on to off resets
// the tag's state, once per drop.
bool TagReaderSim::fieldOn()
{
    bool power = false;
    QFile f(m_root + QLatin1String(PowerFile));
    if (f.open(QIODevice::ReadOnly))
        power = f.read(1) == "1";
    const bool on = power && (m_regs[TxControlReg] & 0x03);
    if (m_wasFieldOn && !on) {
        m_tag.fieldOff();
        log(power ? QStringLiteral("antenna off") : QStringLiteral("field off (power line 69 at 0)"));
    }
    m_wasFieldOn = on;
    return on;
}

// Identifies a file by device, inode, change time and size, so that a replacement is noticed even
// when the new image has the same size. A missing file keeps the default values.
TagReaderSim::FileId TagReaderSim::fileId(const QString &path) const
{
    FileId id;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        id.exists = true;
        id.dev = st.st_dev;
        id.ino = st.st_ino;
        id.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        id.size = st.st_size;
    }
    return id;
}

// Loads the holder file only when its identity has changed; otherwise the remembered result stands
// and the tag model keeps its state.
bool TagReaderSim::refreshTag()
{
    const QString path = holderPath(m_root);
    const FileId id = fileId(path);
    if (id == m_tagFile)
        return m_hasTag;
    const bool had = m_hasTag;
    // Remembered before loading, so that an invalid file is reported once and not at each
    // exchange.
    m_tagFile = id;
    m_hasTag = false;
    if (id.exists) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && m_tag.load(f.readAll())) {
            m_hasTag = true;
            log(QStringLiteral("tag %1: UID %2").arg(had ? QStringLiteral("swapped") : QStringLiteral("placed"),
                                                     hex(m_tag.image().left(4))));
        } else {
            log(QStringLiteral("tag file %1 is not a 1024-byte MIFARE Classic 1K image").arg(path));
        }
    } else if (had) {
        log(QStringLiteral("tag removed"));
    }
    return m_hasTag;
}

// Written beside the holder and renamed over it, so a reader never sees half
// an image; not synced to disk: this runs between a register write and its
// answer, and a sync behind a busy disk (seconds, beside a build) held the
// answer past the reader's bound, where the chip itself answers at once.
void TagReaderSim::saveTag()
{
    const QString path = holderPath(m_root);
    const QString next = path + QStringLiteral(".next");
    QFile f(next);
    // QFile buffers its writes, so flush() is part of the test: a full disk may show only there.
    const bool written = f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && f.write(m_tag.image()) == m_tag.image().size() && f.flush();
    f.close();
    if (written && ::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) == 0) {
        // Without this, refreshTag() would take the simulator's own save for a swapped tag and
        // load it again.
        m_tagFile = fileId(path);
    } else {
        QFile::remove(next);
        log(QStringLiteral("cannot write the tag back to %1").arg(path));
    }
}

// Sends the FIFO as one frame and puts the answer, if there is one, back into the FIFO. Interrupt
// flags are only added here, so the driver has to clear old ones before it starts.
void TagReaderSim::transceive()
{
    const QByteArray frame = m_fifo;
    // With 0x87 in BitFramingReg and 26 in the FIFO, this is 7: a short frame, logged as 26/7.
    const int lastBits = m_regs[BitFramingReg] & 0x07;
    m_fifo.clear();
    m_regs[ErrorReg] = 0;
    m_regs[ComIrqReg] |= TxIRq;
    m_regs[ControlReg] = 0x10;
    const QString sent = hex(frame) + (lastBits ? QStringLiteral("/%1").arg(lastBits) : QString());

    // Both checks run before the frame reaches the tag, as either may change the tag model: a
    // field drop resets it, a new file replaces it.
    const bool field = fieldOn();
    const bool tag = refreshTag();
    MifareTagSim::Answer answer;
    QString why;
    if (!field)
        why = QStringLiteral("field off");
    else if (!tag)
        why = QStringLiteral("no tag");
    else
        answer = m_tag.frame(frame, lastBits, m_regs[Status2Reg] & MFCrypto1On);

    if (tag && field) {
        if (!m_tag.misuse().isEmpty())
            log(QStringLiteral("INTERLEAVED: ") + m_tag.misuse());
        why = m_tag.note();
        // Saved before the answer is handed over, so an acknowledged block is already in the file
        // unless saving failed.
        if (m_tag.takeModified()) {
            saveTag();
            // The answer to the register write that started a block write
            // held back this long (sim/tag/late-write-ms).
            QFile late(m_root + QStringLiteral("/sim/tag/late-write-ms"));
            if (late.open(QIODevice::ReadOnly)) {
                // Text that is no number gives 0, which means no delay. The file stays, so it
                // slows every later block write too.
                m_holdAnswerMs = late.readAll().trimmed().toInt();
                log(QStringLiteral("answer held %1 ms").arg(m_holdAnswerMs));
            }
            // A hand taking the spool away between two blocks of a write.
            if (QFile::remove(m_root + QStringLiteral("/sim/tag/pull-after-write"))) {
                // The tag's answer to this write still goes out; the next exchange finds no tag.
                // The trigger file was deleted by the test above, so it works once.
                QFile::remove(holderPath(m_root));
                log(QStringLiteral("tag pulled after a block write"));
            }
        }
    }
    if (answer.silent) {
        // The timeout is reported at once instead of after the programmed time. The FIFO stays
        // empty.
        if (timerArmed())
            m_regs[ComIrqReg] |= TimerIRq;
        log(QStringLiteral("Transceive %1 -> no answer (%2)").arg(sent, why));
        return;
    }
    // Only block reads answered in full are hit: 16 data bytes and 2 CRC bytes. Changing byte 17,
    // the last of the CRC, leaves the data intact but makes the driver's check fail.
    if (frame.size() >= 2 && quint8(frame.at(0)) == 0x30 && answer.bytes.size() == 18
        && QFileInfo::exists(m_root + QStringLiteral("/sim/tag/garble-reads"))) {
        answer.bytes[17] = char(answer.bytes.at(17) ^ 0x5A);
        why += QStringLiteral(", garbled on the air");
    }
    m_fifo = answer.bytes;
    // The low three bits tell the driver how many bits of the last byte count: a 4-bit answer
    // gives 0x14, whole bytes give 0x10.
    m_regs[ControlReg] = quint8(0x10 | (answer.lastBits & 0x07));
    m_regs[ComIrqReg] |= RxIRq;
    log(QStringLiteral("Transceive %1 -> %2%3 (%4)")
            .arg(sent, hex(answer.bytes), answer.lastBits ? QStringLiteral("/%1").arg(answer.lastBits) : QString(), why));
}

// Expects 12 bytes in the FIFO: mode, block, six key bytes and four UID bytes. Success shows as
// MFCrypto1On together with IdleIRq; a refusal looks to the driver like a tag that does not
// answer.
void TagReaderSim::authenticate()
{
    const QByteArray in = m_fifo;
    m_fifo.clear();
    m_regs[ErrorReg] = 0;
    // Switched off before the attempt, so a refused authentication cannot leave the previous one
    // in force.
    m_regs[Status2Reg] &= quint8(~MFCrypto1On);
    const bool field = fieldOn();
    const bool tag = refreshTag();
    bool ok = false;
    QString why = !field ? QStringLiteral("field off") : !tag ? QStringLiteral("no tag") : QString();
    if (in.size() < 12) {
        why = QStringLiteral("%1 bytes in the FIFO, 12 needed").arg(in.size());
    } else if (field && tag) {
        ok = m_tag.authenticate(quint8(in.at(0)), quint8(in.at(1)), in.mid(2, 6), in.mid(8, 4));
        why = m_tag.note();
        if (!m_tag.misuse().isEmpty())
            log(QStringLiteral("INTERLEAVED: ") + m_tag.misuse());
    }
    // The log names the key type and block but leaves out the key itself.
    const QString what = in.size() >= 2 ? QStringLiteral("key %1 block %2")
                                              .arg(quint8(in.at(0)) == 0x61 ? QLatin1Char('B') : QLatin1Char('A'))
                                              .arg(quint8(in.at(1)))
                                        : QStringLiteral("(short)");
    if (ok) {
        m_regs[Status2Reg] |= MFCrypto1On;
        m_regs[ComIrqReg] |= IdleIRq;
        // Back to Idle with the upper control bits kept. After a refusal the register still shows
        // MFAuthent, as the command has not ended.
        m_regs[CommandReg] = quint8(m_regs[CommandReg] & 0x30);
        log(QStringLiteral("MFAuthent %1 -> ok (%2)").arg(what, why));
    } else {
        // The tag stays silent; the command runs until the timer ends the wait.
        if (timerArmed())
            m_regs[ComIrqReg] |= TimerIRq;
        log(QStringLiteral("MFAuthent %1 -> refused (%2)").arg(what, why));
    }
}

// Puts a tag on the antenna by file alone, without contacting a running simulator, which notices
// it at its next exchange. Returns 2 for wrong usage and 1 when a file cannot be used.
int TagReaderSim::placeCommand(const QStringList &args)
{
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: qv61-sim tag-place DIR FILE\n";
        return 2;
    }
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "qv61-sim tag-place: cannot read " << args.at(1) << "\n";
        return 1;
    }
    const QByteArray image = source.readAll();
    // Checked before the target is touched, so a wrong file leaves the present tag in place.
    if (image.size() != MifareTagSim::ImageSize) {
        QTextStream(stderr) << "qv61-sim tag-place: " << args.at(1) << " is not a 1024-byte tag image\n";
        return 1;
    }
    const QString target = holderPath(QDir(args.at(0)).absolutePath());
    QDir().mkpath(QFileInfo(target).path());
    // A new file (never rewritten in place), so the reader sees a new tag.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(image) != image.size() || !out.commit()) {
        QTextStream(stderr) << "qv61-sim tag-place: cannot write " << target << "\n";
        return 1;
    }
    return 0;
}

// Takes the tag away by deleting the holder file, with the same exit codes as placeCommand().
int TagReaderSim::removeCommand(const QStringList &args)
{
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: qv61-sim tag-remove DIR\n";
        return 2;
    }
    const QString target = holderPath(QDir(args.at(0)).absolutePath());
    // An antenna that is already empty counts as success, so the command can be repeated.
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QTextStream(stderr) << "qv61-sim tag-remove: cannot remove " << target << "\n";
        return 1;
    }
    return 0;
}
