#include "serial/SerialObject.h"

#include "StatusManager/StatusManager.h"
#include "device/DeviceRoot.h"
#include "lib/Gpio.h"
#include "serial/Serial.h"
#include "tool/GcodeLineReader.h"
#include "tool/assistantFuncs.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// Lock time-out of both mutexes.
const int kLockMs = 60000;
// Waits for buffer room before a command other than a job line gives up.
const int kRoomWaits = 3;
// How long a reply may take: a few seconds for a command the board answers
// at once, the long window for those it may answer late (homing, dwells,
// waits for a temperature). Under the time scale never below two seconds.
const int kReplyMs = 5000;
const int kLateReplyMs = 501000;
const int kReplyFloorMs = 2000;
const int kRoomPollMs = 10000;
// Under a time scale the waits for room and for the locks are shortened at
// most tenfold. They wait for what normally comes (the board working off its
// queue, the other sender letting go); shortened a hundredfold a busy machine
// is taken for a full buffer, and a command is lost. One factor for both
// keeps their order: the lock still outlasts a holder's waits for room.
const double kLinkWaitScaleFloor = 0.1;
// Upper bound of a wait for the head to come to rest: a long move, a dwell
// or a heat-up in the queue is legitimate, a board that never reports idle is not.
const int kStillBoundMs = 30 * 60 * 1000;
// Upper bound of the wait for the print workflow to take a job's "G5" pause.
const int kG5BoundMs = 10 * 60 * 1000;
// The heater-offs of a program that ends with a job on the machine: the wait
// for the port (an exchange under way ends within a second of the stop) and
// for each reply. Together well inside the program's bounded stop.
const int kStopLockMs = 2000;
const int kStopReplyMs = 1000;

// The arm-release checks in a row; kept for the whole run.
int g_armReleaseCount = 0;

// The word `word` itself in a line ("G1", not G161 or G10), or -1.
int findWord(const QString &line, const QString &word)
{
    int from = 0;
    for (;;) {
        const int at = line.indexOf(word, from);
        if (at < 0)
            return -1;
        const bool startOk = at == 0 || line.at(at - 1).isSpace();
        const int after = at + word.size();
        const QChar next = after < line.size() ? line.at(after) : QChar(' ');
        if (startOk && !next.isDigit() && next != QLatin1Char('.'))
            return at;
        from = after;
    }
}

// A job line's "G5": the word itself, not G50 .. G59 or G5.1.
int findG5(const QString &line)
{
    int from = 0;
    for (;;) {
        const int at = line.indexOf(QLatin1String("G5"), from);
        if (at < 0)
            return -1;
        const bool startOk = at == 0 || line.at(at - 1).isSpace();
        const QChar next = at + 2 < line.size() ? line.at(at + 2) : QChar(' ');
        if (startOk && !next.isDigit() && next != QLatin1Char('.'))
            return at;
        from = at + 2;
    }
}

// The text after "key" up to the next blank or the end of the text, through
// a buffer of `capacity` bytes.
QString pickAfter(const QString &text, const char *key, size_t capacity)
{
    char buff[32];
    memset(buff, 0, sizeof buff);
    const QByteArray source = text.toUtf8() + ' ';
    pickStrEndStr(source.constData(), key, " ", buff, std::min(capacity, sizeof buff));
    return QString::fromUtf8(buff);
}

// A wait for room or for a lock, under the time scale.
int linkWaitMs(int ms)
{
    if (DeviceRoot::timeScale() >= kLinkWaitScaleFloor)
        return DeviceRoot::scaledMs(ms);
    return std::max(1, int(std::lround(ms * kLinkWaitScaleFloor)));
}

}  // namespace

SerialObject::SerialObject(QObject *parent) : QObject(parent)
{
    if (serialOpen() < 0)
        qDebug() << __FILE__ << __FUNCTION__ << "Serial open failed.";
    m_gpioBufCheckFd = gpioBufCheckInit(117);
    qDebug() << __FILE__ << __FUNCTION__ << " gpio(117) for uart have opened,fd is" << m_gpioBufCheckFd;
    m_lane = new CommandLane(
        [this](const QString &code, QString &reply, bool flowControl) { return sendCode(code, reply, !flowControl, false); },
        &SerialObject::switchesOff);
    m_lane->onSilence = [this](bool silent) {
        m_controllerSilent = silent;
        emit sig_controllerSilent(silent);
    };
}

SerialObject::~SerialObject()
{
    endLane();
    if (m_serial) {
        m_serial->close();
        delete m_serial;
        m_serial = nullptr;
    }
    if (m_infile.is_open())
        m_infile.close();
    if (m_gpioBufCheckFd >= 0)
        ::close(m_gpioBufCheckFd);
}

int SerialObject::serialOpen()
{
    QMutexLocker lock(&m_check_code_mutex);
    if (!m_serial)
        m_serial = new Serial("/dev/ttyO1", "~", "\r\n");
    const int ret = m_serial->open();
    if (ret < 0) {
        printf("%s\n", m_serial->errmsg().c_str());
        fflush(stdout);
        return -1;
    }
    return 0;
}

int SerialObject::gpioBufCheckInit(unsigned pin)
{
    // The link checks only the descriptor: export, direction and edge may
    // already be set up by the device's start-up.
    gpio_export(pin);
    gpio_set_direction(pin, "in");
    gpio_set_edge(pin, "falling");
    return gpio_open(pin, O_RDONLY);
}

// ---- the exchange

namespace {

// The command's code word in upper case ("G1", "M105").
QString codeOf(const QString &command)
{
    const QString s = command.trimmed();
    const int blank = s.indexOf(QLatin1Char(' '));
    return (blank < 0 ? s : s.left(blank)).toUpper();
}

bool hasWord(const QString &command, QChar letter)
{
    const QStringList words = command.simplified().split(QLatin1Char(' '));
    for (int i = 1; i < words.size(); ++i)
        if (!words[i].isEmpty() && words[i].at(0).toUpper() == letter)
            return true;
    return false;
}

// Commands the board may take a long time to answer: homing, dwells and
// waits for a temperature. Every other command is answered at once.
bool answersLate(const QString &code)
{
    static const char *const late[] = {"G4", "G28", "G161", "G162", "M6", "M109", "M190"};
    for (const char *c : late)
        if (code == QLatin1String(c))
            return true;
    return false;
}

// Commands whose second run cannot change what the first one did: queries,
// settings of a value, absolute position sets, homing, dwells and waits.
bool alwaysRepeatable(const QString &code)
{
    static const char *const same[] = {
        "M105", "M114", "M115", "M116", "M117", "M119", "M121", "M122",
        "G4", "G28", "G90", "G91", "G92", "G161", "G162", "M82", "M83",
        "M6", "M109", "M190", "M104", "M140", "M106", "M107", "M150", "M152",
        "M141", "M142", "M17", "M18", "M112", "M900", "M906",
    };
    for (const char *c : same)
        if (code == QLatin1String(c))
            return true;
    return false;
}

}  // namespace

bool SerialObject::canRepeat(const QString &command) const
{
    const QString code = codeOf(command);
    if (code == QLatin1String("G0") || code == QLatin1String("G1"))
        return !m_relativeMoves && !(hasWord(command, QLatin1Char('E')) && m_relativeExtrusion);
    return alwaysRepeatable(code);
}

namespace {

// Whether a heater command leaves its heater with a target: an S word above
// 0, or no S word at all (a target in another word is still a target).
bool setsTarget(const QString &command)
{
    const QStringList words = command.simplified().split(QLatin1Char(' '));
    for (int i = 1; i < words.size(); ++i)
        if (words[i].startsWith(QLatin1Char('S'), Qt::CaseInsensitive))
            return words[i].mid(1).toDouble() > 0;
    return true;
}

}  // namespace

bool SerialObject::heatersMayBeOn() const
{
    return m_nozzleTarget || m_plateTarget || laneOwes();
}

bool SerialObject::switchesOff(const QString &command)
{
    const QString code = codeOf(command);
    if (code == QLatin1String("M104") || code == QLatin1String("M109") || code == QLatin1String("M140")
        || code == QLatin1String("M190"))
        return !setsTarget(command);
    if (code == QLatin1String("M107"))
        return true;
    if (code == QLatin1String("M150") || code == QLatin1String("M152")) {
        // The speed or brightness is the R word; without one it is switched on.
        const QStringList words = command.simplified().split(QLatin1Char(' '));
        for (int i = 1; i < words.size(); ++i)
            if (words[i].startsWith(QLatin1Char('R'), Qt::CaseInsensitive))
                return words[i].mid(1).toDouble() <= 0;
    }
    return false;
}

void SerialObject::noteModes(const QString &command)
{
    const QString code = codeOf(command);
    if (code == QLatin1String("M104") || code == QLatin1String("M109"))
        m_nozzleTarget = setsTarget(command);
    else if (code == QLatin1String("M140") || code == QLatin1String("M190"))
        m_plateTarget = setsTarget(command);
    // The board gives the extruder the axes' mode with G90 / G91, until an
    // M82 / M83 after it says otherwise.
    else if (code == QLatin1String("G90"))
        m_relativeMoves = m_relativeExtrusion = false;
    else if (code == QLatin1String("G91"))
        m_relativeMoves = m_relativeExtrusion = true;
    else if (code == QLatin1String("M82"))
        m_relativeExtrusion = false;
    else if (code == QLatin1String("M83"))
        m_relativeExtrusion = true;
}

void SerialObject::requestStop()
{
    m_stopRequested = true;
    if (m_lane)
        m_lane->requestStop();
}

void SerialObject::endLane()
{
    if (m_lane)
        m_lane->stop();
}

bool SerialObject::cancelled(bool quitEnds) const
{
    return m_stopRequested || (quitEnds && m_printingQuit) || (m_lane && m_lane->isStopping() && m_lane->isLaneThread());
}

