// The reader chip driver against the simulated MFRC522 and its tags.
#include "DeviceRootFixture.h"
#include "OutputCapture.h"
#include "RunningSim.h"
#include "CReadRfidInfo/rfid_Message_List.h"
#include "lib/Gpio.h"
#include "mfrc522/CMfrc522.h"

#include <QFile>
#include <QtTest>

#include <atomic>
#include <thread>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace {

// A device root with its simulated hardware running and the chip driver on it.
struct Bench {
    // Declared before sim because sim's constructor needs root.root(). Destruction runs in
    // reverse, so the simulator goes away before the directory tree it works in.
    DeviceRootFixture root;
    RunningSim sim;
    // The bench uses this pointer but never deletes it; a key set through it is not undone when
    // the bench goes out of scope.
    CMfrc522 *chip = CMfrc522::Instantialize();

    explicit Bench(const QString &timeScale = QStringLiteral("0.1")) : root({}, timeScale), sim(root.root()) {}

    bool ready() const { return root.isValid() && sim.isRunning(); }

    // The && chain stops at the first failure, so reset and configuration are never tried on a
    // port that did not open. SetInterface reports success with a value above 1 (a missing device
    // gives -2), while the other calls report it with 0. GPIO 69 is made an output before it is
    // driven high.
    bool connect()
    {
        return chip->SetInterface("/dev/ttyO2") > 1 && chip->TagReset() == 0 && chip->TagConfig() == 0
            && gpio_set_direction(69, "out") == 0 && gpio_set_value(69, 1) == 0;
    }

    // Writes a tag image with the station and puts it into the holder.
    bool place(const QStringList &options = {})
    {
        // Each call writes the same image path again, and the tag goes into the holder only if the
        // station tool succeeded. Options such as --uid, --key-a or --bad-bcc are appended after
        // the file name.
        const QString file = root.host("/spool.mfd");
        return RunningSim::tool(QStringList{QStringLiteral("tag-write"), file} + options) && sim.placeTag(file);
    }

