// The local HTTP API against a host program that may be careless or hostile:
// uploads land whole under their name or not at all, commands are read once
// whole, and the server answers and lives on whatever it is sent.
#include "DeviceRootFixture.h"
#include "LocalApiClient.h"

#include "StatusManager/StatusManager.h"
#include "localDevice/WebServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace LocalApi;

namespace {

// Paths as the device program knows them. The tests pass them through root.host() before touching
// files, which puts them below the fixture's root. Tests that look at stick copies create the
// stick's folder themselves.
const QString kSource = QStringLiteral("/tmp/mnt/dev/mmcblk0p3/modelFromDevice/source");
const QString kStick = QStringLiteral("/tmp/mnt/dev/sda1");

// One instance serves the whole process, so what a test sets would still be there for the next
// one. Api's constructor initializes it again for this reason.
StatusManager *hub()
{
    return Singleton<StatusManager>::instance();
}

// The size is also the seed, so the same size gives the same bytes in each run and a failure can
// be repeated. Random bytes hardly compress, which the "large" archive in printArchive relies on.
QByteArray randomBytes(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    QRandomGenerator gen(size);
    for (int i = 0; i < size; ++i)
        b[i] = char(gen.generate() & 0xff);
    return b;
}

// Every entry of a folder, hidden ones too.
QStringList entries(const QString &dir)
{
    // Hidden and system entries are included so that a leftover temporary or a dangling link is
    // seen too. The result is sorted by name, so expected lists must be in that order.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A missing file and an empty one both give empty bytes. Where the difference matters, the tests
// also check entries() or compare with content that is not empty.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write counts as failure too, so a test never goes on with half a file.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Builds the expected answers. QJsonObject compares by keys and values, so the order in which the
// server writes its members plays no part.
QJsonObject obj(std::initializer_list<QPair<QString, QJsonValue>> pairs)
{
    QJsonObject o;
    for (const auto &p : pairs)
        o.insert(p.first, p.second);
    return o;
}

// A device root with the API on a free port; what the API emitted, in order,
// as the GUI thread receives it.
struct Api {
    // Members go in reverse order: once the destructor has stopped the server, context and its
    // connections go first, then the server, and the device root last, so the folders outlive the
    // server that uses them.
    DeviceRootFixture root;
    std::unique_ptr<WebServer> server;
    QObject context;
    QStringList events;

    // Each failed step leaves server null, which isValid() reports. A test must check that before
    // it calls port(), alive() or a member of server. timeScale goes on to the fixture, and
    // unzipTimedOut uses it to shorten time bounds.
    explicit Api(const QString &timeScale = {}) : root({}, timeScale)
    {
        if (!root.isValid())
            return;
        // Set before the server starts, so the first request already finds a printer that is
        // "ready" and five temperatures. With "busy" a PRINT would be refused, and with another
        // count of temperatures GETPRINTERSTATUS would give no document.
        hub()->initialize();
        hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("ready"));
        hub()->setStatus(ST_WEB_STATUS, INDEX_NUM2, QStringLiteral("0,0,0,0,0"));
        hub()->setStatus(ST_WEB_STATUS, INDEX_NUM3, QStringLiteral("200"));
        // Port 0 lets the system choose a free port, so test programs can run side by side; port()
        // tells which one it was.
        server.reset(new WebServer(0, kSource.toLocal8Bit().constData()));
        // Signals without arguments are recorded by name. The queued connection runs the lambda in
        // the thread of context, which is the test's own, so events needs no lock. It also means
        // nothing is recorded until that thread runs its event loop, by QTRY_COMPARE or settle().
        auto note = [this](WebServer *s, void (WebServer::*signal)(), const QString &name) {
            QObject::connect(s, signal, &context, [this, name] { events << name; }, Qt::QueuedConnection);
        };
        WebServer *s = server.get();
        note(s, &WebServer::sig_cmdPause, "pause");
        note(s, &WebServer::sig_cmdCancel, "cancel");
        note(s, &WebServer::sig_cmdResume, "resume");
        note(s, &WebServer::sig_cmdNozzleHeat, "nozzle");
        note(s, &WebServer::sig_cmdPlateHeat, "plate");
        note(s, &WebServer::sig_cmdStopNozzleHeat, "nozzle off");
        note(s, &WebServer::sig_cmdStopPlateHeat, "plate off");
        note(s, &WebServer::sig_startUploadFile, "upload start");
        note(s, &WebServer::sig_endUploadFile, "upload end");
        // This signal has arguments, which are recorded too: a print of cube.gcode becomes "print
        // W_WEBSERVER /tmp/mnt/dev/mmcblk0p3/modelFromDevice cube.gcode". The three texts are put
        // in by one arg() call, so a percent sign in a name is not taken for a place marker.
        QObject::connect(s, &WebServer::sig_cmdPrint, &context,
                         [this](QString source, QString folder, QString name) {
                             events << QStringLiteral("print %1 %2 %3").arg(source, folder, name);
                         },
                         Qt::QueuedConnection);
        if (!server->start())
            server.reset();
    }
    // The server stops before any member is destroyed, as its threads may still use the device
    // root. After stopWhileUnpacking this is a second stop() on the same server, so stop() has to
    // bear being called twice.
    ~Api()
    {
        if (server)
            server->stop();
    }
    bool isValid() const { return bool(server); }
    quint16 port() const { return server->port(); }
    QString source() const { return root.host(kSource); }
    // Lets queued signals arrive: the answer goes out before they are handled.
    void settle() { QTest::qWait(0); QCoreApplication::processEvents(); }
    // A whole request and answer, compared to the exact page. The call blocks the test's thread
    // without running its event loop, so it passes only if the server answers from a thread of its
    // own.
    bool alive() const
    {
        const Reply r = exchange(port(), {head("GET", "/alive", 0)});
        return r.status == 200 && r.body == "<html><body>in get start</body></html>";
    }
};

// The job an archive made with zip holds.
bool makeZip(const QString &dir, const QString &zipName, const QStringList &members, const QStringList &extra = {})
{
    // The zip program runs inside dir so that members are stored without a path. "-y" stores a
    // link as a link instead of the file behind it. Options in extra come before the members, and
    // callers put "--" before names, so a job such as "-d.gcode" is not read as an option.
    QProcess zip;
    zip.setWorkingDirectory(dir);
    zip.start(QStringLiteral("zip"), QStringList{QStringLiteral("-q"), QStringLiteral("-y"), zipName} + extra + members);
    return zip.waitForFinished(60000) && zip.exitCode() == 0;
}

// A number as the bytes a ZIP header holds it in.
QByteArray littleEndian(quint64 value, int bytes)
{
    // Lowest byte first: littleEndian(1000, 4) gives E8 03 00 00, as 1000 is 0x3E8.
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xff);
    return out;
}