void SerialObject::post(const QStringList &codes, bool flowControl, QObject *context, Replies done)
{
    m_lane->post(codes, flowControl, context, std::move(done));
}

void SerialObject::postCall(std::function<void()> work, QObject *context, std::function<void()> done)
{
    m_lane->postCall(std::move(work), context, std::move(done));
}

void SerialObject::postProcedure(void (SerialObject::*procedure)())
{
    postCall([this, procedure] { (this->*procedure)(); });
}

void SerialObject::postMotionQuery(QObject *context, std::function<void(bool moving)> done)
{
    post({QStringLiteral("M122"), QStringLiteral("M121")}, false, context,
         [done](const QStringList &replies, bool) {
             // A short, garbled or missing reply tells nothing: the head may still move.
             const SwitchReply z = switchReply(replies.value(0)), xy = switchReply(replies.value(1));
             if (z == SwitchReply::Unknown || xy == SwitchReply::Unknown) {
                 qWarning() << "SerialObject: the motion query got no usable reply";
                 done(true);
                 return;
             }
             done(!(z == SwitchReply::F && xy == SwitchReply::F));
         });
}

bool SerialObject::lockWithin(QMutex &mutex, int ms, bool quitEnds)
{
    // In slices, so a stop (or a cancel of the job) ends the wait.
    if (mutex.tryLock())
        return true;
    QElapsedTimer t;
    t.start();
    const int bound = linkWaitMs(ms);
    for (;;) {
        if (cancelled(quitEnds))
            return false;
        const int left = bound - int(t.elapsed());
        if (left <= 0)
            return false;
        if (mutex.tryLock(std::min(left, 100)))
            return true;
    }
}

int SerialObject::serialSendCode(const QString &code, QString &receive, bool isAsyn)
{
    return sendCode(code, receive, isAsyn, false);
}

int SerialObject::sendCode(const QString &code, QString &receive, bool isAsyn, bool quitEnds)
{
    receive.clear();
    if (isAsyn) {
        const int ret = exchange(code, receive, quitEnds);
        if (ret >= 0)
            return 0;
        qDebug() << __FILE__ << __FUNCTION__ << " serialCheckCode failed: ret : " << ret;
        return -1;
    }
    if (!lockWithin(m_send_code_mutex, kLockMs, quitEnds)) {
        qDebug() << __FILE__ << __FUNCTION__ << " obtian m_send_code_mutex failed: timeout";
        return -1;
    }
    const int ret = waitForRoomAndSend(code, receive, quitEnds);
    m_send_code_mutex.unlock();
    return ret;
}

int SerialObject::waitBufferEdge(int timeoutMs, bool quitEnds, short *revents)
{
    // In slices, so a stop (or a cancel of the job) ends the wait.
    QElapsedTimer t;
    t.start();
    const int slice = std::max(1, DeviceRoot::scaledMs(100));
    for (;;) {
        if (cancelled(quitEnds))
            return 0;
        const int left = timeoutMs - int(t.elapsed());
        if (left <= 0)
            return 0;
        const int r = gpio_wait_edge(m_gpioBufCheckFd, std::min(left, slice), revents);
        if (r != 0)
            return r;
    }
}

// Under the send lock: up to three waits for room, then the exchange.
int SerialObject::waitForRoomAndSend(const QString &code, QString &receive, bool quitEnds)
{
    unsigned value = 0;
    int r = gpio_read(m_gpioBufCheckFd, &value);
    if (r < 0) {
        qWarning() << __FILE__ << __FUNCTION__ << " gpio_read failed: " << strerror(-r);
        return -1;
    }
    int waits = 0;
    while (value == 1) {
        if (cancelled(quitEnds))
            return -1;
        if (++waits > kRoomWaits) {
            qWarning() << __FILE__ << __FUNCTION__ << " try " << waits << " times and abort";
            return -1;
        }
        short revents = 0;
        r = waitBufferEdge(linkWaitMs(kRoomPollMs), quitEnds, &revents);
        if (cancelled(quitEnds))
            return -1;
        if (r > 0) {
            if (!(revents & POLLPRI)) {
                qDebug() << __FILE__ << __FUNCTION__ << " gpio poll return, but no POLLPRI received";
                continue;
            }
            r = gpio_read(m_gpioBufCheckFd, &value);
            if (r < 0) {
                qWarning() << __FILE__ << __FUNCTION__ << " gpio_read failed: " << strerror(-r);
                return -1;
            }
            continue;
        }
        if (r < 0) {
            qWarning() << __FILE__ << __FUNCTION__ << " gpio_read failed: " << strerror(-r);
            return -1;
        }
        qDebug() << __FILE__ << __FUNCTION__ << "poll time out ";
        QString room;
        r = exchange(QStringLiteral("M117"), room, quitEnds);
        if (r < 0) {
            qDebug() << __FILE__ << __FUNCTION__ << "M117 ret : " << r;
            return -1;
        }
        int places = 0;
        if (parseResult(room.toStdString(), places) < 0) {
            qDebug() << __FILE__ << __FUNCTION__ << "parseResult error  bufsize:" << room;
            return -1;
        }
        qDebug() << __FILE__ << __FUNCTION__ << "query M3 buffsize : " << places;
        if (places > 0)
            value = 0;
    }
    r = exchange(code, receive, quitEnds);
    if (r < 0) {
        qDebug() << __FILE__ << __FUNCTION__ << " serialCheckCode ret : " << r;
        return -1;
    }
    return 0;
}

SerialObject::LineResult SerialObject::sendJobLine(const QString &code, QString &receive)
{
    // A job line waits for room for as long as the board still answers
    // "M117" (a long dwell or heat-up of the job's own start code fills the
    // buffer), but it holds the send lock only to look at the line and to
    // send: a command from the panel meanwhile is served on the terms of its
    // own wait for room, not held behind the job's.
    QElapsedTimer sinceQuery;
    sinceQuery.start();
    const int queryEvery = DeviceRoot::scaledMs(kRoomPollMs);
    // The line in progress still goes out once after a cancel when the board
    // has room; a cancel ends only the waiting.
    for (bool first = true;; first = false) {
        if (m_stopRequested || (!first && m_printingQuit))
            return LINE_QUIT;
        if (!lockWithin(m_send_code_mutex, kLockMs, true)) {
            if (cancelled(true))
                return LINE_QUIT;
            qDebug() << __FILE__ << __FUNCTION__ << " obtian m_send_code_mutex failed: timeout";
            return LINE_FAILED;
        }
        unsigned value = 0;
        int r = gpio_read(m_gpioBufCheckFd, &value);
        if (r < 0) {
            m_send_code_mutex.unlock();
            qWarning() << __FILE__ << __FUNCTION__ << " gpio_read failed: " << strerror(-r);
            return LINE_FAILED;
        }
        if (value == 1 && m_printingQuit) {
            m_send_code_mutex.unlock();
            return LINE_QUIT;
        }
        if (value == 1 && sinceQuery.elapsed() >= queryEvery) {
            qDebug() << __FILE__ << __FUNCTION__ << "poll time out ";
            QString room;
            r = exchange(QStringLiteral("M117"), room, true);
            if (r < 0) {
                m_send_code_mutex.unlock();
                if (cancelled(true))
                    return LINE_QUIT;
                qDebug() << __FILE__ << __FUNCTION__ << "M117 ret : " << r;
                return LINE_FAILED;
            }
            int places = 0;
            // A garbled answer: the board answers, ask again after the next wait.
            if (parseResult(room.toStdString(), places) < 0)
                qDebug() << __FILE__ << __FUNCTION__ << "parseResult error  bufsize:" << room;
            else if (places > 0)
                value = 0;
            sinceQuery.restart();
        }
        if (value == 0) {
            r = exchange(code, receive, true);
            m_send_code_mutex.unlock();
            if (r >= 0)
                return LINE_SENT;
            if (cancelled(true))
                return LINE_QUIT;
            qDebug() << __FILE__ << __FUNCTION__ << " serialCheckCode ret : " << r;
            return LINE_FAILED;
        }
        m_send_code_mutex.unlock();
        short revents = 0;
        waitBufferEdge(std::max(1, queryEvery - int(sinceQuery.elapsed())), true, &revents);
    }
}

int SerialObject::serialCheckCode(const QString &code, QString &receive)
{
    return exchange(code, receive, false);
}

int SerialObject::exchange(const QString &code, QString &receive, bool quitEnds, int repeats)
{
    receive = QStringLiteral("serial check code error");
    if (!lockWithin(m_check_code_mutex, kLockMs, quitEnds)) {
        qDebug() << __FILE__ << __FUNCTION__ << " obtian m_check_code_mutex failed: timeout";
        return -1;
    }
    std::string reply;
    const int ret = serialSendBase(code.toStdString(), reply, quitEnds, repeats);
    if (ret < 0)
        qWarning() << __FILE__ << __FUNCTION__ << " serial send base is error";
    // Any exchange tells whether the board answers, not only the lane's: the
    // link's own polls may hold the line for long while it is silent.
    if (m_lane && !m_stopRequested)
        m_lane->noteAnswer(ret >= 0);
    receive = QString::fromStdString(reply);
    m_check_code_mutex.unlock();
    return ret;
}