    // Reads the file the simulator currently uses for its tag, so writes made through the driver
    // show up here. It gives an empty array if the file cannot be opened.
    QByteArray tagImage() const
    {
        QFile f(sim.tagFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // For tests that need only the result code: type and uid are thrown away. 0 means a tag was
    // found and selected, and negative values tell the failures apart. The default 0x52 also
    // reaches a halted tag, which 0x26 does not.
    int find(unsigned char req = 0x52)
    {
        unsigned char type[2] = {}, uid[4] = {};
        return chip->IsFindCard(req, type, uid);
    }
};

// Takes a physical block number, so block 10 starts at byte 160 of the image. The image must hold
// all 16 bytes of that block, because the driver gets a bare pointer without a length. The result
// depends on the AES key the driver holds at that moment.
QByteArray decryptBlock(CMfrc522 *chip, const QByteArray &image, int block)
{
    QByteArray cipher = image.mid(block * 16, 16);
    QByteArray plain(16, '\0');
    chip->UsingAESDecrypt(reinterpret_cast<unsigned char *>(cipher.data()),
                          reinterpret_cast<unsigned char *>(plain.data()));
    return plain;
}

// Compares 64 blocks of 16 bytes, 1024 bytes in all, and lists the differing ones in ascending
// order, so that a test can compare with a literal list. Two empty images count as unchanged.
QList<int> changedBlocks(const QByteArray &before, const QByteArray &after)
{
    QList<int> blocks;
    for (int b = 0; b < 64; ++b)
        if (before.mid(b * 16, 16) != after.mid(b * 16, 16))
            blocks << b;
    return blocks;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. Tests that need a device build their own
// fixture, so no tag, log or device link carries over between them.
class TestMfrc522 : public QObject
{
    Q_OBJECT
private slots:
    void findsAndReadsAPlacedTag();
    void searchFailures_data();
    void searchFailures();
    void haltedTagWakesOnlyToRequestAll();
    void wrongKeyAFailsAuthentication();
    void tailWriteChangesOnlyItsBlock();
    void wholeWriteReadsBackIdentical();
    void cipherIsAes128();
    void missingDevice();
    void silentChip();
    void wrongEcho();
    void simulatorNoticesInterleaving();
    void resetIsWaitedOut();
    void crcPresetFollowsModeReg_data();
    void crcPresetFollowsModeReg();
    void garbledReadIsRefused();
};

void TestMfrc522::findsAndReadsAPlacedTag()
{
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.place({"--uid", "0a0b0c0d"}));
    QVERIFY(bench.connect());
    unsigned char type[2] = {}, uid[4] = {};
    QCOMPARE(bench.chip->IsFindCard(0x52, type, uid), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(type), 2), QByteArray::fromHex("0400"));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(uid), 4), QByteArray::fromHex("0a0b0c0d"));

    // The log keeps growing, so its size is noted here and only lines added by the read are looked
    // at below.
    const int before = bench.sim.tagLog().size();
    QByteArray buf(69, '\0');
    // 69 bytes are four full blocks and 5 bytes of a fifth. Address 4 is not a physical block
    // number: the read starts at physical block 5 and passes over block 7, which on a MIFARE
    // Classic tag is the sector trailer holding the keys.
    QCOMPARE(bench.chip->ReadFromCard(4, reinterpret_cast<unsigned char *>(buf.data()), 69), 69);
    const rfid_Message_List r = rfid_Message_List::fromTagBytes(buf);
    QCOMPARE(r.part_number, QStringLiteral("PLA001"));
    QCOMPARE(r.filament_type, QStringLiteral("PLA"));
    QCOMPARE(r.extruder_def_temp, 230);
    QCOMPARE(r.remain_length, 27500);

    // Physical blocks 5, 6, 8, 9, 10, each authenticated right before it is read.
    QStringList steps;
    // Reduces the log to "auth N" and "read N" in order of appearance. Other lines are ignored,
    // and a refused authentication does not match "-> ok", so it would be missing from the list
    // and fail the comparison.
    for (const QString &line : bench.sim.tagLog().mid(before)) {
        QRegularExpressionMatch m = QRegularExpression(QStringLiteral("MFAuthent key A block (\\d+) -> ok")).match(line);
        if (m.hasMatch())
            steps << "auth " + m.captured(1);
        m = QRegularExpression(QStringLiteral("\\(block (\\d+) read\\)")).match(line);
        if (m.hasMatch())
            steps << "read " + m.captured(1);
    }
    QCOMPARE(steps, QStringList({"auth 5", "read 5", "auth 6", "read 6", "auth 8", "read 8", "auth 9", "read 9",
                                 "auth 10", "read 10"}));
}

void TestMfrc522::searchFailures_data()
{
    QTest::addColumn<QStringList>("tag");        // station options; empty: no tag
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("printed");
    QTest::newRow("no tag") << QStringList() << 0x52 << -4 << QString();
    QTest::newRow("bad check byte") << QStringList({"--bad-bcc"}) << 0x52 << -5 << "get uid error";
    QTest::newRow("unknown request code") << QStringList({"--uid", "01020304"}) << 0x27 << -7 << QString();
}

void TestMfrc522::searchFailures()
{
    QFETCH(QStringList, tag);
    QFETCH(int, request);
    QFETCH(int, result);
    QFETCH(QString, printed);
    Bench bench;
    QVERIFY(bench.ready());
    // An empty option list means an empty holder, so the "no tag" row skips placing altogether.
    if (!tag.isEmpty())
        QVERIFY(bench.place(tag));
    QVERIFY(bench.connect());
    const int before = bench.sim.tagLog().size();
    int ret = 0;
    const QByteArray out = captureStdout([&] { ret = bench.find(quint8(request)); });
    QCOMPARE(ret, result);
    if (!printed.isEmpty())
        QVERIFY2(out.contains(printed.toUtf8()), out.constData());
    // An unknown request code must be turned down before any traffic, so the log stays the same
    // size. The other rows must make it grow, which proves that their failure comes from a search
    // that really went out.
    if (result == -7)
        QCOMPARE(bench.sim.tagLog().size(), before);       // nothing was sent
    else
        QVERIFY(bench.sim.tagLog().size() > before);
}

void TestMfrc522::haltedTagWakesOnlyToRequestAll()
{
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.place());
    QVERIFY(bench.connect());
    // The first search with 0x26 shows that the tag does answer this code before it is halted;
    // otherwise the -4 below would prove nothing. A halted tag then looks just like an empty
    // holder to 0x26.
    QCOMPARE(bench.find(0x26), 0);
    bench.chip->TagHalt();
    QCOMPARE(bench.find(0x26), -4);
    QCOMPARE(bench.find(0x52), 0);
}