// The unzip the server finds first on PATH while this lives: the real one,
// except that each run of the kind held (listing, "-l", or extracting, "-d")
// first marks itself held and waits for a go the test gives. The gate is a
// pipe the test keeps open, so every go waits there for the run it lets go,
// whenever that run comes.
class HeldUnzip
{
public:
    // Puts a script named unzip in front on PATH. Any step that fails leaves m_ok false and PATH
    // as it was. The tests create this before the Api, so the script is in place before the server
    // runs and stays until after it has stopped.
    explicit HeldUnzip(const QByteArray &heldOption)
    {
        // Looked up before PATH is changed. Afterwards the search would find the script, which
        // would then start itself over and over.
        const QString real = QStandardPaths::findExecutable(QStringLiteral("unzip"));
        if (!m_dir.isValid() || real.isEmpty())
            return;
        const QByteArray gate = QFile::encodeName(m_dir.filePath("gate"));
        if (::mkfifo(gate.constData(), 0600) != 0)
            return;
        // Opening the pipe for reading and writing does not wait for another end on Linux. It also
        // keeps a writer and a reader present: the script's own open returns at once, and a "go"
        // written before any run has come stays in the pipe. Close-on-exec keeps child processes
        // from inheriting the descriptor.
        m_gate = ::open(gate.constData(), O_RDWR | O_CLOEXEC);
        const QByteArray dir = QFile::encodeName(m_dir.path());
        const QString script = m_dir.filePath("unzip");
        // The arguments are joined with a blank at both ends, so the option matches only as a
        // whole word. A matching run creates "held", waits in read for one line, removes "held"
        // and then becomes the real unzip with the same arguments. Runs without the option go
        // straight to the real one.
        if (m_gate < 0
            || !writeFile(script, "#!/bin/sh\n"
                                  "case \" $* \" in *\" " + heldOption + " \"*)\n"
                                  "  : > '" + dir + "/held'\n"
                                  "  read go < '" + dir + "/gate'\n"
                                  "  rm -f '" + dir + "/held' ;;\n"
                                  "esac\n"
                                  "exec '" + QFile::encodeName(real) + "' \"$@\"\n")
            || !QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return;
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", dir + ':' + m_oldPath);
        // Set last, so the destructor restores PATH only if it was changed.
        m_ok = true;
    }
    ~HeldUnzip()
    {
        if (m_ok)
            qputenv("PATH", m_oldPath);
        // Checked apart from m_ok, since the pipe may be open although a later step of the
        // constructor failed.
        if (m_gate >= 0)
            ::close(m_gate);
    }
    bool isValid() const { return m_ok; }
    // True from the moment a run has marked itself until it has received its go. While it is true,
    // unzip is known to be waiting.
    bool holding() const { return QFile::exists(m_dir.filePath("held")); }
    // Lets the next runs held (or about to be) go on.
    void release(int runs = 1)
    {
        // Each line of three bytes lets one run go, as the script reads a single line. Lines for
        // runs that have not come yet are kept, so release() may be called before the PRINT that
        // starts unzip.
        for (int i = 0; i < runs; ++i)
            QVERIFY(::write(m_gate, "go\n", 3) == 3);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    int m_gate = -1;
    bool m_ok = false;
};

}  // namespace

class TestLocalApi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void commandTable_data();
    void commandTable();
    void refusedWithoutAnswer_data();
    void refusedWithoutAnswer();
    void printerStatus_data();
    void printerStatus();
    void printerInfo();
    void jobStatus();
    void uploadLandsWholeInJobsAndOnStick();
    void uploadReplacesShorter();
    void uploadNames_data();
    void uploadNames();
    void secondFileField_data();
    void secondFileField();
    void uploadFailures_data();
    void uploadFailures();
    void uploadCutMidway();
    void hostileForms_data();
    void hostileForms();
    void printArchive_data();
    void printArchive();
    void printBusyOrMissing();
    void answersWhileUnpacking();
    void unzipTimedOut();
    void stopWhileUnpacking();
    void instantUnpacksUnderLoad();
};

// By default SIGXFSZ ends the process when a file passes the size limit. Ignored, the write fails
// with EFBIG instead, which the tests can provoke. An ignored signal stays ignored in started
// programs, so it holds for unzip too.
void TestLocalApi::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // A file grown past the size limit below fails its write instead.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestLocalApi::commandTable_data()
{
    // The HTTP status and the error_code inside the answer are separate: a PRINT of a missing file
    // comes back as status 200 with error_code 404. So each row states both, with the signals
    // expected in their order.
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QList<QByteArray>>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QStringList>("events");
    const QJsonObject success = obj({{"error_code", 200}, {"message", "success"}});
    const QJsonObject invalid = obj({{"error_code", 400}, {"message", "invalid parameters"}});
    QTest::newRow("unknown word") << QByteArray("/command") << QList<QByteArray>{"FOO=1"} << 404
                                  << obj({{"error_code", 404}, {"message", "unknown command: FOO"}}) << QStringList();
    QTest::newRow("unknown word with a quote")
        << QByteArray("/command") << QList<QByteArray>{"F\"O=1"} << 404
        << obj({{"error_code", 404}, {"message", "unknown command: F\"O"}}) << QStringList();
    QTest::newRow("PRINT without =") << QByteArray("/command") << QList<QByteArray>{"PRINT"} << 400
                                     << obj({{"error_code", 400}, {"message", "too few parameters"}}) << QStringList();
    QTest::newRow("PRINT= finds no file") << QByteArray("/command") << QList<QByteArray>{"PRINT="} << 200
                                          << obj({{"error_code", 404}, {"message", "not found"}}) << QStringList();
    // A name that is a path leads to the same "not found" as a missing job, so the answer does not
    // tell whether a file exists elsewhere on the device.
    QTest::newRow("PRINT of a path") << QByteArray("/command") << QList<QByteArray>{"PRINT=../../../../opt/var/settings.conf"}
                                     << 200 << obj({{"error_code", 404}, {"message", "not found"}}) << QStringList();
    // Case and blanks around the word don't matter, while a file name after PRINT= keeps its
    // blanks, as printBusyOrMissing shows.
    QTest::newRow("pause, small and blank around") << QByteArray("/command") << QList<QByteArray>{" pause "} << 200
                                                   << success << QStringList{"pause"};
    // The client sends "SE" only after the server has read "PAU", so the server really gets two
    // reads and must not act on the first.
    QTest::newRow("two pieces are one command") << QByteArray("/command") << QList<QByteArray>{"PAU", "SE"} << 200
                                                << success << QStringList{"pause"};
    // "PAUSE=" has 6 bytes, so 1994 more make 2000, and the command is refused as a whole rather
    // than cut to a PAUSE that would still run. The next row has 6 + 1017 = 1023 bytes and is
    // accepted.
    QTest::newRow("2000 bytes") << QByteArray("/command") << QList<QByteArray>{"PAUSE=" + QByteArray(1994, 'a')}
                                << 400 << invalid << QStringList();
    QTest::newRow("1023 bytes fit") << QByteArray("/command") << QList<QByteArray>{"PAUSE=" + QByteArray(1017, 'a')}
                                    << 200 << success << QStringList{"pause"};
    // An empty list sends "Content-Length: 0" and nothing after the head. That is refused as
    // invalid parameters, not as an unknown command.
    QTest::newRow("no body") << QByteArray("/command") << QList<QByteArray>{} << 400 << invalid << QStringList();
    QTest::newRow("path in capitals") << QByteArray("/COMMAND") << QList<QByteArray>{"cancel"} << 200 << success
                                      << QStringList{"cancel"};
    // The blank in the path tells commandTable() to split it into the method "post" and the path
    // "/Command".
    QTest::newRow("method in small letters") << QByteArray("post /Command") << QList<QByteArray>{"PAUSE"} << 200
                                             << success << QStringList{"pause"};
    // The signal is sent even though the answer says the printer is not paused, so answer and
    // event are checked apart.
    QTest::newRow("resume while not paused")
        << QByteArray("/command") << QList<QByteArray>{"RESUME"} << 200
        << obj({{"error_code", 404}, {"message", "Printer is not be paused"}}) << QStringList{"resume"};
    QTest::newRow("heaters") << QByteArray("/command") << QList<QByteArray>{"NOZZLEHEAT=1"} << 200 << success
                             << QStringList{"nozzle"};
    QTest::newRow("plate off") << QByteArray("/command") << QList<QByteArray>{"stopplateheat"} << 200 << success
                               << QStringList{"plate off"};
}