int SerialObject::serialSendBase(const std::string &command, std::string &reply, bool quitEnds, int maxRepeats)
{
    std::string text = "send failed";
    reply.clear();
    if (!m_serial) {
        qDebug() << __FILE__ << __FUNCTION__ << " m_serial is null.";
        throw std::runtime_error("Serial haven't  initial");
    }
    const QString qcommand = QString::fromStdString(command);
    // Whether it may go out again after its reply was lost: the board may
    // well have run it, so only when a second run changes nothing.
    const bool repeatable = canRepeat(qcommand);
    const int window = answersLate(codeOf(qcommand)) ? kLateReplyMs : kReplyMs;
    int repeats = 0;
    for (;;) {
        // Never after a stop; after a cancel only the first time.
        if (m_stopRequested || (repeats > 0 && cancelled(quitEnds))) {
            reply = text;
            return -1;
        }
        // A second reply that came in the same read as the last one belongs
        // to no request: drop it with whatever the driver still holds.
        m_serial->discardPending();
        m_serial->tcflush();
        int r = m_serial->send(command);
        if (r == -EINVAL) {
            // Longer than one request carries: no repeat or reopening changes that.
            qWarning() << __FILE__ << __FUNCTION__ << "command longer than the controller takes:" << command.size()
                       << "bytes";
            reply = text;
            return -1;
        }
        if (r < 0) {
            m_serial->tcflush();
            r = m_serial->send(command);
            if (r < 0) {
                if (repeats++ >= maxRepeats || m_serial->reopen() < 0) {
                    qWarning() << __FILE__ << __FUNCTION__ << " send error. re-open error";
                    reply = text;
                    return -1;
                }
                qDebug() << __FILE__ << __FUNCTION__ << " send error. re-open success";
                continue;
            }
        }
        noteModes(qcommand);
        text.clear();
        // On the command lane its end cancels the wait too.
        const std::atomic<bool> *cancel2 = quitEnds ? &m_printingQuit
            : (m_lane && m_lane->isLaneThread() ? m_lane->cancelFlag() : nullptr);
        r = m_serial->recv(text, window, kReplyFloorMs, &m_stopRequested, cancel2);
        if (r > 0) {
            reply = text;
            qDebug() << __FILE__ << __FUNCTION__ << "serial send:" << command.c_str() << " recv:" << text.c_str();
            return r;
        }
        if (r == -ECANCELED) {
            qDebug() << __FILE__ << __FUNCTION__ << "the wait for the reply was cancelled:" << command.c_str();
            reply.clear();
            return -1;
        }
        qWarning() << __FILE__ << __FUNCTION__ << "  recv error.  try again";
        if (!repeatable) {
            // Reopen for the next command, but do not run this one twice.
            m_serial->reopen();
            qWarning() << __FILE__ << __FUNCTION__ << "no reply to" << command.c_str()
                       << "; it may have run, and running it again would change the result: not sent again";
            reply = text;
            return -1;
        }
        if (repeats++ >= maxRepeats || m_serial->reopen() < 0) {
            qDebug() << __FILE__ << __FUNCTION__ << " recv error. re-open error";
            reply = text;
            return -1;
        }
        qDebug() << __FILE__ << __FUNCTION__ << " recv error. re-open success";
    }
}

int SerialObject::parseResult(const std::string &reply, int &room)
{
    size_t at = 0;
    while (at < reply.size() && !(reply[at] >= '0' && reply[at] <= '9'))
        ++at;
    if (at >= reply.size())
        return -1;
    long value = 0;
    while (at < reply.size() && reply[at] >= '0' && reply[at] <= '9' && value < 1000000)
        value = value * 10 + (reply[at++] - '0');
    room = int(value);
    return 0;
}

bool SerialObject::isMoving()
{
    QString r122, r121;
    serialSendCode(QStringLiteral("M122"), r122, true);
    serialSendCode(QStringLiteral("M121"), r121, true);
    const SwitchReply z = switchReply(r122), xy = switchReply(r121);
    if (z == SwitchReply::Unknown || xy == SwitchReply::Unknown) {
        qWarning() << __FILE__ << __FUNCTION__ << "result is error";
        return true;
    }
    return !(z == SwitchReply::F && xy == SwitchReply::F);
}

bool SerialObject::isZpoint(const QString &z)
{
    QString reply;
    serialSendCode(QStringLiteral("M114"), reply);
    const double at = pickAfter(reply, "Z:", 12).toDouble();
    const double diff = z.toDouble() - at;
    return diff > -1 && diff < 1;
}

// ---- small helpers

int SerialObject::send(const QString &code, bool isAsyn, bool quitEnds)
{
    QString reply;
    return sendCode(code, reply, isAsyn, quitEnds);
}

void SerialObject::sendUnlessQuit(const QString &code)
{
    if (!m_printingQuit)
        send(code, false, true);
}

void SerialObject::sendWhileLevelling(const QString &code)
{
    if (m_levelEnable)
        send(code);
}

void SerialObject::sleepMs(int ms)
{
    // In slices, so a stop of the program ends it.
    QElapsedTimer t;
    t.start();
    const int bound = DeviceRoot::scaledMs(ms);
    for (int left = bound; left > 0 && !cancelled(false); left = bound - int(t.elapsed()))
        QThread::msleep(unsigned(std::min(left, 100)));
}

bool SerialObject::waitUntilStill(bool quitEnds)
{
    QElapsedTimer t;
    t.start();
    const qint64 bound = DeviceRoot::scaledMs(kStillBoundMs);
    while (isMoving()) {
        if (quitEnds && m_printingQuit)
            return true;
        if (m_stopRequested)
            return false;
        if (t.elapsed() > bound) {
            qWarning() << __FILE__ << __FUNCTION__ << "the machine never came to rest";
            return false;
        }
        sleepMs(1000);
    }
    return true;
}

// A coordinate of a position report: a plain decimal number ("-12.5"), as
// the board writes it. Anything else toDouble would take ("nan", "-inf",
// "1e3", " 5") is a garbled report: it is sent back to the board as it is
// (the pause's way back) or moves the head (the levelling), so it is refused.
static bool plainCoordinate(const QString &text, double *value)
{
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]{1,6}(\\.[0-9]{1,6})?$"));
    if (!plain.match(text).hasMatch())
        return false;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

SerialObject::SwitchReply SerialObject::switchReply(const QString &reply)
{
    if (reply.trimmed().size() < 4)
        return SwitchReply::Unknown;
    const QChar c = reply.at(3);
    if (c == QLatin1Char('T'))
        return SwitchReply::T;
    if (c == QLatin1Char('F'))
        return SwitchReply::F;
    return SwitchReply::Other;
}

bool SerialObject::zFromReply(const QString &reply, double *z)
{
    *z = 0;
    return plainCoordinate(pickAfter(reply, "Z:", 12), z);
}

bool SerialObject::positionFromReply(const QString &reply, QString *x, QString *y, QString *z)
{
    *x = pickAfter(reply, "X:", 12);
    *y = pickAfter(reply, "Y:", 12);
    *z = pickAfter(reply, "Z:", 12);
    return plainCoordinate(*x, nullptr) && plainCoordinate(*y, nullptr) && plainCoordinate(*z, nullptr);
}

QString SerialObject::settingsUp()
{
    PickSettingsConf settings;
    return settings.steerUpNumOrFactory();
}

QString SerialObject::settingsDown()
{
    PickSettingsConf settings;
    return settings.steerDownNumOrFactory();
}

// ---- job set-up and read-back

void SerialObject::setPrintTemperature(int extruderTemp, int plateTemp)
{
    QMutexLocker lock(&m_paramMutex);
    m_printingExtruderTemp = QString::number(extruderTemp);
    m_printingPlateTemp = QString::number(plateTemp);
    qDebug() << __FILE__ << __FUNCTION__ << "====== extruder  plate = " << m_printingExtruderTemp << m_printingPlateTemp;
}

void SerialObject::setPrintMp(float printTime, float printSpeed, float extruder)
{
    QMutexLocker lock(&m_paramMutex);
    m_printTime_mp = printTime == 0.0f ? 1.0f : printTime;
    m_printSpeed_mp = printSpeed == 0.0f ? 1.0f : printSpeed;
    m_printExtruder_mp = extruder == 0.0f ? 1.0f : extruder;
}

void SerialObject::setPrintFan(int chamber, int cool)
{
    if (chamber != 0 && chamber <= 20)
        chamber = 40;
    else if (chamber == 100)
        chamber = 95;
    if (cool == 100)
        cool = 95;
    QMutexLocker lock(&m_paramMutex);
    m_printChamber = QString::number(chamber);
    m_printCool = QString::number(cool);
}

void SerialObject::setIsZgapTest(bool isZgapTest)
{
    m_isZgapTest = isZgapTest;
}

void SerialObject::setOffsetStop()
{
    m_isOffsetStop = true;
}

// A test stopped before it streamed never reached the end that clears the
// mark: a new test starts without it.
void SerialObject::clearOffsetStop()
{
    m_isOffsetStop = false;
}

QString SerialObject::getG5Msg() const
{
    QMutexLocker lock(&m_paramMutex);
    return m_G5Msg.isEmpty() ? QString() : QStringLiteral(";") + m_G5Msg;
}

void SerialObject::setG5Msg()
{
    QMutexLocker lock(&m_paramMutex);
    m_G5Msg.clear();
}

QString SerialObject::getJobFailReason() const
{
    QMutexLocker lock(&m_paramMutex);
    return m_jobFailReason;
}

double SerialObject::autoLevelPoint(int point) const
{
    QMutexLocker lock(&m_paramMutex);
    return point >= 1 && point <= 9 ? m_autoLevelPoint[point - 1] : 0.0;
}

void SerialObject::slo_printCtlInit()
{
    m_parkSent = false;
    m_printingPersent = 0;
    m_printingPause = false;
    m_printingQuit = false;
}

QString SerialObject::AddTempOffsetForNozzle()
{
    QString extruder;
    {
        QMutexLocker lock(&m_paramMutex);
        extruder = m_printingExtruderTemp;
    }
    PickSettingsConf settings;
    return QString::number(extruder.toInt() + settings.getTempOffset().toInt());
}

// ---- line rewriting