void TestMfrc522::wrongKeyAFailsAuthentication()
{
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.place({"--key-a", "a0a1a2a3a4a5"}));
    QVERIFY(bench.connect());
    // The search succeeds despite the foreign key, because selecting a tag needs no key. The
    // mismatch shows only at the authentication of block 5, the first one of the read, which ends
    // it with -3.
    QCOMPARE(bench.find(), 0);
    unsigned char buf[69];
    const QByteArray out = captureStdout([&] { QCOMPARE(bench.chip->ReadFromCard(4, buf, 69), -3); });
    QVERIFY(out.contains("auth error"));
    QVERIFY(bench.sim.tagLog().join('\n').contains("MFAuthent key A block 5 -> refused (wrong key)"));
}

void TestMfrc522::tailWriteChangesOnlyItsBlock()
{
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.place());
    QVERIFY(bench.connect());
    const QByteArray before = bench.tagImage();
    QCOMPARE(bench.find(), 0);
    // Five bytes at address 8 land in physical block 10, the same place where the tail of a
    // 69-byte record ends up.
    unsigned char tail[5] = {11, 0x10, 0x27, 0x57, 0x04};
    QCOMPARE(bench.chip->WriteToCard(8, tail, 5), 5);
    const QByteArray after = bench.tagImage();
    QCOMPARE(changedBlocks(before, after), QList<int>({10}));
    // The tag stores whole encrypted blocks, so the 5 bytes are filled up with 11 zero bytes to 16
    // before encryption. The check therefore decrypts the block instead of comparing raw bytes.
    QCOMPARE(decryptBlock(bench.chip, after, 10), QByteArray::fromHex("0b10275704") + QByteArray(11, '\0'));
}

void TestMfrc522::wholeWriteReadsBackIdentical()
{
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.place());
    QVERIFY(bench.connect());
    const QByteArray before = bench.tagImage();
    rfid_Message_List r = rfid_Message_List::readerDefaults();
    r.filament_type = QStringLiteral("ADJ.NYLON");
    r.remain_length = 4321;
    QByteArray written = r.toTagBytes();
    QCOMPARE(bench.find(), 0);
    QCOMPARE(bench.chip->WriteToCard(4, reinterpret_cast<unsigned char *>(written.data()), 69), 69);
    // A block is listed only if its content differs from the placed image, so the new record has
    // to differ from the old one in all five blocks.
    QCOMPARE(changedBlocks(before, bench.tagImage()), QList<int>({5, 6, 8, 9, 10}));
    QCOMPARE(decryptBlock(bench.chip, bench.tagImage(), 10), written.mid(64) + QByteArray(11, '\0'));

    // Halting first ends the current selection. The search with 0x52 then wakes the tag again, so
    // the record is read back in a fresh session.
    bench.chip->TagHalt();
    QCOMPARE(bench.find(), 0);
    QByteArray back(69, '\0');
    QCOMPARE(bench.chip->ReadFromCard(4, reinterpret_cast<unsigned char *>(back.data()), 69), 69);
    QCOMPARE(back.toHex(), written.toHex());
}