void TestLocalApi::commandTable()
{
    QFETCH(QByteArray, path);
    QFETCH(QList<QByteArray>, body);
    QFETCH(int, status);
    QFETCH(QJsonObject, answer);
    QFETCH(QStringList, events);
    Api api;
    QVERIFY(api.isValid());
    // A path may carry its method when the method itself is under test.
    const Reply r = path.contains(' ') ? exchange(api.port(), {head(path.split(' ').at(0), path.split(' ').at(1),
                                                                    body.value(0).size(), "text/plain"),
                                                               body.value(0)})
                                       : command(api.port(), body, path);
    QCOMPARE(r.status, status);
    QCOMPARE(r.json(), answer);
    if (!events.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(api.events, events, 30000);
    // Nothing more arrives: the command ran once.
    QVERIFY(api.alive());
    // For rows without events this is the real check that none came. For the others, a second
    // signal from the same command would have arrived by now and make the lists differ.
    api.settle();
    QCOMPARE(api.events, events);
}

void TestLocalApi::refusedWithoutAnswer_data()
{
    QTest::addColumn<QByteArray>("request");
    // The body is a valid command with the right length, so only the path is wrong. If the server
    // ran it anyway, "pause" would show up among the events.
    QTest::newRow("POST elsewhere") << head("POST", "/other", 5, "text/plain") + "PAUSE";
    QTest::newRow("DELETE") << head("DELETE", "/command", 0);
}

void TestLocalApi::refusedWithoutAnswer()
{
    QFETCH(QByteArray, request);
    Api api;
    QVERIFY(api.isValid());
    const Reply r = exchange(api.port(), {request});
    // Status 0 means the connection was closed with nothing that parses as an HTTP answer.
    QCOMPARE(r.status, 0);
    QVERIFY(api.alive());
    api.settle();
    QVERIFY(!api.events.contains("pause"));
}

void TestLocalApi::printerStatus_data()
{
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QByteArray>("frontDoor");
    QTest::addColumn<bool>("document");
    QTest::addColumn<int>("doorOpen");
    QTest::newRow("start values") << "0,0,0,0,0" << QByteArray("0") << true << 0;
    QTest::newRow("heating, front door open") << "210,60,31,230,65" << QByteArray("1") << true << 1;
    // An empty value stands for a front door line that can't be read. The status must still come
    // whole, with door_open 0.
    QTest::newRow("front door unreadable") << "210,60,31,230,65" << QByteArray() << true << 0;
    // Four or six temperatures don't fit the five fields. The server then sends the plain success
    // answer without any printer data.
    QTest::newRow("four parts") << "210,60,31,230" << QByteArray("0") << false << 0;
    QTest::newRow("six parts") << "210,60,31,230,65,1" << QByteArray("0") << false << 0;
}

void TestLocalApi::printerStatus()
{
    QFETCH(QString, temperature);
    QFETCH(QByteArray, frontDoor);
    QFETCH(bool, document);
    QFETCH(int, doorOpen);
    Api api;
    QVERIFY(api.isValid());
    if (frontDoor.isEmpty())
        QVERIFY(QDir(api.root.host("/sys/class/gpio/gpio22")).removeRecursively());
    else
        QVERIFY(writeFile(api.root.host("/sys/class/gpio/gpio22/value"), frontDoor + "\n"));
    // Replaces the "0,0,0,0,0" set by Api. The server is already running, so this also shows that
    // it reads the hub at each request.
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM2, temperature);
    hub()->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM2, QStringLiteral("V1.2"));
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM1, QStringLiteral("building"));
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM2, QStringLiteral("33.3"));
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM3, QStringLiteral("120"));
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM6, QStringLiteral("600"));
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM7, QStringLiteral("cube.gcode"));
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM10, QStringLiteral("PLA"));
    const Reply r = command(api.port(), "GETPRINTERSTATUS");
    QCOMPARE(r.status, 200);
    // The whole object is compared, so a document with only some of its fields would fail here.
    if (!document) {
        QCOMPARE(r.json(), obj({{"error_code", 200}, {"message", "success"}}));
        return;
    }
    // Parsed here rather than with r.json(), which turns broken JSON into an empty object and
    // would hide the reason.
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(r.body, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The names exactly as they go over the wire, with the blank at the end of "filament_type "
    // and the spelling "elaspedtime". Comparing the full list catches both a missing and an added
    // field. keys() is sorted, so this list has to be sorted as well.
    QStringList keys = {"status", "temperature", "platform_temperature", "chamber_temperature",
                        "extruder_target_temperature", "buildPlate_target_temperature", "error_code", "door_open",
                        "remaining", "totalTime", "firmware_version", "jobstatus", "progress", "layer", "jobname",
                        "elaspedtime", "networkBuild", "filament_type ", "fanSpeed", "message"};
    keys.sort();
    QCOMPARE(o.keys(), keys);
    const QStringList t = temperature.split(',');
    // The -1 is given back for a missing field or one that is no number, for instance "0" sent as
    // text. Without it, the row with start values would pass, as toInt() falls back to 0. The five
    // parts go in order: with "210,60,31,230,65" the nozzle is at 210 with target 230, the plate
    // at 60 with target 65 and the chamber at 31.
    QCOMPARE(o.value("temperature").toInt(-1), t.at(0).toInt());
    QCOMPARE(o.value("platform_temperature").toInt(-1), t.at(1).toInt());
    QCOMPARE(o.value("chamber_temperature").toInt(-1), t.at(2).toInt());
    QCOMPARE(o.value("extruder_target_temperature").toInt(-1), t.at(3).toInt());
    QCOMPARE(o.value("buildPlate_target_temperature").toInt(-1), t.at(4).toInt());
    QCOMPARE(o.value("door_open").toInt(-1), doorOpen);
    QCOMPARE(o.value("fanSpeed").toInt(-1), 0);
    QCOMPARE(o.value("filament_type ").toString(), QStringLiteral("PLA"));
    QCOMPARE(o.value("progress").toDouble(), 33.3);
    QCOMPARE(o.value("totalTime").toInt(), 600);
    QCOMPARE(o.value("remaining").toInt(), 120);
    QCOMPARE(o.value("jobstatus").toString(), QStringLiteral("building"));
    QCOMPARE(o.value("status").toString(), QStringLiteral("ready"));
    QCOMPARE(o.value("error_code").toInt(), 200);
    QCOMPARE(o.value("firmware_version").toString(), QStringLiteral("V1.2"));
}

// Values that were not set must still appear, as empty text or 0. The empty firmware_version also
// shows that the "V1.2" which printerStatus put into the shared hub is gone after Api has
// initialized it again.
void TestLocalApi::printerInfo()
{
    Api api;
    QVERIFY(api.isValid());
    hub()->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM1, QStringLiteral("TOLVAN QV61 SELA FABRICO"));
    hub()->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM4, QStringLiteral("SN123"));
    hub()->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM6, QStringLiteral("10.0.0.5"));
    // The hub holds text, the answer must hold a number: "1" becomes 1.
    hub()->setStatus(ST_WEB_PRINT_INFO, INDEX_NUM7, QStringLiteral("1"));
    const Reply r = command(api.port(), "getprinterinfo");
    QCOMPARE(r.status, 200);
    QCOMPARE(r.json(), obj({{"machine_type", "TOLVAN QV61 SELA FABRICO"},
                            {"firmware_version", ""},
                            {"api_version", "1.0.2-alpha"},
                            {"SN", "SN123"},
                            {"ethernet_ip", "10.0.0.5"},
                            {"ethernet_connected", 1},
                            {"wifi_ip", ""},
                            {"wifi_connected", 0},
                            {"error_code", 200},
                            {"message", "success"}}));
}