QString SerialObject::pickXYZEF_fromCode(const QString &code, const QString &key)
{
    // The value runs up to the next blank or the end of the line.
    char buff[30];
    memset(buff, 0, sizeof buff);
    const QByteArray source = (code + QLatin1Char(' ')).toUtf8();
    const QByteArray k = key.toUtf8();
    if (!source.contains(k))
        return QString();
    pickStrEndStr(source.constData(), k.constData(), " ", buff, sizeof buff);
    return QString::fromUtf8(buff);
}

QString SerialObject::calculationSpeed(const QString &code, double speed)
{
    QStringList words = code.trimmed().split(QLatin1Char(' '));
    for (QString &p : words)
        if (p.contains(QLatin1Char('F')))
            p = QStringLiteral("F") + QString::number(speed, 'g', 6);
    return words.join(QLatin1Char(' ')).trimmed();
}

QString SerialObject::calculationEplase(const QString &code, double e)
{
    QStringList words = code.trimmed().split(QLatin1Char(' '));
    for (QString &p : words)
        if (p.contains(QLatin1Char('E')))
            p = QStringLiteral("E") + QString::number(e, 'g', 6);
    return words.join(QLatin1Char(' ')).trimmed();
}

double SerialObject::getResultForAutoOffset(double x, double y) const
{
    double p[10];
    {
        QMutexLocker lock(&m_paramMutex);
        for (int i = 0; i < 9; ++i)
            p[i + 1] = m_autoLevelPoint[i];
    }
    const double ax = std::fabs(x), ay = std::fabs(y);
    double o1, o2, o3, o4;
    if (x >= 0 && y >= 0) {
        o1 = (p[1] - p[2]) / 110 * ax;
        o2 = (p[1] - p[6]) / 55 * ay;
        o3 = (p[6] - p[5]) / 110 * ax;
        o4 = (p[2] - p[5]) / 55 * ay;
    } else if (x < 0 && y >= 0) {
        o1 = (p[3] - p[2]) / 120 * ax;
        o2 = (p[3] - p[4]) / 55 * ay;
        o3 = (p[4] - p[5]) / 120 * ax;
        o4 = (p[2] - p[5]) / 55 * ay;
    } else if (x > 0 && y < 0) {
        o1 = (p[7] - p[8]) / 110 * ax;
        o2 = (p[7] - p[6]) / 65 * ay;
        o3 = (p[6] - p[5]) / 110 * ax;
        o4 = (p[8] - p[5]) / 65 * ay;
    } else {
        o1 = (p[9] - p[8]) / 120 * ax;
        o2 = (p[9] - p[4]) / 65 * ay;
        o3 = (p[4] - p[5]) / 120 * ax;
        o4 = (p[8] - p[5]) / 65 * ay;
    }
    const double offset = (o1 + o2 + o3 + o4) / 4;
    qDebug() << __FILE__ << __FUNCTION__ << "four offset is :" << o1 << o2 << o3 << o4;
    qDebug() << __FILE__ << __FUNCTION__ << "auto offset is :" << offset;
    return offset;
}

// ---- streaming a job

int SerialObject::seekNumOfRowsOfFile(std::ifstream &file, const Header &header)
{
    file.clear();
    file.seekg(std::streamoff(header.gcodeStart), std::ios::beg);
    return seekNumOfRowsOfFileGcode(file);
}

int SerialObject::seekNumOfRowsOfFileGcode(std::ifstream &file)
{
    // Counts line ends (LF, CR LF or a lone CR); a last line without one counts too.
    int rows = 0;
    char buf[65536];
    char last = '\n';
    while (file.read(buf, sizeof buf) || file.gcount() > 0) {
        const std::streamsize n = file.gcount();
        for (std::streamsize i = 0; i < n; ++i) {
            if (buf[i] == '\n') {
                if (last != '\r')
                    ++rows;
            } else if (buf[i] == '\r') {
                ++rows;
            }
            last = buf[i];
        }
        if (!file)
            break;
    }
    if (last != '\n' && last != '\r')
        ++rows;
    file.clear();
    return rows;
}

int SerialObject::serialPrint(QString path)
{
    m_totalLineNumber = 0;
    m_printingFlag = true;
    m_jobFailed = false;
    m_jobEnd = JobEndOfFile;
    m_pausePositionKnown = true;
    m_stopAfterJob = false;
    m_controllerLost = false;
    {
        QMutexLocker lock(&m_paramMutex);
        m_jobFailReason.clear();
    }
    qDebug() << __FILE__ << __FUNCTION__ << "start call serialPrint: " << path;
    printFile(DeviceRoot::path(path).toStdString());
    qDebug() << __FILE__ << __FUNCTION__ << "stop call serialPrint: ";
    m_printingFlag = false;
    qDebug() << __FILE__ << __FUNCTION__ << "m_isZgapTest: " << bool(m_isZgapTest);

    // A job stopped by a machine that never came to rest (or never took the
    // job's pause) leaves the machine as it is: stop it like a cancel would.
    if (m_stopAfterJob)
        serialSendStopEverything();

    StatusManager *status = Singleton<StatusManager>::instance();
    if (!m_isZgapTest) {
        // The extrusion since the last reset, as every write-back carries it.
        emit sig_writeRfid(m_finalEplaseTotal, true, false);
        emit printOver();
        status->setPolarStatus(POLAR_ESTIMATEDTIME, QStringLiteral("0"), POLAR_Printing);
        return 0;
    }
    emit sig_zGapTestPrintOver();
    m_isZgapTest = false;
    if (m_isOffsetStop) {
        m_isOffsetStop = false;
        status->setStatus(ST_WEB_JOB, INDEX_NUM1, QString());
        status->setStatus(ST_WEB_JOB, INDEX_NUM7, QString());
        status->setStatus(ST_WEB_JOB, INDEX_NUM2, QStringLiteral("0"));
        status->setStatus(ST_PRINTER, INDEX_NUM1, QStringLiteral("ready"));
        status->setStatus(ST_WEB_STATUS, INDEX_NUM1, QStringLiteral("ready"));
    } else {
        status->setStatus(ST_WEB_JOB, INDEX_NUM1, QStringLiteral("completed"));
        status->setStatus(ST_WEB_JOB, INDEX_NUM7, QStringLiteral("zGapTest.g"));
    }
    return 0;
}

void SerialObject::failJob(const QString &reason, bool stopMachine)
{
    qWarning() << __FILE__ << __FUNCTION__ << "job failed:" << reason;
    {
        QMutexLocker lock(&m_paramMutex);
        if (m_jobFailReason.isEmpty())
            m_jobFailReason = reason;
    }
    m_jobFailed = true;
    m_jobEnd = JobFailed;
    m_stopAfterJob = m_stopAfterJob || stopMachine;
}