// FIPS-197 appendix C.1.
void TestMfrc522::cipherIsAes128()
{
    // No device is opened here: the cipher calls work on memory only.
    CMfrc522 *chip = CMfrc522::Instantialize();
    QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    QByteArray cipher(16, '\0'), back(16, '\0');
    QCOMPARE(int(chip->SetUsingAesKey(reinterpret_cast<unsigned char *>(key.data()))), 0);
    QCOMPARE(int(chip->UsingAESEncrypt(reinterpret_cast<unsigned char *>(plain.data()),
                                       reinterpret_cast<unsigned char *>(cipher.data()))), 0);
    QCOMPARE(int(chip->UsingAESDecrypt(reinterpret_cast<unsigned char *>(cipher.data()),
                                       reinterpret_cast<unsigned char *>(back.data()))), 0);
    // The configured key is put back before the outputs are compared, because a failing QCOMPARE
    // leaves the function at once. A leftover test key would spoil decryption for any later user
    // of the same chip object.
    QByteArray configured = CMfrc522::defaultAesKey();
    chip->SetUsingAesKey(reinterpret_cast<unsigned char *>(configured.data()));
    QCOMPARE(cipher.toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
    QCOMPARE(back, plain);
    // Null keys are refused with an error code rather than read. The int() casts give both sides
    // of QCOMPARE the same type.
    QCOMPARE(int(chip->SetUsingAesKey(nullptr)), 249);
    QCOMPARE(int(chip->SetUsingKeyA(nullptr)), 249);
    QCOMPARE(int(chip->AuthActualAddrKeyA(5, nullptr)), 249);
}

void TestMfrc522::missingDevice()
{
    DeviceRootFixture root;
    QVERIFY(root.isValid());
    // The root is valid but no simulator runs on it, so there is nothing to open at the device
    // path.
    QCOMPARE(CMfrc522::Instantialize()->SetInterface("/dev/ttyO2"), -2);
}

// A chip that never answers: every register access runs into its time-out.
void TestMfrc522::silentChip()
{
    DeviceRootFixture root({}, QStringLiteral("0.01"));
    QVERIFY(root.isValid());
    int master = -1, slave = -1;
    char name[128] = {};
    // The slave end of a pseudo-terminal is linked in as the serial port. Opening and writing to
    // it work, but the test never answers on the master end, so the driver waits for replies in
    // vain.
    QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    QVERIFY(QFile::link(QString::fromLocal8Bit(name), root.host("/dev/ttyO2")));
    CMfrc522 *chip = CMfrc522::Instantialize();
    QVERIFY(chip->SetInterface("/dev/ttyO2") > 1);
    // The first access that goes unanswered ends the configuration, and a
    // search: one reply window each, not one per register access.
    int config = 0;
    QByteArray out = captureStdout([&] { config = chip->TagConfig(); });
    QCOMPARE(config, -2);
    // Each unanswered access prints one "uart recv" message, so counting them counts the reply
    // windows that were waited out.
    QCOMPARE(out.count("uart recv"), 1);
    int found = 0;
    unsigned char type[2] = {}, uid[4] = {};
    out = captureStdout([&] { found = chip->IsFindCard(0x52, type, uid); });
    // A silent chip gives the same search result as an empty holder; only the printed message
    // tells them apart.
    QCOMPARE(found, -4);
    QCOMPARE(out.count("uart recv"), 1);
    ::close(master);
    ::close(slave);
}

void TestMfrc522::wrongEcho()
{
    DeviceRootFixture root({}, QStringLiteral("0.1"));
    QVERIFY(root.isValid());
    int master = -1, slave = -1;
    char name[128] = {};
    QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    QVERIFY(QFile::link(QString::fromLocal8Bit(name), root.host("/dev/ttyO2")));
    CMfrc522 *chip = CMfrc522::Instantialize();
    QVERIFY(chip->SetInterface("/dev/ttyO2") > 1);
    // A chip that answers every write with 0x55 in place of the address.
    std::atomic<bool> stop{false};
    // The reply has to come from a second thread, because WriteRawRC blocks in this one until it
    // has an answer or gives up.
    std::thread answer([&] {
        char buf[16];
        int got = 0;
        // Waits for both bytes of the write, address and value, which may arrive in separate
        // reads. The 20 ms poll limit lets the loop notice stop even when nothing comes in.
        while (!stop && got < 2) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) {
                const ssize_t n = ::read(master, buf, sizeof buf);
                got += n > 0 ? int(n) : 0;
            }
        }
        const char wrong = 0x55;
        if (got >= 2 && ::write(master, &wrong, 1) != 1)
            return;
    });
    int ret = 0;
    const QByteArray out = captureStdout([&] { ret = chip->WriteRawRC(0x09, 0x40); });
    // Set before join, or the thread would loop forever if fewer than two bytes had arrived. The
    // checks come after join because a failing QCOMPARE returns, and destroying a thread that is
    // still joinable terminates the program.
    stop = true;
    answer.join();
    QCOMPARE(ret, -9);
    QVERIFY2(out.contains("error: source addr 09 but return addr 55"), out.constData());
    ::close(master);
    ::close(slave);
}