void TestLocalApi::jobStatus()
{
    Api api;
    QVERIFY(api.isValid());
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM1, QStringLiteral("!pausing"));
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM2, QStringLiteral("12.5"));
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM3, QStringLiteral("90"));
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM4, QStringLiteral("7"));
    // The quotes in the name have to be escaped in the answer; otherwise it would not parse and
    // json() would come back empty.
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM7, QStringLiteral("cube \"1\".gcode"));
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM8, QStringLiteral("30"));
    // Text that is no number comes out as networkBuild 0 and does not spoil the rest of the
    // answer.
    hub()->setStatus(ST_WEB_JOB, INDEX_NUM9, QStringLiteral("x"));
    const Reply r = command(api.port(), "GETJOBSTATUS");
    QCOMPARE(r.status, 200);
    QCOMPARE(r.json(), obj({{"status", "!pausing"},
                            {"progress", 12.5},
                            {"remaining", 90},
                            {"layer", 7},
                            {"jobname", "cube \"1\".gcode"},
                            {"elaspedtime", 30},
                            {"networkBuild", 0},
                            {"filament_type ", ""},
                            {"error_code", 200},
                            {"message", "success"}}));
    // Paused in effect: resume is answered as done.
    QCOMPARE(command(api.port(), "RESUME").json(), obj({{"error_code", 200}, {"message", "success"}}));
}

// What a slicer sends with curl lands equal in the jobs folder and on the
// stick, and nothing else stays behind.
void TestLocalApi::uploadLandsWholeInJobsAndOnStick()
{
    Api api;
    QVERIFY(api.isValid());
    // The stick counts as plugged in once its folder exists, so the upload has a second place to
    // go.
    QVERIFY(QDir().mkpath(api.root.host(kStick)));
    QTemporaryDir dir;
    const QString file = dir.filePath("part.gcode");
    // 3 MiB and 17 bytes make 3145745 bytes, far more than one read and no multiple of a usual
    // block size, so a lost last piece would show.
    QVERIFY(writeFile(file, randomBytes(3 * 1024 * 1024 + 17)));
    const Reply r = curlUpload(api.port(), file, "part.gcode");
    QCOMPARE(r.status, 200);
    QCOMPARE(r.json(), obj({{"error_code", 200}, {"message", "success"}}));
    for (const QString &stored : {api.source() + "/part.gcode", api.root.host(kStick) + "/part.gcode"})
        QCOMPARE(QProcess::execute("cmp", {"-s", file, stored}), 0);
    // entries() lists hidden files too, so a temporary left beside the job would fail this, in the
    // jobs folder as on the stick.
    QCOMPARE(entries(api.source()), QStringList{"part.gcode"});
    QCOMPARE(entries(api.root.host(kStick)), QStringList{"part.gcode"});
    // Other users may not write to a stored job.
    QCOMPARE(QFileInfo(api.source() + "/part.gcode").permissions() & QFileDevice::WriteOther, QFileDevice::Permissions());
    QTRY_COMPARE_WITH_TIMEOUT(api.events, (QStringList{"upload start", "upload end"}), 30000);
}

// The second job has 5 bytes after one of 5000. If the old file were written over without being
// cut or replaced, 4995 old bytes would follow the new ones.
void TestLocalApi::uploadReplacesShorter()
{
    Api api;
    QVERIFY(api.isValid());
    QCOMPARE(upload(api.port(), {{"print_file", "job.gcode", QByteArray(5000, 'x')}}).status, 200);
    QCOMPARE(upload(api.port(), {{"print_file", "job.gcode", "short"}}).status, 200);
    QCOMPARE(readFile(api.source() + "/job.gcode"), QByteArray("short"));
}

void TestLocalApi::uploadNames_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("stored");   // empty: refused
    QTest::newRow("plain") << QByteArray("cube.gcode") << "cube.gcode";
    // Only the part after the last slash is used, so the file stays in the jobs folder whatever
    // path the client names.
    QTest::newRow("climbing out") << QByteArray("../x.gcode") << "x.gcode";
    QTest::newRow("absolute") << QByteArray("/opt/var/settings.conf") << "settings.conf";
    QTest::newRow("blank inside") << QByteArray("my part.gcode") << "my part.gcode";
    // The literal is split because "\x01b" would be read as one longer hex number.
    QTest::newRow("control byte") << QByteArray("a\x01" "b.gcode") << "";
    // 294 + 6 bytes make 300. The next row has 249 + 6 = 255, the longest name the usual Linux
    // file systems take, and must be stored uncut.
    QTest::newRow("300 bytes") << QByteArray(294, 'n') + ".gcode" << "";
    QTest::newRow("255 bytes") << QByteArray(249, 'n') + ".gcode" << QString(249, 'n') + ".gcode";
    // An empty but not null name, so form() sends filename="" and the field is still a file. A
    // null name would make it a plain field.
    QTest::newRow("empty") << QByteArray("") << "";
    // The last part of these names is "..", "." or nothing, none of which can name a file, so they
    // are refused instead of being changed into some other name.
    QTest::newRow("dot dot") << QByteArray("..") << "";
    QTest::newRow("ends in a dot") << QByteArray("a/.") << "";
    QTest::newRow("ends in a slash") << QByteArray("a/") << "";
}

void TestLocalApi::uploadNames()
{
    QFETCH(QByteArray, sent);
    QFETCH(QString, stored);
    Api api;
    QVERIFY(api.isValid());
    // Read before the upload and compared at the end: the "absolute" row names this very file, and
    // it has to keep its content.
    const QByteArray settings = readFile(api.root.host("/opt/var/settings.conf"));
    const Reply r = upload(api.port(), {{"print_file", sent, "G28\n"}});
    if (stored.isEmpty()) {
        QCOMPARE(r.status, 400);
        QCOMPARE(r.json(), obj({{"error_code", 400}, {"message", "invalid parameters"}}));
        QCOMPARE(entries(api.source()), QStringList());
    } else {
        QCOMPARE(r.status, 200);
        QCOMPARE(entries(api.source()), QStringList{stored});
        QCOMPARE(readFile(api.source() + "/" + stored), QByteArray("G28\n"));
    }
    QCOMPARE(readFile(api.root.host("/opt/var/settings.conf")), settings);
    QVERIFY(api.alive());
}

// QTest columns and QFETCH carry values through Qt's meta types, so the type must be declared
// before its first use there, and at file scope.
Q_DECLARE_METATYPE(QList<Field>)

// A form that carries more than the one job is refused as a whole: the answer
// says "invalid parameters" and nothing of it is stored, neither in the jobs
// folder nor on the stick, and a job stored earlier under the same name stays
// as it was. A second job never writes into the first.
void TestLocalApi::secondFileField_data()
{
    QTest::addColumn<QList<Field>>("fields");
    // Long enough that the first job has data of its own to be thrown away when the second field
    // turns up.
    const QByteArray first = randomBytes(20000);
    QTest::newRow("second job, same name")
        << QList<Field>{{"print_file", "a.gcode", first}, {"print_file", "a.gcode", "SECOND"}};
    QTest::newRow("second job, other name")
        << QList<Field>{{"print_file", "a.gcode", first}, {"print_file", "b.gcode", "SECOND"}};
    // The null file name makes "note" a plain field. Even without a second file the form is
    // refused, whichever comes first.
    QTest::newRow("field before the job")
        << QList<Field>{{"note", QByteArray(), "hello"}, {"print_file", "a.gcode", first}};
    QTest::newRow("field after the job")
        << QList<Field>{{"print_file", "a.gcode", first}, {"note", QByteArray(), "hello"}};
    QTest::newRow("nameless job after the job")
        << QList<Field>{{"print_file", "a.gcode", first}, {"print_file", "", "SECOND"}};
}

