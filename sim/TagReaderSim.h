#ifndef TAGREADERSIM_H
#define TAGREADERSIM_H

#include "MifareTagSim.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <sys/types.h>

class QFileSystemWatcher;
class QSocketNotifier;

// The spool-tag reader: an MFRC522 chip in its UART host mode on a pty
// linked at the root's /dev/ttyO2, with zero or one MIFARE Classic tag in
// its field.
//
// UART: a byte with bit 7 set reads register (byte & 0x3F) and is answered
// with its value; a byte with bit 7 clear names a register to write, the next
// byte is the value, and the chip echoes the address byte.
//
// Modelled: the register file with the data sheet's reset values, the
// 64-byte FIFO, the interrupt bits of ComIrqReg and DivIrqReg (with their
// Set1/Set2 write rule), ErrorReg, the commands Idle, CalcCRC (CRC_A),
// Transceive (started by BitFramingReg's StartSend, TxLastBits honoured,
// RxLastBits reported in ControlReg), MFAuthent (MFCrypto1On in Status2Reg)
// and SoftReset (after which the chip hears nothing for a while, then shows
// PowerDown in CommandReg until its oscillator runs), CalcCRC from the
// preset ModeReg names (the reset value gives 0xFFFF, not CRC_A's 0x6363),
// the antenna switch in TxControlReg and the timer: with the
// automatic timer set up, a frame nobody answers raises TimerIRq (at once;
// the real chip takes the few milliseconds its reload value stands for).
//
// The field is on only while the antenna is switched on and the reader's
// power line (GPIO 69) is 1; when it goes off the tag loses its state.
//
// Files under ROOT/sim/:
//   tag/holder.mfd   the tag in the holder: a 1024-byte MIFARE Classic 1K
//                    image. Placing, swapping (a new file) or removing it is
//                    noticed at the next frame; blocks the reader writes are
//                    written back into it.
//   tag/garble-reads while it exists, the answer to every block read reaches
//                    the chip with a broken CRC_A (as a noisy field does).
//   tag/pull-after-write  once: the next block the reader writes lands on
//                    the tag, then the tag leaves the holder (the switch
//                    and the holder file are removed).
//   tagreader.log    one line per chip command and what the tag made of it;
//                    lines with "INTERLEAVED" mark a tag transaction broken
//                    into by another one (see MifareTagSim).
class TagReaderSim : public QObject
{
    Q_OBJECT
public:
    explicit TagReaderSim(QObject *parent = nullptr);
    ~TagReaderSim() override;

    bool start(const QString &root, QString *error);
    void stop();

    QString slavePath() const { return m_slavePath; }

    // The chip's side of the UART without the pty: the bytes it sends back
    // for the bytes received.
    QByteArray receive(const QByteArray &bytes);

    static QString holderPath(const QString &root);
    static QString logPath(const QString &root);

    // qv61-sim tag-place DIR FILE / tag-remove DIR.
    static int placeCommand(const QStringList &args);
    static int removeCommand(const QStringList &args);

private slots:
    void onReadable();
    void onPowerChanged();

private:
    quint8 readRegister(int reg);
    void writeRegister(int reg, quint8 value);
    void runCommand(int command);
    void transceive();
    void authenticate();
    void calculateCrc();
    void softReset();
    bool fieldOn();
    bool timerArmed() const;
    bool refreshTag();
    void saveTag();
    void log(const QString &line);

    QString m_root;
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QString m_linkPath;
    QSocketNotifier *m_notifier = nullptr;
    QFileSystemWatcher *m_powerWatch = nullptr;
    QFile m_log;

    // chip
    quint8 m_regs[64];
    QByteArray m_fifo;
    int m_holdAnswerMs = 0;        // the next answer goes out this much later
    int m_writeAddress = -1;       // address byte of a register write whose value is due
    bool m_wasFieldOn = false;
    QElapsedTimer m_sinceReset;    // valid from the first SoftReset

    // tag
    MifareTagSim m_tag;
    bool m_hasTag = false;
    struct FileId {
        bool exists = false;
        dev_t dev = 0;
        ino_t ino = 0;
        qint64 mtimeNs = 0;
        qint64 size = 0;
        bool operator==(const FileId &o) const
        {
            return exists == o.exists && dev == o.dev && ino == o.ino && mtimeNs == o.mtimeNs && size == o.size;
        }
    };
    FileId m_tagFile;
    FileId fileId(const QString &path) const;
};

#endif
