// The socket.io client layer against the scripted Polar Cloud in node.
#include "DeviceRootFixture.h"
#include "PolarCloudPeer.h"
#include "sparkCloud/ssio.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

// What the listeners and handlers saw, written on the client thread.
struct Seen {
    // Atomic because the client thread counts up while the test thread polls the values without
    // taking the mutex.
    std::atomic<int> opens{0}, fails{0}, closes{0}, welcomes{0}, hellos{0};
    // Guards events and threads. Both grow together in add(), so the same index in either list
    // belongs to the same event.
    QMutex mutex;
    QList<QPair<QString, QJsonValue>> events;
    QList<Qt::HANDLE> threads;

    void add(const QString &name, const QJsonValue &v)
    {
        QMutexLocker lock(&mutex);
        events.append({name, v});
        threads.append(QThread::currentThreadId());
    }
    // Takes the mutex itself, and QMutex is not recursive: a test that calls this while holding
    // the lock would block for good. That is why the tests lock only around direct reads of the
    // lists.
    int count(const QString &name)
    {
        QMutexLocker lock(&mutex);
        int n = 0;
        for (const auto &e : events)
            n += e.first == name;
        return n;
    }
};

// Called before connect() so that the first welcome cannot slip past its handler. The
// subscriptions are made once and must outlast reconnections. An event name not in the list below
// leaves no trace in seen, whatever the peer sends.
void wire(ssio::client &c, Seen &seen)
{
    c.set_open_listener([&seen] { ++seen.opens; });
    c.set_fail_listener([&seen] { ++seen.fails; });
    c.set_close_listener([&seen](bool) { ++seen.closes; });
    auto s = c.socket();
    for (const char *name : {"welcome", "helloResponse", "registerResponse", "print"})
        s->on(QString::fromLatin1(name), [&seen](const QString &n, const ssio::message &m) { seen.add(n, m); });
}

}  // namespace

// Every test has its own root, peer and client. Callbacks arrive on another thread, so results are
// polled with the QTRY macros instead of being read right after a call.
class tst_ssio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(PolarCloudPeer::available(), "scripts/install-deps.sh installs the Polar Cloud peer"); }
    void connectsAndExchangesEvents();
    void closeGivesExactlyOneNotice_data();
    void closeGivesExactlyOneNotice();
    void peerDropReconnectsKeepingSubscriptions();
    void blockingHandlerKeepsTheConnection();
    void untrustedCertificateNeverOpens();
    void hostilePacketsNeverBreakTheLayer();
    void emitWhileClosedIsDropped();
};