void TestLocalApi::secondFileField()
{
    QFETCH(QList<Field>, fields);
    Api api;
    QVERIFY(api.isValid());
    QVERIFY(QDir().mkpath(api.root.host(kStick)));
    // Put there before the upload. It shows that a refused form neither replaces nor removes a
    // stored job of the same name.
    QVERIFY(writeFile(api.source() + "/a.gcode", "OLD"));
    const Reply r = upload(api.port(), fields);
    QCOMPARE(r.status, 400);
    QCOMPARE(r.json(), obj({{"error_code", 400}, {"message", "invalid parameters"}}));
    QCOMPARE(entries(api.source()), QStringList{"a.gcode"});
    QCOMPARE(readFile(api.source() + "/a.gcode"), QByteArray("OLD"));
    QCOMPARE(entries(api.root.host(kStick)), QStringList());
    // The one-job form a slicer sends is taken as before.
    const Reply good = upload(api.port(), {{"print_file", "a.gcode", "GOOD"}});
    // The same name is now accepted and replaces "OLD", so the refused form has left nothing
    // behind that blocks the next upload.
    QCOMPARE(good.status, 200);
    QCOMPARE(readFile(api.source() + "/a.gcode"), QByteArray("GOOD"));
    QCOMPARE(readFile(api.root.host(kStick) + "/a.gcode"), QByteArray("GOOD"));
}

void TestLocalApi::uploadFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    // The text after the colon is the system's message for the error that happened: ENOENT, EFBIG
    // and EISDIR for these three rows.
    QTest::newRow("open") << "open" << "open file failed: No such file or directory";
    QTest::newRow("write") << "write" << "write into file failed: File too large";
    QTest::newRow("rename") << "rename" << "write into file failed: Is a directory";
}

// A failed upload answers 500 and leaves neither its temporary nor a final
// file (nor a stick copy).
void TestLocalApi::uploadFailures()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    Api api;
    QVERIFY(api.isValid());
    QVERIFY(QDir().mkpath(api.root.host(kStick)));
    struct rlimit old {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Each fault hits another step. Without the jobs folder no file can be opened in it. With a
    // folder called job.gcode in place, the data can be written but the last rename fails, as a
    // file can't replace a folder.
    if (fault == "open")
        QVERIFY(QDir(api.source()).removeRecursively());
    else if (fault == "rename")
        QVERIFY(QDir().mkpath(api.source() + "/job.gcode/inside"));
    Reply r;
    if (fault == "write") {
        // Only the soft limit is lowered, so it can be raised again. It holds for the whole
        // process, and the server runs in it: of the 256 KiB sent, a file can take no more than
        // 64.
        struct rlimit small = old;
        small.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        r = upload(api.port(), {{"print_file", "job.gcode", randomBytes(256 * 1024)}});
        // Put back before the answer is checked: a failed QCOMPARE leaves the function, and later
        // tests would then run with the low limit.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
    } else {
        r = upload(api.port(), {{"print_file", "job.gcode", randomBytes(100 * 1024)}});
    }
    QCOMPARE(r.status, 500);
    QCOMPARE(r.json(), obj({{"error_code", 500}, {"message", message}}));
    // After the rename fault just the folder made above may be left, after the write fault
    // nothing. After the open fault there is no jobs folder to list.
    if (fault == "rename")
        QCOMPARE(entries(api.source()), QStringList{"job.gcode"});
    else if (fault == "write")
        QCOMPARE(entries(api.source()), QStringList());
    QVERIFY(QFileInfo(api.source() + "/job.gcode").isDir() || !QFileInfo::exists(api.source() + "/job.gcode"));
    QCOMPARE(entries(api.root.host(kStick)), QStringList());
    // A failed upload sends its end signal too, once, so whoever listens is not left with an
    // upload that seems to go on.
    QTRY_COMPARE_WITH_TIMEOUT(api.events, (QStringList{"upload start", "upload end"}), 30000);
    QVERIFY(api.alive());
}

// A connection that breaks mid-body leaves nothing, and the status bar hears
// of the end: the next upload starts afresh.
void TestLocalApi::uploadCutMidway()
{
    Api api;
    QVERIFY(api.isValid());
    QVERIFY(QDir().mkpath(api.root.host(kStick)));
    const QByteArray body = form({{"print_file", "cut.gcode", randomBytes(400 * 1024)}});
    // The head announces the full length but only half of the body follows, then the socket is
    // torn down. So the server is left waiting for data in the middle of the job.
    exchange(api.port(),
             {head("POST", "/print_file_uploads", body.size(), "multipart/form-data; boundary=qv61boundary"),
              body.left(body.size() / 2)},
             true);
    QTRY_COMPARE_WITH_TIMEOUT(api.events, (QStringList{"upload start", "upload end"}), 30000);
    // Polled rather than checked once, since the server notices the broken connection and cleans
    // up in its own time.
    QTRY_COMPARE_WITH_TIMEOUT(entries(api.source()), QStringList(), 30000);
    QCOMPARE(entries(api.root.host(kStick)), QStringList());
    QCOMPARE(upload(api.port(), {{"print_file", "next.gcode", "N"}}).status, 200);
    // Two events from the broken upload and two from the next. Comparing the last two shows that
    // the second upload got its own start.
    QTRY_COMPARE_WITH_TIMEOUT(api.events.size(), 4, 30000);
    QCOMPARE(api.events.mid(2), (QStringList{"upload start", "upload end"}));
}

void TestLocalApi::hostileForms_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    // A proper form with the boundary "ab". Most rows pair it with a wrong header or damage it, so
    // the named defect is the one reason to refuse it.
    const QByteArray job = form({{"print_file", "x.gcode", "G28\n"}}, "ab");
    // The length is given because a C string would end at the NUL, and the byte under test would
    // never be sent.
    QTest::newRow("NUL in the header's boundary")
        << QByteArray("multipart/form-data; boundary=a\0b", 32) << job;
    QTest::newRow("NUL in the body's boundary")
        << QByteArray("multipart/form-data; boundary=ab") << QByteArray(job).replace("--ab", QByteArray("--a\0b", 5));
    QTest::newRow("empty boundary") << QByteArray("multipart/form-data; boundary=") << job;
    QTest::newRow("no field at all") << QByteArray("multipart/form-data; boundary=ab") << QByteArray("--ab--\r\n");
    // The closing "--ab--" with its line end has 8 bytes and the line end before it 2. Cutting 10
    // stops the body right after "G28\n": the job's data is all there, but the form never ends.
    // The Content-Length matches the cut body, so the connection itself is in order.
    QTest::newRow("body ends before its boundary")
        << QByteArray("multipart/form-data; boundary=ab") << job.left(job.size() - 10);
    QTest::newRow("garbage") << QByteArray("multipart/form-data; boundary=ab") << randomBytes(5000);
    QTest::newRow("no body") << QByteArray("multipart/form-data; boundary=ab") << QByteArray();
    QTest::newRow("not a form") << QByteArray("text/plain") << QByteArray("print_file=x.gcode");
}

// Whatever form arrives, the server answers it and serves on;
// no job is stored from a form that did not end as a form.
void TestLocalApi::hostileForms()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    Api api;
    QVERIFY(api.isValid());
    // Head and body go as two pieces, and the head's length is that of the body really sent. So
    // the server has nothing more to wait for and must decide by the content.
    const Reply r = exchange(api.port(), {head("POST", "/print_file_uploads", body.size(), contentType), body});
    QCOMPARE(r.status, 400);
    QCOMPARE(r.json(), obj({{"error_code", 400}, {"message", "invalid parameters"}}));
    QVERIFY(api.alive());
    QTRY_COMPARE_WITH_TIMEOUT(entries(api.source()), QStringList(), 30000);
    // Start and end pair up, so the status bar's icon does not stay.
    api.settle();
    // Counts are compared instead of a fixed list, because a form may be refused before any upload
    // has started. Then both are 0.
    QCOMPARE(api.events.count("upload start"), api.events.count("upload end"));
}

