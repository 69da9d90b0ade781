// Several threads write the hub's records field by field while others copy
// the records whole. Every copied field must be one value a writer stored
// (never a mix of two), and a counter written in rising order must never be
// seen going back. Built from the hub's own sources only, so the sanitizer
// build compiles nothing else.
#include "StatusManager/StatusManager.h"

#include <QtTest>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

const int kWrites = 4000;
const int kTextLength = 48;

// A text of one repeated letter: a torn copy shows two letters or a wrong length.
QString letterText(int n)
{
    return QString(kTextLength, QChar('a' + n % 26));
}

bool isLetterText(const QString &s)
{
    return s.size() == kTextLength && s.count(s.at(0)) == kTextLength;
}

bool isLetterText(const std::string &s)
{
    return s.size() == size_t(kTextLength) && s.find_first_not_of(s[0]) == std::string::npos;
}

}  // namespace

class TestStatusHubStress : public QObject
{
    Q_OBJECT
private slots:
    void concurrentWritersAndReadersSeeWholeValues();
};

void TestStatusHubStress::concurrentWritersAndReadersSeeWholeValues()
{
    StatusManager hub;
    hub.initialize();
    // Seed the texts the readers check, so every copy holds a written value.
    hub.setStatus(ST_WEB_JOB, INDEX_NUM7, letterText(0));
    hub.setPolarStatus(POLAR_FILE, letterText(0), POLAR_Idle);
    hub.setWebConsoleMessage(WCT_PRINTINGFILENAME, letterText(0));
    hub.setWebConsoleAboutMessage(WCAT_TOKEN, letterText(0));
    hub.setUsbStatusInfo(US_CONNECT, letterText(0));

    std::atomic<int> writersLeft{5};
    std::atomic<int> failures{0};
    std::atomic<long> copies{0};
    std::vector<std::thread> threads;

    auto writer = [&](auto write) {
        return [&, write] {
            for (int n = 1; n <= kWrites; ++n)
                write(n);
            writersLeft.fetch_sub(1);
        };
    };
    threads.emplace_back(writer([&](int n) {
        hub.setStatus(ST_WEB_JOB, INDEX_NUM2, QString::number(n));
        hub.setStatus(ST_WEB_JOB, INDEX_NUM7, letterText(n));
        hub.setStatus(ST_PRINTER, INDEX_NUM1, n % 2 ? QStringLiteral("printing") : QStringLiteral("paused"));
    }));
    threads.emplace_back(writer([&](int n) {
        hub.setPolarStatus(POLAR_BYTESREAD, QString::number(n), POLAR_Idle);
        hub.setPolarStatus(POLAR_FILE, letterText(n), POLAR_Idle);
        hub.setPolarStatus(POLAR_STATUS, QString(), n % 2 ? POLAR_Printing : POLAR_Paused);
    }));
    threads.emplace_back(writer([&](int n) {
        hub.setWebConsoleMessage(WCT_PRINTERFILES, QString::number(n));
        hub.setWebConsoleMessage(WCT_PRINTINGFILENAME, letterText(n));
    }));
    threads.emplace_back(writer([&](int n) {
        hub.setWebConsoleAboutMessage(WCAT_USAGECOUNTER, QString::number(n));
        hub.setWebConsoleAboutMessage(WCAT_TOKEN, letterText(n));
    }));
    threads.emplace_back(writer([&](int n) {
        hub.setUsbStatusInfo(US_CONNECT, letterText(n));
        hub.setUsbStatusInfo(US_BUILD, QString::number(n));
    }));

    for (int r = 0; r < 3; ++r) {
        threads.emplace_back([&] {
            int lastJob = 0, lastPolar = 0, lastFiles = 0, lastUsage = 0, lastUsb = 0;
            auto rising = [&](int value, int &last) {
                if (value < last)
                    failures.fetch_add(1);
                last = value;
            };
            auto check = [&](bool ok) {
                if (!ok)
                    failures.fetch_add(1);
            };
            bool lastRound = false;
            while (!lastRound) {
                lastRound = writersLeft.load() == 0;
                web_jobStatus job;
                hub.getWebJobStatus(job);
                rising(job.progress.toInt(), lastJob);
                check(isLetterText(job.jobname));
                const QString printer = hub.getStatus(ST_PRINTER, INDEX_NUM1);
                check(printer == "ready" || printer == "printing" || printer == "paused");

                polar_cloud_status polar;
                hub.getPolarStatus(polar);
                rising(polar.bytesRead, lastPolar);
                check(isLetterText(polar.file));
                check(polar.status == POLAR_Idle || polar.status == POLAR_Printing || polar.status == POLAR_Paused);

                webConsole_info web;
                hub.getWebconsoleInfo(web);
                rising(web.PrinterFiles, lastFiles);
                check(isLetterText(web.PrintingFileName));

                webConsole_about_info about;
                hub.getWebconsoleAboutInfo(about);
                rising(about.UsageCounter, lastUsage);
                check(isLetterText(about.Token));

                usb_status usb;
                hub.getUsbStatusInfo(usb);
                rising(usb.usb_build_flag.toInt(), lastUsb);
                check(isLetterText(usb.usb_connect_flag));
                copies.fetch_add(1);
            }
            // After the writers ended every counter shows the last value written.
            check(lastJob == kWrites && lastPolar == kWrites && lastFiles == kWrites
                  && lastUsage == kWrites && lastUsb == kWrites);
        });
    }

    for (std::thread &t : threads)
        t.join();
    QVERIFY(copies.load() >= 3);
    QCOMPARE(failures.load(), 0);
}

QTEST_GUILESS_MAIN(TestStatusHubStress)
#include "tst_statushubstress.moc"