void tst_ssio::connectsAndExchangesEvents()
{
    DeviceRootFixture root({}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    PolarCloudPeer peer(root.root());
    QVERIFY(peer.start());
    ssio::client c;
    Seen seen;
    wire(c, seen);
    c.connect(peer.url());
    QTRY_COMPARE_WITH_TIMEOUT(seen.count(QStringLiteral("welcome")), 1, 30000);
    QVERIFY(c.opened());
    // Checked after the welcome, which can arrive only over an open connection, so the open notice
    // needs no wait of its own.
    QCOMPARE(seen.opens.load(), 1);
    QJsonValue welcome;
    {
        QMutexLocker lock(&seen.mutex);
        // Copied out in a short block so that the lock is gone before count() is polled again
        // further down. It is the first entry because only the welcome has come in so far.
        welcome = seen.events.first().second;
    }
    QVERIFY(welcome.toObject().value(QStringLiteral("challenge")).isString());

    // A register with every kind of payload field travels intact.
    const QJsonObject reg{{QStringLiteral("mfg"), QStringLiteral("tolvan")},
                          {QStringLiteral("n"), 3},
                          {QStringLiteral("x"), 2.5},
                          {QStringLiteral("a"), QJsonArray{1, QStringLiteral("ü")}},
                          {QStringLiteral("myInfo"), QJsonObject{{QStringLiteral("MAC"), QStringLiteral("aa")}}}};
    // The array is the list of the event's arguments: one object in it is one argument, which the
    // peer records as "data".
    c.socket()->emit_event(QStringLiteral("register"), QJsonArray{reg});
    QTRY_COMPARE_WITH_TIMEOUT(seen.count(QStringLiteral("registerResponse")), 1, 30000);
    // No waiting is needed here: the response just seen means the peer has already received the
    // register.
    const QList<QJsonObject> in = peer.events(QStringLiteral("in"), QStringLiteral("register"));
    QCOMPARE(in.size(), 1);
    QCOMPARE(in.first().value(QStringLiteral("data")).toObject(), reg);

    // Every callback ran on one thread that is not the caller's.
    QMutexLocker lock(&seen.mutex);
    // Two events have been recorded by now, the welcome and the registerResponse, so the
    // comparison covers more than one callback.
    for (Qt::HANDLE h : seen.threads) {
        QCOMPARE(h, seen.threads.first());
        QVERIFY(h != QThread::currentThreadId());
    }
}

// A close must be confirmed even if there was never a connection, because a caller may be waiting
// for the notice.
void tst_ssio::closeGivesExactlyOneNotice_data()
{
    QTest::addColumn<bool>("openFirst");
    QTest::newRow("nothing open") << false;
    QTest::newRow("open") << true;
}

void tst_ssio::closeGivesExactlyOneNotice()
{
    QFETCH(bool, openFirst);
    DeviceRootFixture root({}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    PolarCloudPeer peer(root.root());
    QVERIFY(peer.start());
    ssio::client c;
    Seen seen;
    wire(c, seen);
    if (openFirst) {
        c.connect(peer.url());
        QTRY_COMPARE_WITH_TIMEOUT(seen.count(QStringLiteral("welcome")), 1, 30000);
    }
    c.close();
    QTRY_COMPARE_WITH_TIMEOUT(seen.closes.load(), 1, 30000);
    QVERIFY(!c.opened());
    QVERIFY(!c.active());
    // The peer can only see a disconnect if there was a connection before.
    if (openFirst)
        QTRY_COMPARE_WITH_TIMEOUT(peer.events(QStringLiteral("conn"), QStringLiteral("disconnect")).size(), 1, 30000);
    // A hand close is never followed by a reconnection: a later event the
    // loop can wait on proves the layer had time to (wrongly) act.
    c.connect(peer.url());
    // The count runs over the whole test: with openFirst it is 1 from the first connection plus 1
    // from this one, otherwise just 1. It also shows that a closed client can connect again with
    // its old subscriptions.
    QTRY_COMPARE_WITH_TIMEOUT(seen.count(QStringLiteral("welcome")), openFirst ? 2 : 1, 30000);
    QCOMPARE(seen.closes.load(), 1);
    // A close by hand must not be reported as a failure.
    QCOMPARE(seen.fails.load(), 0);
    // A reconnection made by the layer itself would show up here as one connect too many.
    QCOMPARE(peer.events(QStringLiteral("conn"), QStringLiteral("connect")).size(), openFirst ? 2 : 1);
}

void tst_ssio::peerDropReconnectsKeepingSubscriptions()
{
    DeviceRootFixture root({}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    PolarCloudPeer peer(root.root());
    QVERIFY(peer.start());
    ssio::client c;
    Seen seen;
    wire(c, seen);
    c.connect(peer.url());
    QTRY_COMPARE_WITH_TIMEOUT(seen.count(QStringLiteral("welcome")), 1, 30000);

    // Three ways to lose the peer: the connection is dropped, a socket.io disconnect arrives
    // ("41": message, then disconnect), or an engine.io close arrives ("1"). All of them must end
    // in the same recovery.
    for (const QJsonObject &cut : {QJsonObject{{QStringLiteral("drop"), true}},
                                   QJsonObject{{QStringLiteral("raw"), QStringLiteral("41")}},
                                   QJsonObject{{QStringLiteral("raw"), QStringLiteral("1")}}}) {
        // Read anew in every round, so that each cut is held to exactly one more failure and one
        // more welcome.
        const int welcomes = seen.count(QStringLiteral("welcome"));
        const int fails = seen.fails;
        peer.control(cut);
        QTRY_COMPARE_WITH_TIMEOUT(seen.fails.load(), fails + 1, 30000);
        // The handlers were wired once before the loop, so a further welcome proves that they
        // survived the new connection.
        QTRY_COMPARE_WITH_TIMEOUT(seen.count(QStringLiteral("welcome")), welcomes + 1, 30000);
        QVERIFY(c.opened());
    }
    // Losing the peer goes to the fail listener; the close notice is kept for a close by hand.
    QCOMPARE(seen.closes.load(), 0);
    // One opening at the start and one after each of the three cuts: 1 + 3 = 4.
    QCOMPARE(seen.opens.load(), 4);
}

// With a ping every 200 ms and 300 ms to answer it, a client that could not reply during the
// handler would be dropped after about half a second, long before the 3 seconds are over. Pings
// must therefore be answered while a handler is still busy.
void tst_ssio::blockingHandlerKeepsTheConnection()
{
    DeviceRootFixture root({}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    PolarCloudPeer peer(root.root());
    // The peer gives up on a pong after 300 ms; the handler blocks 3 s.
    QVERIFY(peer.start({QStringLiteral("--ping-interval"), QStringLiteral("200"), QStringLiteral("--ping-timeout"),
                        QStringLiteral("300")}));
    ssio::client c;
    Seen seen;
    wire(c, seen);
    std::atomic<bool> blocked{false};
    c.socket()->on(QStringLiteral("welcome"), [&](const QString &n, const ssio::message &m) {
        seen.add(n, m);
        QThread::msleep(3000);  // stands for a slow signing tool
        // Set after the sleep, so the wait below ends once the whole blocking time has passed.
        blocked = true;
    });
    c.connect(peer.url());
    QTRY_VERIFY_WITH_TIMEOUT(blocked.load(), 30000);
    c.socket()->emit_event(QStringLiteral("hello"), QJsonArray{QJsonObject{{QStringLiteral("serialNumber"), QStringLiteral("SN1")}}});
    QTRY_COMPARE_WITH_TIMEOUT(seen.count(QStringLiteral("helloResponse")), 1, 30000);
    // One connect and no disconnect rule out that the connection was lost and quietly replaced in
    // the meantime.
    QCOMPARE(peer.events(QStringLiteral("conn"), QStringLiteral("connect")).size(), 1);
    QCOMPARE(peer.events(QStringLiteral("conn"), QStringLiteral("disconnect")).size(), 0);
    QCOMPARE(seen.fails.load(), 0);
}

void tst_ssio::untrustedCertificateNeverOpens()
{
    DeviceRootFixture root({}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    PolarCloudPeer peer(root.root());
    QVERIFY(peer.start());
    // The root trusts nothing any more: the peer's certificate must be refused.
    QFile bundle(root.host(QStringLiteral("/etc/ssl/certs/ca-certificates.crt")));
    // Truncating leaves an empty bundle, and this has to happen before connect() so that the first
    // handshake already finds no trusted root.
    QVERIFY(bundle.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bundle.close();
    ssio::client c;
    Seen seen;
    wire(c, seen);
    c.connect(peer.url());
    // At least 2 instead of exactly 2, because retries continue until close() and another may fail
    // between two polls.
    QTRY_VERIFY_WITH_TIMEOUT(seen.fails.load() >= 2, 30000);  // refused, and refused again on the retry
    QCOMPARE(seen.opens.load(), 0);
    QCOMPARE(peer.events(QStringLiteral("conn"), QStringLiteral("connect")).size(), 0);
    c.close();
    // A close during the retries gives its one notice too, although the connection never opened.
    QTRY_COMPARE_WITH_TIMEOUT(seen.closes.load(), 1, 30000);
}

void tst_ssio::hostilePacketsNeverBreakTheLayer()
{
    DeviceRootFixture root({}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    PolarCloudPeer peer(root.root());
    QVERIFY(peer.start());
    ssio::client c;
    Seen seen;
    wire(c, seen);
    c.connect(peer.url());
    QTRY_COMPARE_WITH_TIMEOUT(seen.count(QStringLiteral("welcome")), 1, 30000);
    // Broken packets, a foreign namespace and an event nobody subscribed to must all pass without
    // effect. Only the last entry is meant to arrive: "42" marks an event, the following "12" is
    // an acknowledgement id, and the handler gets "acked".
    const QStringList raws = {QStringLiteral(""),          QStringLiteral("42"),
                              QStringLiteral("42[{"),      QStringLiteral("42{\"a\":1}"),
                              QStringLiteral("42[]"),      QStringLiteral("42[7,{}]"),
                              QStringLiteral("42/other,[\"print\",{}]"), QStringLiteral("9zz"),
                              QStringLiteral("4x"),        QStringLiteral("45-[\"print\"]"),
                              QStringLiteral("0{garbage"), QStringLiteral("42[\"unknown\",1]"),
                              QStringLiteral("4212[\"print\",\"acked\"]")};
    for (const QString &raw : raws)
        peer.control({{QStringLiteral("raw"), raw}});
    peer.control({{QStringLiteral("binary"), 70000}});
    // Sent last as a marker: packets of one connection arrive in order, so once "last" is in,
    // everything before it has been dealt with.
    peer.control({{QStringLiteral("send"), QStringLiteral("print")}, {QStringLiteral("data"), QStringLiteral("last")}});
    // Exactly "acked" and "last". The "print" in the foreign namespace and the one in the
    // malformed "45-" packet would raise the count.
    QTRY_COMPARE_WITH_TIMEOUT(seen.count(QStringLiteral("print")), 2, 30000);
    QMutexLocker lock(&seen.mutex);
    // Index 0 is the welcome. An event let through by mistake would shift these positions.
    QCOMPARE(seen.events.at(1).second, QJsonValue(QStringLiteral("acked")));
    QCOMPARE(seen.events.at(2).second, QJsonValue(QStringLiteral("last")));
    lock.unlock();
    QVERIFY(c.opened());
    // The layer must ignore the bad packets on the same connection, not recover by opening a new
    // one.
    QCOMPARE(peer.events(QStringLiteral("conn"), QStringLiteral("connect")).size(), 1);
}

void tst_ssio::emitWhileClosedIsDropped()
{
    DeviceRootFixture root({}, QStringLiteral("0.05"));
    QVERIFY(root.isValid());
    PolarCloudPeer peer(root.root());
    QVERIFY(peer.start());
    ssio::client c;
    Seen seen;
    wire(c, seen);
    // The socket can be used before connect(), but what is emitted then is neither kept nor sent
    // later.
    c.socket()->emit_event(QStringLiteral("early"), QJsonArray{1});
    c.connect(peer.url());
    QTRY_COMPARE_WITH_TIMEOUT(seen.count(QStringLiteral("welcome")), 1, 30000);
    c.socket()->emit_event(QStringLiteral("late"), QJsonArray{2});
    // Had "early" been queued, it would have gone out ahead of "late"; so once "late" has arrived,
    // the missing "early" is final.
    QTRY_COMPARE_WITH_TIMEOUT(peer.events(QStringLiteral("in"), QStringLiteral("late")).size(), 1, 30000);
    QCOMPARE(peer.events(QStringLiteral("in"), QStringLiteral("early")).size(), 0);
}

// The guiless variant creates a QCoreApplication, which gives the tests an event loop without
// needing a display.
QTEST_GUILESS_MAIN(tst_ssio)
#include "tst_ssio.moc"