void TestLocalApi::printArchive_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("member");      // how the job is stored in it
    QTest::addColumn<QString>("printed");     // empty: nothing, and the answer says why
    QTest::addColumn<int>("fileLimit");       // bytes a file may grow to (0: no limit)
    QTest::addColumn<qint64>("diskFree");     // bytes free on the data partition (-1: as it is)
    // The archive's name gives the job's name: the last underscore becomes a dot, so "my
    // part_gcode.zip" must hold "my part.gcode".
    QTest::newRow("blank in the name") << "my part_gcode.zip" << "file" << "my part.gcode" << 0 << qint64(-1);
    // unzip reads these characters in a member name as a pattern, so the name has to reach it in a
    // form that matches only itself. The next row does the same for a name that looks like an
    // option.
    QTest::newRow("pattern characters") << "a[1]*?_gcode.zip" << "file" << "a[1]*?.gcode" << 0 << qint64(-1);
    QTest::newRow("dash first") << "-d_gcode.zip" << "file" << "-d.gcode" << 0 << qint64(-1);
    QTest::newRow("job is a link") << "evil_gcode.zip" << "link" << "" << 0 << qint64(-1);
    QTest::newRow("job is a folder") << "dir_gcode.zip" << "folder" << "" << 0 << qint64(-1);
    QTest::newRow("job missing") << "none_gcode.zip" << "missing" << "" << 0 << qint64(-1);
    QTest::newRow("not an archive") << "junk_gcode.zip" << "junk" << "" << 0 << qint64(-1);
    QTest::newRow("member fails its CRC") << "crc_gcode.zip" << "damaged" << "" << 0 << qint64(-1);
    QTest::newRow("disk full while unpacking") << "full_gcode.zip" << "large" << "" << 64 * 1024 << qint64(-1);
    // The job's declared size against the free space less the reserve.
    const qint64 reserve = 64LL * 1024 * 1024;
    // The job "G1 X1\n" has 6 bytes, so reserve + 6 (67108870) is just enough and reserve + 5 is
    // not. The archive's other members don't count: extra.gcode would need 6 bytes more.
    QTest::newRow("fits the free space less the reserve") << "edge_gcode.zip" << "file" << "edge.gcode" << 0
                                                          << reserve + 6;
    QTest::newRow("a byte more than the free space less the reserve") << "over_gcode.zip" << "file" << "" << 0
                                                                      << reserve + 5;
    // The job takes 16 MiB, but only 8 MiB are free above the reserve. The archive itself is tiny,
    // so its own size must not be what is compared.
    QTest::newRow("larger than the disk's free space") << "big_gcode.zip" << "zeros" << "" << 0 << reserve + 8 * 1024 * 1024;
    QTest::newRow("declares more than any disk holds") << "peta_gcode.zip" << "declared huge" << "" << 0 << qint64(-1);
    QTest::newRow("inflates past its declared size") << "bomb_gcode.zip" << "bomb" << "" << 0 << qint64(-1);
}