void SerialObject::printFile(const std::string &gfile)
{
    qDebug() << __FILE__ << __FUNCTION__ << "File Printing start.";
    {
        PickSettingsConf settings;
        m_isAutoLevel = settings.getAutoLevel() == QLatin1String("on") && !m_isZgapTest;
    }
    m_getIntoPrint = true;
    m_strline.clear();
    m_nowRow = m_tempRows = 0;
    m_finalEplaseTotal = 0;
    // The layer height is the job's own: nothing is inserted before its first Z.
    m_zLayer = 0;
    m_zKnown = false;

    const QString fileName = QString::fromStdString(gfile);
    if (m_infile.is_open())
        m_infile.close();
    m_infile.clear();
    // A folder opens as a stream on this system and throws on the first read.
    if (QFileInfo(fileName).isDir()) {
        m_getIntoPrint = false;
        failJob(QStringLiteral("the job is not a file"), false);
        return;
    }
    std::streamoff gcodeStart = 0;
    if (!isJobFileSuffix(QFileInfo(fileName).suffix())) {
        m_infile.open(gfile);
        if (!m_infile.is_open()) {
            m_getIntoPrint = false;
            failJob(QStringLiteral("cannot open the job file"), false);
            return;
        }
        m_tempRows = seekNumOfRowsOfFileGcode(m_infile);
        qDebug() << __FILE__ << __FUNCTION__ << "Whole rows: " << m_tempRows;
        m_totalLineNumber = m_tempRows;
        m_infile.close();
        m_infile.clear();
        m_infile.open(gfile);
    } else {
        Header header;
        memset(&header, 0, sizeof header);
        if (!readJobHeader(fileName, &header)) {
            m_getIntoPrint = false;
            failJob(QStringLiteral("cannot open the job file"), false);
            return;
        }
        m_infile.open(gfile);
        if (!m_infile.is_open()) {
            m_getIntoPrint = false;
            failJob(QStringLiteral("cannot open the job file"), false);
            return;
        }
        m_tempRows = seekNumOfRowsOfFile(m_infile, header);
        qDebug() << __FILE__ << __FUNCTION__ << "Whole rows: " << m_tempRows;
        m_totalLineNumber = m_tempRows;
        m_infile.close();
        m_infile.clear();
        m_infile.open(gfile);
        m_infile.seekg(std::streamoff(header.gcodeStart), std::ios::beg);
        gcodeStart = std::streamoff(header.gcodeStart);
    }
    // Nothing to stream, no line or comments only, is a failed job, never a
    // completed one.
    bool nothingToSend = m_tempRows == 0;
    if (!nothingToSend && m_infile.is_open()) {
        nothingToSend = !hasGcodeLine(m_infile);
        m_infile.clear();
        m_infile.seekg(gcodeStart, std::ios::beg);
    }
    if (nothingToSend) {
        m_infile.close();
        m_infile.clear();
        m_getIntoPrint = false;
        failJob(QStringLiteral("the job has no G-code to print"), false);
        return;
    }
    if (!m_infile.is_open() || !m_infile) {
        m_getIntoPrint = false;
        failJob(QStringLiteral("cannot open the job file"), false);
        return;
    }

    QString chamber, cool;
    {
        QMutexLocker lock(&m_paramMutex);
        chamber = m_printChamber;
        cool = m_printCool;
    }
    qDebug() << __FILE__ << __FUNCTION__ << "Starting.";
    qDebug() << __FILE__ << __FUNCTION__ << "====  printChamber:" << chamber << "==printCool:" << cool;

    send(QStringLiteral("M106"));
    send(QStringLiteral("M142 T") + settingsUp());

    static const QRegularExpression syntax(QStringLiteral("^(G|M)[0-9A-Z\\-\\.\\s]*$"));
    m_errorNum = 0;
    m_gcodeFailed = false;
    m_printingEplaseTotal = 0;
    m_printingEplase = 0;
    m_printingPersent = 0;
    m_gcode_x = 0;
    m_gcode_y = 0;

    StatusManager *status = Singleton<StatusManager>::instance();
    status->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("MOVING"));
    status->setStatus(ST_WEB_JOB, INDEX_NUM1, QStringLiteral("building"));
    m_isOpenCoolFan = false;
    int fanLines = 0;

    bool lineCut = false;
    while (!m_stopRequested && readJobLine(m_infile, m_strline, &lineCut)) {
        // 1. progress
        ++m_nowRow;
        const double p = QString::number(double(m_nowRow) / m_tempRows, 'f', 3).toDouble() * 100;
        if (p != m_printingPersent) {
            qDebug() << __FILE__ << __FUNCTION__ << " local_progress: " << p << "  myProgress:" << double(m_printingPersent);
            m_printingPersent = p;
            emit sig_sendPrintProgress(p);
        }

        // 2. comments; a line too long to hold is a comment's tail or a damaged job
        QString line = QString::fromStdString(m_strline);
        if (lineCut && !line.contains(QLatin1Char(';'))) {
            badJobLine(line.left(80));
            break;
        }
        // The rules split words at blanks: a tab is a blank.
        for (QChar &c : line)
            if (c == QLatin1Char('\t') || c == QLatin1Char('\v') || c == QLatin1Char('\f'))
                c = QLatin1Char(' ');
        const int semicolon = line.indexOf(QLatin1Char(';'));
        if (semicolon >= 0)
            line = line.left(semicolon).trimmed();

        // 3. a pause asked for by the job
        if (findG5(line) >= 0) {
            qDebug() << __FILE__ << __FUNCTION__ << "indexOf before G5 = " << line;
            const int index1 = line.indexOf(QLatin1Char('['));
            const int index2 = line.indexOf(QLatin1Char(']'));
            QString msg;
            if (index1 >= 0 && index2 >= 0)
                msg = (index2 > index1 ? line.mid(index1 + 1, index2 - index1 - 1) : line.mid(index1 + 1)).trimmed();
            {
                QMutexLocker lock(&m_paramMutex);
                m_G5Msg = msg;
            }
            qDebug() << __FILE__ << __FUNCTION__ << "indexOf G5 index1,index2 = " << index1 << index2
                     << " receive G5 and must to paused";
            emit sig_startPaused();
            QElapsedTimer waited;
            waited.start();
            while (!m_printingPause && !m_printingQuit && !m_stopRequested) {
                if (waited.elapsed() > DeviceRoot::scaledMs(kG5BoundMs)) {
                    failJob(QStringLiteral("the pause asked for by the job was never taken"), true);
                    break;
                }
                sleepMs(100);
            }
            if (m_jobFailed)
                break;
            line.clear();
        }

        // 4. clean-up and syntax
        if (!line.isEmpty()) {
            line = line.trimmed();
            if (line == QLatin1String("xgcode 1.0"))
                continue;
            // A blank line (also the lone carriage return of a CRLF file)
            // is an empty line, not a syntax error.
            if (!line.isEmpty() && !syntax.match(line).hasMatch()) {
                badJobLine(line);
                break;
            }
        }

        float speedMp, extruderMp;
        {
            QMutexLocker lock(&m_paramMutex);
            speedMp = m_printSpeed_mp;
            extruderMp = m_printExtruder_mp;
            cool = m_printCool;
        }

        // 5. feed rate
        if (line.contains(QLatin1Char('F'))) {
            m_printingSpeed = pickXYZEF_fromCode(line, QStringLiteral("F")).toDouble() * speedMp;
            line = calculationSpeed(line, m_printingSpeed);
        }
        // 6. extrusion reset: report the total before it
        if (line.contains(QLatin1String("G92 E0")))
            emit sig_writeRfid(m_printingEplaseTotal, false, true);
        // 7. extrusion
        if (line.contains(QLatin1Char('E'))) {
            m_printingEplase = pickXYZEF_fromCode(line, QStringLiteral("E")).toDouble();
            if (extruderMp != 1.0f) {
                m_printingEplase *= extruderMp;
                line = calculationEplase(line, m_printingEplase);
            }
        }
        // 8.
        m_printingEplaseTotal = m_printingEplase;

        // 9. cooling fan, once, from the first raised layer after the start code
        if (!m_isOpenCoolFan && !line.isEmpty()) {
            ++fanLines;
            if (fanLines > 50 && line.contains(QLatin1Char('Z'))
                && (line.contains(QLatin1String("G0")) || line.contains(QLatin1String("G1")))
                && pickXYZEF_fromCode(line, QStringLiteral("Z")).toDouble() > 0.3) {
                send(QStringLiteral("M152 R") + cool, true);
                m_isOpenCoolFan = true;
                fanLines = 0;
            }
        }

        // 10. auto-level correction
        if (m_isAutoLevel) {
            if (line.contains(QLatin1Char('Z'))) {
                m_zLayer = pickXYZEF_fromCode(line, QStringLiteral("Z")).toDouble();
                m_zKnown = true;
            }
            // Only a G1 move, not homing (G161, G162) or another code with
            // "G1" in it, and only once the job has said at which height it is.
            if (m_zKnown && (line.contains(QLatin1Char('X')) || line.contains(QLatin1Char('Y')))
                && findWord(line, QStringLiteral("G1")) >= 0) {
                if (line.contains(QLatin1Char('X')))
                    m_gcode_x = pickXYZEF_fromCode(line, QStringLiteral("X")).toDouble();
                if (line.contains(QLatin1Char('Y')))
                    m_gcode_y = pickXYZEF_fromCode(line, QStringLiteral("Y")).toDouble();
                const double offset = getResultForAutoOffset(m_gcode_x, m_gcode_y);
                const QString z = QStringLiteral("Z") + QString::number(m_zLayer + offset, 'g', 6) + QLatin1Char(' ');
                if (line.contains(QLatin1Char('E'))) {
                    const int index = line.indexOf(QLatin1Char('E'));
                    qDebug() << __FILE__ << __FUNCTION__ << "indexOf before E = " << line << "indexOf index = " << index;
                    line.insert(index, z);
                } else if (line.contains(QLatin1Char('F'))) {
                    const int index = line.indexOf(QLatin1Char('F'));
                    qDebug() << __FILE__ << __FUNCTION__ << "indexOf before F = " << line << "indexOf index = " << index;
                    line.insert(index, z);
                }
                qDebug() << __FILE__ << __FUNCTION__ << "offset after : " << "zLayer:" << m_zLayer << "  offset:" << offset
                         << "   gcode : " << line;
            }
        }

        // 11. nozzle temperature
        if (line.contains(QLatin1String("M104"))) {
            if (!line.contains(QLatin1Char('S')))
                continue;
            const QString s = pickXYZEF_fromCode(line, QStringLiteral("S")).trimmed();
            if (s.toInt() == 0)
                continue;
            {
                QMutexLocker lock(&m_paramMutex);
                m_printingTemp = s;
            }
            if (PickSettingsConf().getGcodeSetting() != QLatin1String("on"))
                continue;
            emit sig_changeTempFromGcode(s);
        }
        // 12. plate temperature
        if (line.contains(QLatin1String("M140"))) {
            if (PickSettingsConf().getGcodeSetting() != QLatin1String("on") || !line.contains(QLatin1Char('S')))
                continue;
            const QString s = pickXYZEF_fromCode(line, QStringLiteral("S")).trimmed();
            if (s.toInt() == 0)
                continue;
            {
                QMutexLocker lock(&m_paramMutex);
                m_printingPlateTemp = s;
            }
            emit sig_changePlateTempFromGcode(s);
        }
        // 13. the tool wait is skipped while the nozzle is already hot
        if (line.contains(QLatin1String("M6 "))) {
            QMutexLocker lock(&m_paramMutex);
            if (m_printingTemp.toInt() > 200)
                continue;
        }
        // 14. a job never switches the motors off
        if (line.contains(QLatin1String("M18")))
            continue;

        // 15. send
        m_gcodeSend = line;
        // A line longer than one request carries is a fault of the job, not
        // of the link: it never goes out, and the job stops on it.
        if (size_t(line.toUtf8().size()) > m_serial->maxCommandSize()) {
            badJobLine(line.left(80) + QStringLiteral("... (%1 bytes, too long)").arg(line.toUtf8().size()));
            break;
        }
        if (!line.isEmpty()) {
            QString reply;
            const LineResult result = sendJobLine(line, reply);
            if (result == LINE_QUIT)
                break;
            if (result == LINE_FAILED) {
                // Either its reply was lost (the line may have run and must not
                // run twice) or the board does not answer at all: with a board
                // that still answers, stop the machine as a cancel would.
                if (boardAnswers()) {
                    failJob(QStringLiteral("no reply from the controller to line %1").arg(m_nowRow), true);
                } else {
                    m_controllerLost = true;
                    failJob(QStringLiteral("the controller stopped answering at line %1").arg(m_nowRow), false);
                }
                break;
            }
        }
        // 16. pause
        if (m_printingPause)
            pauseSequence();
        if (m_jobFailed)
            break;
        // 17. quit
        if (m_printingQuit) {
            m_printingPause = false;
            break;
        }
        m_strline.clear();
    }

    // End of the job: end of file, quit, a failed line or a syntax error alike.
    const bool quit = m_printingQuit || m_stopRequested;
    if (m_jobFailed || m_gcodeFailed)
        m_jobEnd = JobFailed;
    else if (quit)
        m_jobEnd = JobQuit;
    else
        m_jobEnd = JobEndOfFile;
    m_printingQuit = false;
    m_infile.close();
    m_infile.clear();
    m_strline.clear();
    m_finalEplaseTotal = m_printingEplaseTotal;
    // After a cancel the board's buffer may be full of the job's moves: the
    // fan goes off without waiting for room (the stop sequence clears it).
    if (!m_controllerLost)
        send(QStringLiteral("M107"), quit || m_jobFailed);
    m_printingEplaseTotal = 0;
    m_printingEplase = 0;
    m_getIntoPrint = false;
    m_printingPause = false;
    m_isOpenCoolFan = false;
}

