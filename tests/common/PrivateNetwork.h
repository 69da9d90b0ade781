#ifndef PRIVATENETWORK_H
#define PRIVATENETWORK_H

#include <QString>
#include <QStringList>

// A private user and network namespace for a whole test process, so links,
// addresses and kernel events a test makes never reach this machine's own
// network. enter() is called first thing in main(): only a process with a
// single thread may change its user namespace, and Qt starts threads.
class PrivateNetwork
{
public:
    // Enters the namespace as root of it; where the kernel refuses, the
    // process stays where it was and refusal() tells why.
    static void enter();
    // Empty once inside; otherwise the reason a test gives when it skips.
    static QString refusal();

    // iproute2 inside the namespace; true when it ran and exited 0.
    static bool ip(const QStringList &args);
};

// The main() of a test that runs wholly inside the namespace, entered before
// the application object starts any thread.
#define QV61_PRIVATE_NETWORK_TEST_MAIN(TestObject, Application)                                              \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        PrivateNetwork::enter();                                                                             \
        Application app(argc, argv);                                                                         \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

#endif