// Only the expected job, a plain file, comes out of the archive; the archive
// goes, other pending archives and jobs stay. An archive that does not give
// its job whole is answered as failed, and nothing of it stays or is printed.
void TestLocalApi::printArchive()
{
    // Each row builds a.zip in a folder of its own, copies it into the jobs folder under the row's
    // name and sends PRINT. Then the answer, the signals and the files left are checked.
    QFETCH(QString, archive);
    QFETCH(QString, member);
    QFETCH(QString, printed);
    QFETCH(int, fileLimit);
    QFETCH(qint64, diskFree);
    Api api;
    QVERIFY(api.isValid());
    // The device root's /sim/disk-free file says how much space the server is to find. Without it
    // the real disk decides.
    if (diskFree >= 0)
        QVERIFY(writeFile(api.root.host("/sim/disk-free"), QByteArray::number(diskFree)));
    QTemporaryDir work;
    // Does what the server is expected to do with the name: completeBaseName() drops ".zip" and
    // the expression turns the last underscore into a dot, so "-d_gcode.zip" gives "-d.gcode".
    const QString job = QFileInfo(archive).completeBaseName().replace(QRegularExpression("_([^_]*)$"), ".\\1");
    if (member == "file") {
        QVERIFY(writeFile(work.filePath(job), "G1 X1\n"));
        // Two more members that must not come out: another job, and a link to a file outside. The
        // list of files at the end would show them.
        QVERIFY(writeFile(work.filePath("extra.gcode"), "EXTRA\n"));
        QVERIFY(QFile::link("/etc/passwd", work.filePath("passwd.gcode")));
        QVERIFY(makeZip(work.path(), "a.zip", {"--", job, "extra.gcode", "passwd.gcode"}));
    } else if (member == "link") {
        QVERIFY(QFile::link("/etc/passwd", work.filePath(job)));
        QVERIFY(makeZip(work.path(), "a.zip", {"--", job}));
    } else if (member == "folder") {
        QVERIFY(QDir().mkpath(work.filePath(job)));
        QVERIFY(writeFile(work.filePath(job + "/inner"), "I\n"));
        QVERIFY(makeZip(work.path(), "a.zip", {"-r", "--", job}));
    } else if (member == "missing") {
        QVERIFY(writeFile(work.filePath("other.gcode"), "O\n"));
        QVERIFY(makeZip(work.path(), "a.zip", {"--", "other.gcode"}));
    } else if (member == "damaged") {
        // Stored as it is, then one byte of it changed.
        QVERIFY(writeFile(work.filePath(job), "G1 X1\nG1 Y1\n"));
        // "-0" stores the text uncompressed, so it can be found in the archive. The changed byte
        // keeps the length and all offsets right, and only the checksum no longer fits.
        QVERIFY(makeZip(work.path(), "a.zip", {"-0", "--", job}));
        QByteArray zip = readFile(work.filePath("a.zip"));
        QVERIFY(zip.contains("G1 Y1"));
        QVERIFY(writeFile(work.filePath("a.zip"), zip.replace("G1 Y1", "G1 Y2")));
    } else if (member == "zeros") {
        // 16 MiB of zeros, packed into some 16 KiB: what the archive says.
        QFile zeros(work.filePath(job));
        QVERIFY(zeros.open(QIODevice::WriteOnly) && zeros.resize(16 * 1024 * 1024));
        zeros.close();
        QVERIFY(makeZip(work.path(), "a.zip", {"--", job}));
    } else if (member == "declared huge") {
        // A ZIP64 member of three bytes whose sizes say a petabyte.
        QVERIFY(writeFile(work.filePath(job), "G1\n"));
        // "-fz" makes zip write ZIP64 fields even for a member this small. Its sizes are then held
        // in 8 bytes, enough for a petabyte.
        QVERIFY(makeZip(work.path(), "a.zip", {"-fz", "--", job}));
        QByteArray zip = readFile(work.filePath("a.zip"));
        for (const QByteArray &sizes : {QByteArray("\x01\x00\x10\x00\x03\0\0\0\0\0\0\0", 12),
                                        QByteArray("\x01\x00\x08\x00\x03\0\0\0\0\0\0\0", 12)}) {
            // The two patterns are the size fields of the local header and of the central
            // directory. The first 4 bytes, id and length, stay; the next 8 hold the size 3 and
            // become 2^50. Both copies are changed so that they agree with each other.
            const int at = zip.indexOf(sizes);
            QVERIFY(at >= 0);
            zip.replace(at + 4, 8, littleEndian(quint64(1) << 50, 8));
        }
        QVERIFY(writeFile(work.filePath("a.zip"), zip));
    } else if (member == "bomb") {
        // 64 MiB of zeros (64 KiB packed) whose headers say 1000 bytes: unzip
        // takes the headers' word and, unbounded, writes all 64 MiB.
        QFile zeros(work.filePath(job));
        QVERIFY(zeros.open(QIODevice::WriteOnly) && zeros.resize(64 * 1024 * 1024));
        zeros.close();
        QVERIFY(makeZip(work.path(), "a.zip", {"--", job}));
        // The 64 MiB file is no longer needed once it is packed, and its space is given back
        // before the server unpacks.
        QVERIFY(QFile::remove(work.filePath(job)));
        QByteArray zip = readFile(work.filePath("a.zip"));
        QVERIFY(zip.startsWith("PK\x03\x04"));
        // The unpacked size stands at byte 22 of a local header, which the check above found at
        // the start of the archive, and at byte 24 of a central directory entry. Both are set to
        // 1000, while the packed size and the data stay as they are.
        zip.replace(22, 4, littleEndian(1000, 4));
        const int central = zip.indexOf("PK\x01\x02");
        QVERIFY(central > 0);
        zip.replace(central + 24, 4, littleEndian(1000, 4));
        QVERIFY(writeFile(work.filePath("a.zip"), zip));
    } else if (member == "large") {
        // Random data keeps its size when packed, and at 256 KiB the job passes the 64 KiB limit
        // while it is being unpacked.
        QVERIFY(writeFile(work.filePath(job), randomBytes(256 * 1024)));
        QVERIFY(makeZip(work.path(), "a.zip", {"--", job}));
    } else {
        QVERIFY(writeFile(work.filePath("a.zip"), "not a zip"));
    }
    QVERIFY(QFile::copy(work.filePath("a.zip"), api.source() + "/" + archive));
    // Another job's archive waits for its own PRINT.
    QVERIFY(QFile::copy(work.filePath("a.zip"), api.source() + "/pending_gcode.zip"));
    // A plain job from before. It must outlast a successful PRINT as well as a failed one.
    QVERIFY(writeFile(api.source() + "/kept.gcode", "K\n"));

    // unzip inherits the limit and finds its disk full.
    struct rlimit old {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Lowered only after the files are prepared, since the limit holds for the test's own writes
    // too. It is put back right after the answer, before any check can leave the function.
    if (fileLimit > 0) {
        struct rlimit small = old;
        small.rlim_cur = rlim_t(fileLimit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    const Reply r = command(api.port(), "PRINT=" + archive.toUtf8());
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
    QCOMPARE(r.status, 200);
    // The archive asked for is not in this list: it goes whether or not it gave its job. On
    // success only the job is added.
    QStringList left = {"kept.gcode", "pending_gcode.zip"};
    if (!printed.isEmpty()) {
        QCOMPARE(r.json(), obj({{"error_code", 200}, {"message", "success"}}));
        // The signal names the folder above "source", though the job lies in "source" itself.
        QTRY_COMPARE_WITH_TIMEOUT(api.events, QStringList{"print W_WEBSERVER /tmp/mnt/dev/mmcblk0p3/modelFromDevice " + printed},
                                  30000);
        QCOMPARE(readFile(api.source() + "/" + printed), QByteArray("G1 X1\n"));
        QVERIFY(!(QFileInfo(api.source() + "/" + printed).permissions() & QFileDevice::WriteOther));
        left << printed;
    } else {
        // The HTTP status is 200 here as well; the failure stands in error_code, with the reason
        // in the message.
        QCOMPARE(r.json().value("error_code").toInt(), 500);
        QVERIFY2(r.json().value("message").toString().startsWith("archive not unpacked: "), r.body.constData());
    }
    if (diskFree >= 0 && printed.isEmpty()) {
        // Refused from the archive's directory: unzip never extracted anything.
        QVERIFY2(r.json().value("message").toString().startsWith("archive not unpacked: not enough space: "),
                 r.body.constData());
        for (const QStringList &c : api.root.runnerCommands())
            QVERIFY2(!(c.value(0) == "unzip" && c.contains("-d")), qPrintable(c.join(' ')));
    }
    if (member == "declared huge")
        QVERIFY2(r.json().value("message").toString().startsWith("archive not unpacked: not enough space: "),
                 r.body.constData());
    // entries() is sorted by name, and the printed job was added at the end.
    left.sort();
    QCOMPARE(entries(api.source()), left);
    QVERIFY(api.alive());
    api.settle();
    // A failed archive must not print anything, not even a job that was unpacked in part.
    if (printed.isEmpty())
        QCOMPARE(api.events, QStringList());
}

void TestLocalApi::printBusyOrMissing()
{
    Api api;
    QVERIFY(api.isValid());
    QVERIFY(writeFile(api.source() + "/cube.gcode", "G28\n"));
    // The job exists, so "busy" is the only reason to refuse. The same job is printed below once
    // the status is "ready" again.
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("busy"));
    Reply r = command(api.port(), "PRINT=cube.gcode");
    QCOMPARE(r.status, 200);
    QCOMPARE(r.json(), obj({{"error_code", 404}, {"message", "busy"}}));
    hub()->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("ready"));
    // The blank belongs to the name here, and no file " cube.gcode" exists.
    r = command(api.port(), "PRINT= cube.gcode");
    QCOMPARE(r.json(), obj({{"error_code", 404}, {"message", "not found"}}));
    // What follows a second "=" is dropped, so this prints cube.gcode. The event list holds one
    // print only, which shows that the two refused commands sent none.
    r = command(api.port(), "PRINT=cube.gcode=x");
    QCOMPARE(r.json(), obj({{"error_code", 200}, {"message", "success"}}));
    QTRY_COMPARE_WITH_TIMEOUT(api.events,
                              QStringList{"print W_WEBSERVER /tmp/mnt/dev/mmcblk0p3/modelFromDevice cube.gcode"}, 30000);
}

namespace {

// An archive holding the job of its name, "G1 X1", in the jobs folder.
bool placeArchive(const Api &api, const QString &archive)
{
    // The folder goes when the function returns, so the archive is copied out before. The job's
    // name is made as in printArchive: slow_gcode.zip holds slow.gcode.
    QTemporaryDir work;
    const QString job = QFileInfo(archive).completeBaseName().replace(QRegularExpression("_([^_]*)$"), ".\\1");
    return work.isValid() && writeFile(work.filePath(job), "G1 X1\n") && makeZip(work.path(), "a.zip", {"--", job})
        && QFile::copy(work.filePath("a.zip"), api.source() + "/" + archive);
}

}  // namespace

// While an archive is unpacked the server answers everyone else, a PRINT
// with busy (its archive stays for later); the archive's own PRINT is
// answered once unzip is let go.
void TestLocalApi::answersWhileUnpacking()
{
    // Only the extracting runs ("-d") are held; a listing goes through at once.
    HeldUnzip unzip("-d");
    QVERIFY(unzip.isValid());
    Api api;
    QVERIFY(api.isValid());
    QVERIFY(placeArchive(api, "slow_gcode.zip"));
    QVERIFY(placeArchive(api, "next_gcode.zip"));
    QVERIFY(writeFile(api.source() + "/cube.gcode", "G28\n"));
    // Written by the printer thread and read only after join(). The atomic flag is what may be
    // looked at in between.
    Reply print;
    std::atomic<bool> printAnswered{false};
    std::thread printer([&] {
        print = command(api.port(), "PRINT=slow_gcode.zip");
        printAnswered = true;
    });
    // A failed check leaves the function early, and destroying a std::thread that was not joined
    // ends the program. The guard lets unzip go first, as the join would otherwise wait for an
    // answer that can't come. It gives two goes, in case a second archive was wrongly taken on as
    // well.
    auto join = qScopeGuard([&] {
        unzip.release(2);
        printer.join();
    });
    QTRY_VERIFY_WITH_TIMEOUT(unzip.holding(), 60000);
    for (int i = 0; i < 20; ++i) {
        const Reply status = command(api.port(), "GETPRINTERSTATUS");
        QCOMPARE(status.status, 200);
        QCOMPARE(status.json().value("status").toString(), QStringLiteral("ready"));
    }
    QCOMPARE(command(api.port(), "GETJOBSTATUS").status, 200);
    QVERIFY(api.alive());
    // One is an archive, the other a plain job that needs no unpacking: both are turned down while
    // unzip is held.
    for (const QByteArray &other : {QByteArray("PRINT=next_gcode.zip"), QByteArray("PRINT=cube.gcode")}) {
        const Reply busy = command(api.port(), other);
        QCOMPARE(busy.status, 200);
        QCOMPARE(busy.json(), obj({{"error_code", 404}, {"message", "busy"}}));
    }
    // Checked after all the requests: unzip was still waiting and the first PRINT unanswered, so
    // the answers above were given during the unpacking and not after it.
    QVERIFY(unzip.holding());
    QVERIFY(!printAnswered);
    api.settle();
    QCOMPARE(api.events, QStringList());

    unzip.release();
    // The guard is switched off because the thread is joined here; a second join() would throw.
    join.dismiss();
    printer.join();
    QCOMPARE(print.status, 200);
    QCOMPARE(print.json(), obj({{"error_code", 200}, {"message", "success"}}));
    const QString printed = "print W_WEBSERVER /tmp/mnt/dev/mmcblk0p3/modelFromDevice ";
    QTRY_COMPARE_WITH_TIMEOUT(api.events, QStringList{printed + "slow.gcode"}, 30000);
    QCOMPARE(readFile(api.source() + "/slow.gcode"), QByteArray("G1 X1\n"));
    // The one refused meanwhile is unpacked on its own PRINT.
    unzip.release();
    // The go for this run was written before the PRINT and waits in the pipe, so the call can
    // block this thread without anyone left to release unzip.
    const Reply next = command(api.port(), "PRINT=next_gcode.zip");
    QCOMPARE(next.json(), obj({{"error_code", 200}, {"message", "success"}}));
    QTRY_COMPARE_WITH_TIMEOUT(api.events, (QStringList{printed + "slow.gcode", printed + "next.gcode"}), 30000);
    // Both archives are gone and both jobs are there. A refusal with "busy" has thus not cost the
    // second archive.
    QCOMPARE(entries(api.source()), (QStringList{"cube.gcode", "next.gcode", "slow.gcode"}));
}

// An unzip that does not end is stopped at its time bound: nothing of the
// archive stays and the answer says why.
void TestLocalApi::unzipTimedOut()
{
    // Holds the listing, the first thing unzip is asked for, and no go is ever given. So only the
    // time bound can end it.
    HeldUnzip unzip("-l");
    QVERIFY(unzip.isValid());
    // Time bounds at a hundredth: the listing's minute is 0.6 s.
    Api api("0.01");
    QVERIFY(api.isValid());
    QVERIFY(placeArchive(api, "stuck_gcode.zip"));
    const Reply r = command(api.port(), "PRINT=stuck_gcode.zip");
    QCOMPARE(r.status, 200);
    QCOMPARE(r.json(), obj({{"error_code", 500}, {"message", "archive not unpacked: time-out"}}));
    // The archive is removed after a time-out as well, so the same PRINT sent again would find
    // nothing.
    QCOMPARE(entries(api.source()), QStringList());
    QVERIFY(api.alive());
    api.settle();
    QCOMPARE(api.events, QStringList());
}

// The server stopped while an archive is unpacked ends the unpacking and
// answers its PRINT before it stops.
void TestLocalApi::stopWhileUnpacking()
{
    HeldUnzip unzip("-d");
    QVERIFY(unzip.isValid());
    Api api;
    QVERIFY(api.isValid());
    QVERIFY(placeArchive(api, "late_gcode.zip"));
    Reply print;
    std::thread printer([&] { print = command(api.port(), "PRINT=late_gcode.zip"); });
    // As long as the thread has not been joined, a failed check must release unzip and join before
    // the thread object goes.
    auto join = qScopeGuard([&] {
        unzip.release();
        printer.join();
    });
    QTRY_VERIFY_WITH_TIMEOUT(unzip.holding(), 60000);
    // Called while unzip is still held and with no go given: stop() has to end the waiting run by
    // itself, or it would not return. The PRINT's connection must get its answer before the server
    // closes.
    api.server->stop();
    join.dismiss();
    printer.join();
    QCOMPARE(print.status, 200);
    QCOMPARE(print.json(), obj({{"error_code", 500}, {"message", "archive not unpacked: the server stops"}}));
    QCOMPARE(entries(api.source()), QStringList());
}

// Archives whose unpacking ends at once (unzip fails on the spot, or is
// never run) hand their connection back as fast as it rests: each of many
// PRINTs in a row is answered, while other clients keep asking for status.
void TestLocalApi::instantUnpacksUnderLoad()
{
    const int kPrints = 200;
    const int kPollers = 2;
    Api api;
    QVERIFY(api.isValid());
    // A job name that leads out of the folder: refused before unzip runs.
    QVERIFY(QFile::link("/etc/passwd", api.source() + "/out.gcode"));
    // The content is no archive, but that is not reached: out.gcode is a link out of the folder,
    // so the job's name is refused first and the answer differs from that for junk_gcode.zip.
    QVERIFY(writeFile(api.source() + "/out_gcode.zip", "not a zip"));
    std::atomic<bool> done{false};
    std::atomic<int> answered{0};
    std::atomic<int> unanswered{0};
    std::vector<std::thread> pollers;
    // Tells the pollers to end before joining them, so a failed check doesn't wait for their full
    // count of requests.
    auto stopPollers = qScopeGuard([&] {
        done = true;
        for (std::thread &t : pollers)
            t.join();
    });
    for (int p = 0; p < kPollers; ++p)
        pollers.emplace_back([&] {
            // Bounded at 5 * 200 = 1000 requests for each poller, so the threads end even if the
            // flag is never set.
            for (int i = 0; i < 5 * kPrints && !done; ++i)
                (command(api.port(), "GETJOBSTATUS").status == 200 ? answered : unanswered)++;
        });
    const QJsonObject notFound = obj({{"error_code", 404}, {"message", "not found"}});
    for (int i = 0; i < kPrints; ++i) {
        QByteArray body;
        QJsonObject expected;
        // The three cases take turns: i = 0, 3, 6 and so on run unzip and fail, i = 1, 4, 7 are
        // refused before unzip runs, and the rest find no file at all. So connections that are
        // handed over and ones answered directly follow each other closely.
        switch (i % 3) {
        case 0:
            // Written anew each time, because the failed PRINT removes the archive.
            QVERIFY(writeFile(api.source() + "/junk_gcode.zip", "not a zip"));
            body = "PRINT=junk_gcode.zip";
            expected = obj({{"error_code", 500}, {"message", "archive not unpacked: unzip status 9"}});
            break;
        case 1:
            body = "PRINT=out_gcode.zip";
            expected = obj({{"error_code", 500}, {"message", "archive not unpacked: no job name in the archive's name"}});
            break;
        default:
            body = "PRINT=gone_gcode.zip";
            expected = notFound;
        }
        const Reply r = command(api.port(), body);
        // Status is checked first and with the number of the PRINT, so a lost answer is told apart
        // from a wrong one.
        QVERIFY2(r.status == 200, qPrintable(QStringLiteral("PRINT %1 unanswered").arg(i)));
        QCOMPARE(r.json(), expected);
    }
    stopPollers.dismiss();
    done = true;
    for (std::thread &t : pollers)
        t.join();
    QCOMPARE(unanswered.load(), 0);
    // Makes sure that there was load at all: without a single answered poll the zero above would
    // prove nothing.
    QVERIFY(answered > 0);
    // out_gcode.zip is still there: an archive refused for its name is kept, unlike
    // junk_gcode.zip, which unzip had rejected.
    QCOMPARE(entries(api.source()), (QStringList{"out.gcode", "out_gcode.zip"}));
    api.settle();
    QCOMPARE(api.events, QStringList());
}

QTEST_GUILESS_MAIN(TestLocalApi)
#include "tst_localapi.moc"