void SerialObject::badJobLine(const QString &line)
{
    m_errorNum = m_nowRow + 3;
    m_gcodeFailed = true;
    qDebug() << __FILE__ << __FUNCTION__ << " error gcode = " << line;
}

void SerialObject::pauseSequence()
{
    // The job's own modes: the park and the way back are absolute moves, the
    // retract and its undoing relative ones, and the job gets its modes back
    // before its next line.
    const bool jobRelativeMoves = m_relativeMoves;
    const bool jobRelativeExtrusion = m_relativeExtrusion;
    // A resume is counted, not only a flag cleared: a pause asked for again
    // right after it (within the wait's step) must not keep the stream in
    // this pause, parked for ever without a park of its own.
    const int resumesBefore = m_resumes;
    QString reply;
    serialSendCode(QStringLiteral("M114"), reply);
    QString x, y, zText;
    const bool known = positionFromReply(reply, &x, &y, &zText);
    m_pausePositionKnown = known;
    const double z0 = zText.toDouble();
    // In a relative block the line's words are distances, not places: the
    // way back goes to the place the board reports.
    const QString line = jobRelativeMoves ? QString() : m_gcodeSend;
    const QString speed = QString::number(m_printingSpeed, 'g', 6);
    {
        QMutexLocker lock(&m_paramMutex);
        if (known) {
            // In absolute extrusion the job's next line counts from the
            // position after the paused line (a filament change in the pause
            // sets it anew): the paused line's E, else where the board says
            // the extruder is. Relative extrusion needs no position, and the
            // pause leaves the extruder's own as it was.
            m_setE.clear();
            if (!jobRelativeExtrusion) {
                const QString a = pickAfter(reply, "A:", 12);
                QString e = QString::number(m_printingEplase);
                if (m_gcodeSend.contains(QLatin1Char('E')))
                    e = pickXYZEF_fromCode(m_gcodeSend, QStringLiteral("E"));
                else if (plainCoordinate(a, nullptr))
                    e = a;
                m_setE = QStringLiteral("G92 E") + e;
            }
            m_setX = QStringLiteral("G1 X")
                + (line.contains(QLatin1Char('X')) ? pickXYZEF_fromCode(line, QStringLiteral("X")) : x) + QStringLiteral(" F") + speed;
            m_setY = QStringLiteral("G1 Y")
                + (line.contains(QLatin1Char('Y')) ? pickXYZEF_fromCode(line, QStringLiteral("Y")) : y) + QStringLiteral(" F") + speed;
            m_setZ = QStringLiteral("G1 Z")
                + (line.contains(QLatin1Char('Z')) ? pickXYZEF_fromCode(line, QStringLiteral("Z")) : QString::number(z0))
                + QStringLiteral(" F") + speed;
        } else {
            m_setX.clear();
            m_setY.clear();
            m_setZ.clear();
            m_setE.clear();
        }
    }
    send(QStringLiteral("G90"));
    if (known) {
        send(QStringLiteral("G1 Z") + QString::number(z0 + 1));
    } else {
        // Where the head is is unknown: lift it by 1 mm from wherever it is,
        // and never move it back to a guessed position.
        qWarning() << __FILE__ << __FUNCTION__ << "the head's position could not be read from" << reply
                   << "; the job stays paused and can only be cancelled";
        send(QStringLiteral("G91"));
        send(QStringLiteral("G1 Z1"));
        send(QStringLiteral("G90"));
    }
    parkHead();
    // Retract 1 mm, a relative move whatever the job's mode: the job's E
    // words are amounts in a relative block, and "G90" above made the
    // extruder absolute.
    send(QStringLiteral("M83"));
    send(QStringLiteral("G1 E-1"));
    m_parkSent = true;
    m_getIntoPause = true;
    if (!waitUntilStill(true) && !m_stopRequested)
        failJob(QStringLiteral("the machine never came to rest for the pause"), true);
    // A user's pause may last hours: no bound, but quit ends it. A pause
    // whose position is unknown is not left by a resume.
    while (!m_jobFailed && !m_stopRequested && !m_printingQuit
           && ((m_printingPause && m_resumes == resumesBefore) || !m_pausePositionKnown))
        sleepMs(100);
    m_getIntoPause = false;
    if (m_jobFailed || m_stopRequested || m_printingQuit)
        return;
    // Back at its place: the job's own modes again, the axes' first, since
    // G90 / G91 set the extruder's mode too.
    send(jobRelativeMoves ? QStringLiteral("G91") : QStringLiteral("G90"));
    send(jobRelativeExtrusion ? QStringLiteral("M83") : QStringLiteral("M82"));
}

// ---- pause, resume and cancel from the GUI thread

void SerialObject::slo_printingPause()
{
    m_parkSent = false;
    m_printingPause = true;
    emit sig_writeRfid(m_printingEplaseTotal, false, false);
}

void SerialObject::slot_resetPrintingPause()
{
    m_printingPause = false;
}

void SerialObject::slo_printingQuit()
{
    m_printingQuit = true;
}

void SerialObject::slo_printingPausePre()
{
    // Called for a pause while the job still heats: nothing streams, the
    // positioning is the homing's own (absolute). A pause the stream has
    // parked already, or one resumed meanwhile, needs no park from here.
    if (!m_printingPause || m_parkSent)
        return;
    parkHead();
    m_parkSent = true;
}

void SerialObject::parkHead()
{
    sleepMs(2000);
    send(QStringLiteral("G1 X130 F3300"));
    send(QStringLiteral("G1 Z171 F3300"));
    send(QStringLiteral("G1 Y78 F3300"));
}

void SerialObject::slo_printingContinuePre()
{
    QString printingTemp, plate, extruder;
    {
        QMutexLocker lock(&m_paramMutex);
        printingTemp = m_printingTemp;
        plate = m_printingPlateTemp;
        extruder = m_printingExtruderTemp;
    }
    // The job's heater targets go back on the way back; a target the job
    // never set is not sent (an "S" with no number is no target), and the
    // board keeps the one it has.
    const auto heatersBack = [&] {
        if (!plate.isEmpty())
            send(QStringLiteral("M140 S") + plate);
        if (!extruder.isEmpty())
            send(QStringLiteral("M104 S") + AddTempOffsetForNozzle() + QStringLiteral(" T0"));
    };
    if (printingTemp.toInt() >= 210)
        heatersBack();
    m_parkSent = false;
    send(QStringLiteral("M105"), true);
    // The way back is in absolute moves, whatever the paused job's mode.
    send(QStringLiteral("G90"));
    send(QStringLiteral("G1 X130 Y78 F2000"));
    send(QStringLiteral("G92 X130 Y78"));
    send(QStringLiteral("G1 X-110.5 Y-74 F6000"));
    heatersBack();
}

void SerialObject::slo_setXYZAFromPause()
{
    QString setX, setY, setZ, setE, cool;
    {
        QMutexLocker lock(&m_paramMutex);
        setX = m_setX;
        setY = m_setY;
        setZ = m_setZ;
        setE = m_setE;
        cool = m_printCool;
    }
    if (!m_pausePositionKnown) {
        qWarning() << __FILE__ << __FUNCTION__ << "the position before the pause is unknown: not moving back";
        return;
    }
    if (m_isOpenCoolFan)
        send(QStringLiteral("M152 R") + cool, true);
    send(QStringLiteral("G90"));
    send(setX);
    qDebug() << __FILE__ << __FUNCTION__ << "return y from serialObject: " << setY;
    send(setY);
    qDebug() << __FILE__ << __FUNCTION__ << "return z from serialObject: " << setZ;
    send(setZ);
    // The pause's 1 mm retract fed back, at the place the job goes on from.
    send(QStringLiteral("M83"));
    send(QStringLiteral("G1 E1"));
    qDebug() << __FILE__ << __FUNCTION__ << "reset A from serialObject:" << setE;
    if (!setE.isEmpty())
        send(setE);
}

void SerialObject::slo_printingContinue()
{
    if (!m_pausePositionKnown) {
        qWarning() << __FILE__ << __FUNCTION__ << "the position before the pause is unknown: the job can only be cancelled";
        return;
    }
    m_printingPause = false;
    ++m_resumes;
    Singleton<StatusManager>::instance()->setStatus(ST_WEB_JOB, INDEX_NUM1, QStringLiteral("building"));
}

void SerialObject::slo_setGetIntoPause()
{
    m_getIntoPause = true;
}

void SerialObject::slo_resetGetFromPause()
{
    m_getIntoPause = false;
}

void SerialObject::slot_fiveMinWriteRfid()
{
    emit sig_writeRfid(m_printingEplaseTotal, false, false);
}