// Two sequences broken into each other must show in the simulator's log.
void TestMfrc522::simulatorNoticesInterleaving()
{
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.place());
    QVERIFY(bench.connect());
    QCOMPARE(bench.find(), 0);
    QByteArray keyA = CMfrc522::defaultKeyA();
    QCOMPARE(int(bench.chip->AuthActualAddrKeyA(5, reinterpret_cast<unsigned char *>(keyA.data()))), 0);
    // Searching and then authenticating is the proper order, so the log must still be free of
    // complaints; this gives the later checks their meaning.
    QVERIFY(!bench.sim.tagLog().join('\n').contains("INTERLEAVED"));
    unsigned char block[16];
    // Blocks 5 and 6 share a sector, yet the simulator reports this read, since it expects each
    // block to be authenticated right before it is read.
    bench.chip->TagRead(6, block);                         // not the block just authenticated
    QVERIFY(bench.sim.tagLog().join('\n').contains("INTERLEAVED: read of block 6"));
    bench.chip->TagHalt();
    QCOMPARE(bench.find(), 0);
    QCOMPARE(int(bench.chip->AuthActualAddrKeyA(5, reinterpret_cast<unsigned char *>(keyA.data()))), 0);
    // The log still holds the message about block 6, so this looks for the search message alone.
    // It also shows that a search after TagHalt is not taken for an interleaved one.
    QVERIFY(!bench.sim.tagLog().join('\n').contains("INTERLEAVED: search"));
    bench.find();                                          // a second search while the tag is selected
    QVERIFY(bench.sim.tagLog().join('\n').contains("INTERLEAVED: search"));
}

// After SoftReset the chip hears nothing until its oscillator runs: nothing
// may be sent meanwhile, or it is lost.
void TestMfrc522::resetIsWaitedOut()
{
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.connect());
    const QStringList log = bench.sim.tagLog();
    // connect() resets the chip once and goes straight on to configure it, so a reset that
    // returned too early would have its next register accesses logged as "chip resetting".
    QCOMPARE(log.filter("SoftReset").size(), 1);
    QVERIFY2(log.filter("chip resetting").isEmpty(), qPrintable(log.filter("chip resetting").join('\n')));
}

void TestMfrc522::crcPresetFollowsModeReg_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("result");
    // The two values differ only in bit 1. The low two bits of ModeReg choose the CRC start value:
    // 01 gives 0x6363, as CRC_A requires, and 11 gives 0xFFFF.
    QTest::newRow("CRC_A preset") << 0x3D << 0;
    QTest::newRow("preset of the reset value") << 0x3F << -6;   // the select frame's CRC is wrong: no answer
}

void TestMfrc522::crcPresetFollowsModeReg()
{
    QFETCH(int, mode);
    QFETCH(int, result);
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.place());
    QVERIFY(bench.connect());
    // Written after connect(), so that neither the reset nor the configuration can replace it. The
    // request and anticollision frames carry no CRC, so with the wrong preset the search gets as
    // far as the select and fails with -6, not with the -4 of an empty holder.
    QCOMPARE(bench.chip->WriteRawRC(0x11, quint8(mode)), 0);
    QCOMPARE(bench.find(), result);
}

// A block answer whose CRC_A does not match is not spool data.
void TestMfrc522::garbledReadIsRefused()
{
    Bench bench;
    QVERIFY(bench.ready());
    QVERIFY(bench.place());
    QVERIFY(bench.connect());
    QCOMPARE(bench.find(), 0);
    // An empty file is enough to switch the garbling on. It is created after the search, so the
    // tag is found normally and only the block reads are affected.
    QFile garble(bench.root.host("/sim/tag/garble-reads"));
    QVERIFY(garble.open(QIODevice::WriteOnly));
    garble.close();
    QByteArray buf(69, '\0');
    int ret = 0;
    const QByteArray out = captureStdout(
        [&] { ret = bench.chip->ReadFromCard(4, reinterpret_cast<unsigned char *>(buf.data()), 69); });
    QCOMPARE(ret, -2);
    QVERIFY2(out.contains("CRC error"), out.constData());
    // The caller's buffer must stay untouched: the bytes of a refused block may not reach it, even
    // though the call reports the error.
    QCOMPARE(buf, QByteArray(69, '\0'));
}

// Runs the tests on a QCoreApplication, so no display is needed. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMfrc522)
#include "tst_mfrc522.moc"