// ---- machine procedures

void SerialObject::hostHandleStartUp()
{
    Singleton<StatusManager>::instance()->setStatus(ST_USBDEVICE, INDEX_NUM1, QStringLiteral("HOMING"));
    PickSettingsConf settings;
    const QString brightness = QString::number(settings.brightnessLevelOrFactory());
    // No job runs at start, whatever the board still holds from a program
    // that was killed mid-print: the heaters go off before the head moves.
    const QStringList commands{
        QStringLiteral("M104 S0 T0"), QStringLiteral("M140 S0"),
        QStringLiteral("M142 T") + settings.steerUpNumOrFactory(), QStringLiteral("G4 S2"),
        QStringLiteral("M900 L0 T") + brightness, QStringLiteral("M900 L1 T") + brightness,
        QStringLiteral("G91"), QStringLiteral("G1 X-5 Y-5 Z-5 F2000"), QStringLiteral("G4 S1"),
        QStringLiteral("G162 X Y F2000"), QStringLiteral("M18"),
    };
    // A board that does not answer must not hold the link's lane (and every
    // command the panel posts behind this) for the long reply windows of
    // every homing command.
    for (const QString &command : commands) {
        if (send(command) < 0 && !boardAnswers()) {
            qWarning() << __FILE__ << __FUNCTION__ << "the controller does not answer: start-up homing skipped";
            return;
        }
    }
}

void SerialObject::heatersOffAtStop()
{
    if (!m_serial)
        return;
    // Not lockWithin: it gives up at once after a stop.
    if (!m_check_code_mutex.tryLock(DeviceRoot::scaledMs(kStopLockMs))) {
        qWarning() << __FILE__ << __FUNCTION__ << "the port stayed busy: heaters not switched off";
        return;
    }
    for (const char *code : {"M104 S0 T0", "M140 S0"}) {
        m_serial->discardPending();
        m_serial->tcflush();
        std::string reply;
        if (m_serial->send(code) < 0
            || m_serial->recv(reply, kStopReplyMs, kStopReplyMs, nullptr) <= 0) {
            qWarning() << __FILE__ << __FUNCTION__ << "no reply to" << code;
            continue;
        }
        noteModes(QString::fromLatin1(code));
        qDebug() << __FILE__ << __FUNCTION__ << "serial send:" << code << " recv:" << reply.c_str();
    }
    m_check_code_mutex.unlock();
}

bool SerialObject::boardAnswers()
{
    // One try: the question is whether it answers at all.
    QString reply;
    return !m_stopRequested && exchange(QStringLiteral("M105"), reply, false, 0) >= 0;
}

void SerialObject::serialSendStopEverything()
{
    qDebug() << __FILE__ << __FUNCTION__ << "stop everything.";
    qDebug() << __FILE__ << __FUNCTION__ << "M104 S0";
    qDebug() << __FILE__ << __FUNCTION__ << "M112 Go Home";
    send(QStringLiteral("M112"), true);
    send(QStringLiteral("M150 R0"), true);
    send(QStringLiteral("M152 R0"), true);
    send(QStringLiteral("M104 S0 T0"), true);
    send(QStringLiteral("M140 S0"), true);
    send(QStringLiteral("G162 Z F700"));
    send(QStringLiteral("G162 X Y F2500"));
}

void SerialObject::slo_returnHome()
{
    qDebug() << __FILE__ << __FUNCTION__ << "M112 Go Home";
    send(QStringLiteral("M112"));
    send(QStringLiteral("G91"));
    send(QStringLiteral("G1 Z2 F600"));
    send(QStringLiteral("M142 T") + settingsUp());
    send(QStringLiteral("G4 S1"));
    send(QStringLiteral("G162 Z F600"));
    send(QStringLiteral("G162 X Y F2000"));
    send(QStringLiteral("M18"));
}

void SerialObject::removeBuff()
{
    qDebug() << __FILE__ << __FUNCTION__ << "M112 Go Home";
    send(QStringLiteral("M112"));
}

void SerialObject::goInitFila()
{
    if (m_printingPause) {
        qDebug() << __FILE__ << __FUNCTION__ << "M112 Go Home";
        send(QStringLiteral("M112"));
        send(QStringLiteral("G1 Y78 F2000"));
        return;
    }
    qDebug() << __FILE__ << __FUNCTION__ << "M104 S0";
    qDebug() << __FILE__ << __FUNCTION__ << "M112 Go Home";
    send(QStringLiteral("M112"));
    send(QStringLiteral("M104 S0 T0"));
    send(QStringLiteral("G4 S1"));
    send(QStringLiteral("G162 Y F2000"));
}

void SerialObject::goLowRightCornerFilaForChange()
{
    send(QStringLiteral("M142 T") + settingsUp());
    send(QStringLiteral("G1 Y-70 F2000"));
}

void SerialObject::goLowRightCornerFila()
{
    send(QStringLiteral("M142 T") + settingsUp());
    if (m_getIntoPause) {
        send(QStringLiteral("G1 Y-70 F2000"));
        send(QStringLiteral("G92 E0"));
        return;
    }
    send(QStringLiteral("M104 S0 T0"));
    send(QStringLiteral("G91"));
    send(QStringLiteral("G1 X-5 Y-5 Z-5 F2000"));
    send(QStringLiteral("G4 S1"));
    send(QStringLiteral("G162 Z F600"));
    send(QStringLiteral("G162 X F2000"));
    send(QStringLiteral("G161 Y F2000"));
    send(QStringLiteral("G4 S2"));
    send(QStringLiteral("M104 S230 T0"));
    send(QStringLiteral("G92 E0"));
}

void SerialObject::Heating()
{
    PickSettingsConf settings;
    send(QStringLiteral("M104 S") + QString::number(230 + settings.getTempOffset().toInt()) + QStringLiteral(" T0"));
}

void SerialObject::stopHeating()
{
    qDebug() << __FILE__ << __FUNCTION__ << "M104 S0";
    send(QStringLiteral("M104 S0 T0"));
}

// The manual levelling aid: every command only while levelling is enabled.

void SerialObject::levelPrepareCheck()
{
    setCheckTrigger();
    const QString up = settingsUp();
    const QString down = settingsDown();
    sendWhileLevelling(QStringLiteral("M112"));
    sendWhileLevelling(QStringLiteral("M104 S0 T0"));
    sendWhileLevelling(QStringLiteral("G91"));
    sendWhileLevelling(QStringLiteral("G1 X-5 Y-5 Z-5 F2000"));
    sendWhileLevelling(QStringLiteral("G4 S1"));
    sendWhileLevelling(QStringLiteral("M142 T") + up);
    sendWhileLevelling(QStringLiteral("G90"));
    sendWhileLevelling(QStringLiteral("G162 Z F600"));
    sendWhileLevelling(QStringLiteral("G162 X Y F2000"));
    sendWhileLevelling(QStringLiteral("G4 S1"));
    sendWhileLevelling(QStringLiteral("G92 X138.5 Y79.5 Z150"));
    sendWhileLevelling(QStringLiteral("G1 X10 F2000"));
    sendWhileLevelling(QStringLiteral("M141 T") + down);
}

void SerialObject::waitLevelStart()
{
    sendWhileLevelling(QStringLiteral("G161 Z F600"));
    sendWhileLevelling(QStringLiteral("G92 Z0"));
    sleepMs(4000);
    if (!waitUntilStill(false)) {
        // A board that never reports idle cannot be levelled.
        emit sig_levelFail();
        return;
    }
    if (m_levelEnable)
        doubleCheckTrigger();
}

void SerialObject::doubleCheckTrigger()
{
    sendWhileLevelling(QStringLiteral("G1 Z10"));
    sleepMs(2000);
    sendWhileLevelling(QStringLiteral("G1 Z-0.1"));
    sleepMs(2000);
    for (int poll = 1; poll <= 10; ++poll) {
        QString reply;
        serialSendCode(QStringLiteral("M116"), reply);
        const SwitchReply probe = switchReply(reply);
        if (probe == SwitchReply::Unknown) {
            qWarning() << __FILE__ << __FUNCTION__ << "result is error";
            break;
        }
        if (probe == SwitchReply::T)
            break;
        if (poll == 10) {
            emit sig_levelFail();
            return;
        }
        sleepMs(300);
    }
    if (m_levelEnable)
        checkTrigger();
    else
        resetCheckTrigger();
}

void SerialObject::checkTrigger()
{
    if (!m_levelEnable)
        return;
    QString reply;
    serialSendCode(QStringLiteral("M116"), reply);
    const SwitchReply probe = switchReply(reply);
    if (probe == SwitchReply::Unknown) {
        qWarning() << __FILE__ << __FUNCTION__ << "result is error";
        emit sig_checkTrigger(false);
    } else {
        emit sig_checkTrigger(probe == SwitchReply::T);
    }
    if (m_levelTriggerCheck)
        QTimer::singleShot(DeviceRoot::scaledMs(200), this, SLOT(checkTrigger()));
}

void SerialObject::setCheckTrigger()
{
    m_levelTriggerCheck = true;
}

void SerialObject::resetCheckTrigger()
{
    m_levelTriggerCheck = false;
}

void SerialObject::levelGoP2()
{
    qDebug() << __FILE__ << __FUNCTION__ << "Force to level P2.";
    setLevelAutoCheckZ();
    const QString up = settingsUp();
    const QString down = settingsDown();
    sendWhileLevelling(QStringLiteral("G1 Z2 F600"));
    sendWhileLevelling(QStringLiteral("M142 T") + up);
    sendWhileLevelling(QStringLiteral("G1 Z10 F600"));
    sendWhileLevelling(QStringLiteral("G1 X85 Y-37.5 F2000"));
    sendWhileLevelling(QStringLiteral("M141 T") + down);
    sendWhileLevelling(QStringLiteral("G4 S1"));
    sendWhileLevelling(QStringLiteral("G1 Z0 F600"));
    QTimer::singleShot(DeviceRoot::scaledMs(800), this, SLOT(checkZPlace()));
}

void SerialObject::levelGoP1()
{
    qDebug() << __FILE__ << __FUNCTION__ << "Force to level P1.";
    setLevelAutoCheckZ();
    const QString up = settingsUp();
    const QString down = settingsDown();
    sendWhileLevelling(QStringLiteral("G1 Z10 F600"));
    sendWhileLevelling(QStringLiteral("M142 T") + up);
    sendWhileLevelling(QStringLiteral("G1 X-65 Y-37.5 F2000"));
    sendWhileLevelling(QStringLiteral("M141 T") + down);
    sendWhileLevelling(QStringLiteral("G1 Z0 F600"));
    QTimer::singleShot(DeviceRoot::scaledMs(800), this, SLOT(checkZPlace()));
}

void SerialObject::checkZPlace()
{
    if (!m_levelEnable)
        return;
    qDebug() << __FILE__ << __FUNCTION__ << "checkZPlace.";
    QString reply;
    serialSendCode(QStringLiteral("M114"), reply);
    double z = 0;
    zFromReply(reply, &z);
    emit sig_autoCheckZ(z);
    if (m_levelAutoCheckZFlag)
        QTimer::singleShot(DeviceRoot::scaledMs(300), this, SLOT(checkZPlace()));
}

void SerialObject::setLevelAutoCheckZ()
{
    m_levelAutoCheckZFlag = true;
}

void SerialObject::resetLevelAutoCheckZ()
{
    m_levelAutoCheckZFlag = false;
}

void SerialObject::enableLevelling()
{
    m_levelEnable = true;
}

void SerialObject::disableLevelling()
{
    m_levelEnable = false;
}

// The pre-print homing and probing, a chain on the link thread. A quit
// request skips every further command; the waits and probe reads still run.

QString SerialObject::getPrint_z()
{
    QSettings own(DeviceRoot::path(PickSettingsConf::settingsDevicePath()), QSettings::IniFormat);
    const double printZ = own.value(QStringLiteral("print_z")).toDouble();
    PickSettingsConf settings;
    return QString::number(printZ - settings.zOffset().toDouble(), 'g', 6);
}

void SerialObject::failCoordinate()
{
    m_isLevelArmOk = false;
    m_isCoordinate = false;
    g_armReleaseCount = 0;
}

void SerialObject::slo_setCoordinate()
{
    m_isCoordinate = true;
    const QString up = settingsUp();
    sendUnlessQuit(QStringLiteral("M112"));
    sendUnlessQuit(QStringLiteral("G92 E0"));
    sendUnlessQuit(QStringLiteral("M104 S0 T0"));
    sendUnlessQuit(QStringLiteral("M142 T") + up);
    sendUnlessQuit(QStringLiteral("G91"));
    sendUnlessQuit(QStringLiteral("G1 X-5 Y-5 Z-5 F2000"));
    sendUnlessQuit(QStringLiteral("G4 S1"));
    sendUnlessQuit(QStringLiteral("G90"));
    sendUnlessQuit(QStringLiteral("G162 Z F600"));
    sendUnlessQuit(QStringLiteral("G162 X Y F2000"));
    sendUnlessQuit(QStringLiteral("G4 S1"));
    slo_coordinateAtPre();
}

void SerialObject::slo_coordinateAtPre()
{
    if (!waitUntilStill(true)) {
        failCoordinate();
        serialSendStopEverything();
        return;
    }
    sendUnlessQuit(QStringLiteral("G92 X134.2 Y78.5 Z150"));
    sendUnlessQuit(QStringLiteral("G92 E0"));
    sendUnlessQuit(QStringLiteral("G1 X0 Y50 F2000"));
    sendUnlessQuit(QStringLiteral("M141 T") + settingsDown());
    sendUnlessQuit(QStringLiteral("G161 Z F600"));
    sleepMs(8000);
    if (!waitUntilStill(true)) {
        failCoordinate();
        serialSendStopEverything();
        return;
    }
    sendUnlessQuit(QStringLiteral("G92 Z") + getPrint_z());
    sendUnlessQuit(QStringLiteral("G1 Z20 F800"));
    sendUnlessQuit(QStringLiteral("G4 S1"));
    sendUnlessQuit(QStringLiteral("G1 Z") + getPrint_z() + QStringLiteral(" F600"));
    sendUnlessQuit(QStringLiteral("G92 Z") + getPrint_z());
    sendUnlessQuit(QStringLiteral("G1 Z") + QString::number(getPrint_z().toDouble() - 0.5, 'g', 6));
    sleepMs(2000);
    slo_coordinateAtMiddle();
}

void SerialObject::slo_coordinateAtMiddle()
{
    if (!waitUntilStill(true)) {
        failCoordinate();
        serialSendStopEverything();
        return;
    }
    QString reply;
    serialSendCode(QStringLiteral("M116"), reply);
    const SwitchReply probe = switchReply(reply);
    if (probe == SwitchReply::T) {
        sleepMs(1000);
        slo_coordinateToCoordinateOver();
        return;
    }
    if (probe == SwitchReply::Unknown)
        qWarning() << __FILE__ << __FUNCTION__ << "result is error";
    m_isLevelArmOk = false;
    m_isCoordinate = false;
}

void SerialObject::slo_coordinateToCoordinateOver()
{
    sendUnlessQuit(QStringLiteral("G1 Z10 F3300"));
    sendUnlessQuit(QStringLiteral("M142 T") + settingsUp());
    const QString below = QString::number(getPrint_z().toDouble() - 1, 'g', 6);
    sendUnlessQuit(QStringLiteral("G1 Z") + below);
    int sleeps = 0;
    for (;;) {
        if (!isMoving() && isZpoint(below))
            break;
        if (m_printingQuit)     // nothing moves any more: go on to the check
            break;
        if (sleeps++ > 120) {
            failCoordinate();
            return;
        }
        sleepMs(1000);
    }
    QString reply;
    serialSendCode(QStringLiteral("M116"), reply);
    const SwitchReply probe = switchReply(reply);
    if (probe == SwitchReply::Unknown) {
        qWarning() << __FILE__ << __FUNCTION__ << "result is error";
        failCoordinate();
        return;
    }
    if (probe == SwitchReply::T) {
        // The raised arm still touches: look again, three times at most.
        if (g_armReleaseCount > 2) {
            failCoordinate();
            return;
        }
        ++g_armReleaseCount;
        QTimer::singleShot(DeviceRoot::scaledMs(1000), this, SLOT(slo_coordinateToCoordinateOver()));
        return;
    }
    m_isLevelArmOk = true;
    g_armReleaseCount = 0;
    slo_coordinateOver();
}

void SerialObject::slo_coordinateOver()
{
    QString extruder, plate;
    {
        QMutexLocker lock(&m_paramMutex);
        extruder = m_printingExtruderTemp;
        plate = m_printingPlateTemp;
    }
    qDebug() << __FILE__ << __FUNCTION__ << "====== extruder " << extruder;
    qDebug() << __FILE__ << __FUNCTION__ << "====== plate " << plate;
    static const char *const points[9] = {
        "G1 X125 Y75 F2000", "G1 X15 Y75 F2000", "G1 X-105 Y75 F2000",
        "G1 X-105 Y20 F2000", "G1 X15 Y20 F2000", "G1 X125 Y20 F2000",
        "G1 X125 Y-45 F2000", "G1 X15 Y-45 F2000", "G1 X-105 Y-45 F2000",
    };
    PickSettingsConf settings;
    if (settings.getAutoLevel() == QLatin1String("on") && !m_isZgapTest) {
        const QString down = settings.steerDownNumOrFactory();
        for (int n = 1; n <= 9; ++n) {
            sendUnlessQuit(QStringLiteral("G1 Z15 F3000"));
            if (n == 1)
                sendUnlessQuit(QStringLiteral("M141 T") + down);
            sendUnlessQuit(QLatin1String(points[n - 1]));
            sendUnlessQuit(QStringLiteral("G161 Z F600"));
            sleepMs(2000);
            if (!waitUntilStill(true)) {
                failCoordinate();
                serialSendStopEverything();
                return;
            }
            sleepMs(1000);
            autoLevelGetZ(n);
            sleepMs(1000);
        }
    }
    sendUnlessQuit(QStringLiteral("G1 Z100 F3300"));
    sendUnlessQuit(QStringLiteral("M140 S") + plate);
    sendUnlessQuit(QStringLiteral("M104 S") + AddTempOffsetForNozzle() + QStringLiteral(" T0"));
    sendUnlessQuit(QStringLiteral("G1 X-110.5 Y-74 F6000"));
    sendUnlessQuit(QStringLiteral("M142 T") + settings.steerUpNumOrFactory());
    m_isCoordinate = false;
}

void SerialObject::autoLevelGetZ(int point)
{
    qDebug() << __FILE__ << __FUNCTION__ << "AutoLevel move point:" << point << " triger : true";
    QString reply;
    serialSendCode(QStringLiteral("M114"), reply);
    double z = 0;
    zFromReply(reply, &z);
    if (point < 1 || point > 9) {
        qDebug() << __FILE__ << __FUNCTION__ << " default" << "  point : " << point;
        return;
    }
    qDebug() << __FILE__ << __FUNCTION__ << "AutoLevel Point: " << point << "  z-axis :" << z;
    printf("AutoLevel Point: %d  z-axis: %f\n", point, z);
    fflush(stdout);
    QMutexLocker lock(&m_paramMutex);
    m_autoLevelPoint[point - 1] = z;
}
