/*
 * Plays the USB host towards a simulated printer over a Unix socket and runs a small line-based
 * script on top of it. Each host action sends one message and then lets waitFor() collect the
 * matching answer; reply data that arrives in between gathers in m_in until readReply() takes it.
 * The calls build on each other: connectTo() first, then attach() and enumerate(), then control
 * and bulk transfers. runLine() maps script words to these calls and sends a line with no known
 * word to the printer as a command. Transfer failures travel as negative errno values.
 */
#include "UsbHost.h"

#include "GadgetSim.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <linux/usb/ch9.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const int kTransferTimeoutMs = 30000;   // generous: a loaded machine is slow, a dead port still ends
// Largest payload of one bulk-out message; the printer's side answers each message before the next
// one is sent.
const int kChunk = 4096;

// Turns backslash escapes into raw bytes for the "raw" script word: \x1bA\n becomes 1B 41 0A.
// Everything else passes through as UTF-8.
QByteArray unescape(const QString &text)
{
    const QByteArray in = text.toUtf8();
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        // A lone backslash at the end of the text has nothing to escape and is kept.
        if (in[i] != '\\' || i + 1 >= in.size()) {
            out += in[i];
            continue;
        }
        const char c = in[++i];
        switch (c) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case '0': out += '\0'; break;
        case 't': out += '\t'; break;
        case 'x':
            // i stands on the x here, so the digits are at i + 1 and i + 2. Without two valid hex
            // digits the inner break is not reached and the \x goes out as typed, followed by the
            // remaining characters.
            if (i + 2 < in.size()) {
                bool ok = false;
                const int v = in.mid(i + 1, 2).toInt(&ok, 16);
                if (ok) {
                    out += char(v);
                    i += 2;
                    break;
                }
            }
            out += "\\x";
            break;
        // An unknown escape loses only its backslash, which is also how a doubled backslash yields
        // a single one.
        default: out += c; break;
        }
    }
    return out;
}

QByteArray hex(const QByteArray &b)
{
    return b.toHex(' ');
}

}  // namespace

UsbHost::UsbHost() = default;

UsbHost::~UsbHost()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Retries every 50 ms until timeoutMs has passed, so the host may be started before the printer.
// At least one attempt is made even with a timeout of 0.
bool UsbHost::connectTo(const QString &socketPath, int timeoutMs, QString *error)
{
    const QByteArray native = QFile::encodeName(socketPath);
    struct sockaddr_un addr;
    memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // Equal length is refused too, because the path needs room for its terminating zero, which the
    // memset above supplies.
    if (size_t(native.size()) >= sizeof addr.sun_path) {
        *error = QStringLiteral("socket path too long: %1").arg(socketPath);
        return false;
    }
    memcpy(addr.sun_path, native.constData(), size_t(native.size()));
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // SOCK_SEQPACKET keeps message boundaries, so one send is one frame and no length field is
        // needed. Each attempt gets a fresh socket.
        m_fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0)
            return true;
        // Saved first, since close() may overwrite errno before the error text is built.
        const int e = errno;
        if (m_fd >= 0)
            ::close(m_fd);
        // Marks the descriptor as closed so the destructor does not close it a second time.
        m_fd = -1;
        if (clock.elapsed() >= timeoutMs) {
            *error = QStringLiteral("no simulated printer at %1: %2").arg(socketPath, QString::fromLocal8Bit(strerror(e)));
            return false;
        }
        QThread::msleep(50);
    }
}

bool UsbHost::pollIn(int timeoutMs)
{
    struct pollfd p = {m_fd, POLLIN, 0};
    // A negative timeout would make poll() wait for ever, so it becomes 0. A hang-up also counts
    // as ready; the recv() in waitFor() then reports it as -ENODEV.
    return ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs) > 0;
}

// Waits for a frame of kind op; reply-endpoint data arriving meanwhile is kept.
int UsbHost::waitFor(char op, int timeoutMs, QByteArray *data, int *address)
{
    QElapsedTimer clock;
    clock.start();
    // A packet longer than the buffer would lose its tail, because this socket type discards what
    // does not fit.
    QByteArray buf(65536 + 16, Qt::Uninitialized);
    for (;;) {
        // Recomputed on every pass, so frames that are skipped cannot stretch the wait beyond
        // timeoutMs.
        const int left = timeoutMs - int(clock.elapsed());
        if (left <= 0 || !pollIn(left))
            return -ETIMEDOUT;
        const ssize_t n = ::recv(m_fd, buf.data(), size_t(buf.size()), 0);
        if (n <= 0)
            return -ENODEV;
        // A frame has an 8-byte head: the kind in byte 0, the endpoint address in byte 1 and a
        // 32-bit status in host byte order from byte 4. The payload follows; anything shorter than
        // the head is ignored.
        if (n < 8)
            continue;
        qint32 status;
        memcpy(&status, buf.constData() + 4, 4);
        const QByteArray payload = buf.mid(8, int(n) - 8);
        // Checked before the kind is compared, so reply data is stored whatever the caller is
        // waiting for. Without this, an answer sent during a bulk-out transfer would be lost.
        if (buf[0] == GadgetSim::BulkIn) {
            m_in += payload;
            if (op != GadgetSim::BulkIn)
                continue;
        }
        if (buf[0] == GadgetSim::ReplyDetach && op != GadgetSim::ReplyDetach)
            return -ENODEV;     // the printer went away
        if (buf[0] != op)
            continue;
        if (data)
            *data = payload;
        if (address)
            *address = quint8(buf[1]);
        return status;
    }
}

// Asks again every 50 ms while the printer refuses. timeoutMs is checked only after a failed try,
// and one try can itself wait up to kTransferTimeoutMs, so the call may take longer than
// timeoutMs.
bool UsbHost::attach(int speed, int timeoutMs, QString *error)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const char msg[2] = {GadgetSim::HostAttach, char(speed)};
        if (::send(m_fd, msg, 2, MSG_NOSIGNAL) < 0) {
            *error = QStringLiteral("attach: %1").arg(QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
        const int status = waitFor(GadgetSim::ReplyAttach, kTransferTimeoutMs, nullptr);
        if (status == 0) {
            m_speed = speed;
            return true;
        }
        // The printer may not have opened its USB port yet.
        if (clock.elapsed() >= timeoutMs) {
            *error = QStringLiteral("the printer does not serve its USB device port (%1)")
                         .arg(QString::fromLocal8Bit(strerror(-status)));
            return false;
        }
        QThread::msleep(50);
    }
}

bool UsbHost::detach()
{
    const char msg = GadgetSim::HostDetach;
    if (::send(m_fd, &msg, 1, MSG_NOSIGNAL) < 0)
        return false;
    return waitFor(GadgetSim::ReplyDetach, kTransferTimeoutMs, nullptr) == 0;
}

// Sends one setup packet and returns the status of the answer, with the received bytes in data.
// The message has no room for host-to-device data, so only requests without an outgoing data stage
// fit. A stalled request shows up as -EPIPE.
int UsbHost::control(int type, int request, int value, int index, int length, QByteArray *data)
{
    QByteArray msg(1 + 8, '\0');
    msg[0] = GadgetSim::HostSetup;
    msg[1] = char(type);
    msg[2] = char(request);
    msg[3] = char(value & 0xFF);
    // The 16-bit fields go low byte first, as USB lays them out. Reading the 18-byte device
    // descriptor is 80 06 00 01 00 00 12 00.
    msg[4] = char(value >> 8);
    msg[5] = char(index & 0xFF);
    msg[6] = char(index >> 8);
    msg[7] = char(length & 0xFF);
    msg[8] = char(length >> 8);
    if (::send(m_fd, msg.constData(), size_t(msg.size()), MSG_NOSIGNAL) < 0)
        return -errno;
    return waitFor(GadgetSim::ReplyControl, kTransferTimeoutMs, data);
}

// Returns the number of bytes sent, or a negative errno value from the first chunk that fails.
// 10000 bytes go out as 4096, 4096 and 1808.
qint64 UsbHost::bulkOut(int address, const QByteArray &data)
{
    qint64 sent = 0;
    // The test comes last so that empty data still produces one empty message.
    do {
        const QByteArray chunk = data.mid(int(sent), kChunk);
        QByteArray msg(2, '\0');
        msg[0] = GadgetSim::HostBulkOut;
        msg[1] = char(address);
        msg += chunk;
        if (::send(m_fd, msg.constData(), size_t(msg.size()), MSG_NOSIGNAL) < 0)
            return -errno;
        const int status = waitFor(GadgetSim::ReplyBulkOut, kTransferTimeoutMs, nullptr);
        if (status < 0)
            return status;
        sent += chunk.size();
    } while (sent < data.size());
    return sent;
}

// Collects printer output until it ends with an "ok" line, nothing arrives for quietMs, the
// printer goes away, or the overall limit of kTransferTimeoutMs is reached. On the last three the
// caller gets whatever had arrived, possibly nothing.
QByteArray UsbHost::readReply(int quietMs)
{
    QElapsedTimer total;
    total.start();
    // Data kept by earlier waits counts as well, so a reply that is already complete returns
    // without waiting.
    while (!m_in.endsWith("ok\r\n") && total.elapsed() < kTransferTimeoutMs) {
        const int before = m_in.size();
        const int status = waitFor(GadgetSim::BulkIn, quietMs, nullptr);
        if (status == -ETIMEDOUT && m_in.size() == before)
            break;
        if (status == -ENODEV)
            break;
    }
    const QByteArray reply = m_in;
    m_in.clear();
    return reply;
}

// Walks through the requests a host makes after attaching and stops at the first required one that
// fails. d is reused, so each value must be taken from it before the next request.
bool UsbHost::enumerate(QString *error)
{
    QByteArray d;
    if (control(USB_DIR_IN, USB_REQ_GET_DESCRIPTOR, USB_DT_DEVICE << 8, 0, 64, &d) < 0 || d.size() < 8) {
        *error = QStringLiteral("device descriptor not read");
        return false;
    }
    if (control(USB_DIR_IN, USB_REQ_GET_DESCRIPTOR, USB_DT_DEVICE << 8, 0, 18, &d) < 0 || d.size() != 18) {
        *error = QStringLiteral("device descriptor not read");
        return false;
    }
    if (control(USB_DIR_IN, USB_REQ_GET_DESCRIPTOR, USB_DT_CONFIG << 8, 0, 9, &d) < 0 || d.size() != 9) {
        *error = QStringLiteral("configuration descriptor not read");
        return false;
    }
    // Bytes 2 and 3 of the configuration descriptor hold the length of the whole set, low byte
    // first: 20 00 means 32 bytes. The next request asks for that much to include the interfaces
    // and endpoints.
    const int total = quint8(d[2]) | (quint8(d[3]) << 8);
    if (control(USB_DIR_IN, USB_REQ_GET_DESCRIPTOR, USB_DT_CONFIG << 8, 0, total, &d) < 0) {
        *error = QStringLiteral("configuration set not read");
        return false;
    }
    if (control(USB_DIR_IN, USB_REQ_GET_DESCRIPTOR, USB_DT_STRING << 8, 0, 255, &d) < 0 || d.size() < 4) {
        *error = QStringLiteral("language list not read");
        return false;
    }
    // String 0 lists language codes from byte 2 on; the first one is used, so 09 04 gives 0x0409.
    const int language = quint8(d[2]) | (quint8(d[3]) << 8);
    // The results are ignored on purpose: a missing string does not fail the enumeration.
    for (int id = 1; id <= 3; ++id)
        control(USB_DIR_IN, USB_REQ_GET_DESCRIPTOR, (USB_DT_STRING << 8) | id, language, 255, &d);
    if (control(USB_DIR_OUT, USB_REQ_SET_CONFIGURATION, 1, 0, 0, &d) < 0) {
        *error = QStringLiteral("SET_CONFIGURATION refused");
        return false;
    }
    return true;
}

// Runs one script line and returns false when it could not be carried out. Blank lines and lines
// starting with # count as done.
bool UsbHost::runLine(const QString &rawLine, QIODevice *out)
{
    const QString line = rawLine;
    const QString trimmed = line.trimmed();
    const QString word = trimmed.section(QLatin1Char(' '), 0, 0);
    const QString rest = trimmed.section(QLatin1Char(' '), 1);
    // A file is flushed after each piece so that its reader sees output while a long script is
    // still running.
    auto print = [out](const QByteArray &b) {
        out->write(b);
        if (auto *f = qobject_cast<QFile *>(out))
            f->flush();
    };

    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return true;
    if (word == QLatin1String("sleep")) {
        QThread::msleep(rest.toULong());
        return true;
    }
    if (word == QLatin1String("attach")) {
        QString error;
        // Any argument other than "full", including none, selects high speed.
        const int speed = rest == QLatin1String("full") ? USB_SPEED_FULL : USB_SPEED_HIGH;
        if (!attach(speed, kTransferTimeoutMs, &error) || !enumerate(&error)) {
            print("error: " + error.toUtf8() + "\n");
            return false;
        }
        return true;
    }
    if (word == QLatin1String("detach"))
        return detach();
    if (word == QLatin1String("control")) {
        const QStringList f = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // All five fields are read as hex, with or without 0x: "80 06 0100 0 12" asks for 18
        // bytes, not 12.
        if (f.size() != 5) {
            print("error: control RT REQ VALUE INDEX LENGTH\n");
            return false;
        }
        int v[5];
        for (int i = 0; i < 5; ++i)
            v[i] = f[i].toInt(nullptr, 16);
        QByteArray data;
        const int status = control(v[0], v[1], v[2], v[3], v[4], &data);
        if (status == -EPIPE)
            print("STALL\n");
        else if (status < 0)
            print("error: " + QByteArray(strerror(-status)) + "\n");
        else
            print(hex(data) + "\n");
        // A stall is a valid answer from a device, so the line still counts as carried out.
        return status >= 0 || status == -EPIPE;
    }
    if (word == QLatin1String("descriptors")) {
        QByteArray d;
        control(USB_DIR_IN, USB_REQ_GET_DESCRIPTOR, USB_DT_DEVICE << 8, 0, 255, &d);
        print("device: " + hex(d) + "\n");
        control(USB_DIR_IN, USB_REQ_GET_DESCRIPTOR, USB_DT_CONFIG << 8, 0, 255, &d);
        print("configuration: " + hex(d) + "\n");
        for (int id = 0; id <= 5; ++id) {
            const int status = control(USB_DIR_IN, USB_REQ_GET_DESCRIPTOR, (USB_DT_STRING << 8) | id,
                                       id ? 0x0409 : 0, 255, &d);
            if (status < 0) {
                print("string " + QByteArray::number(id) + ": STALL\n");
                continue;
            }
            QString text;
            // Skips the two head bytes and joins byte pairs, low byte first, into UTF-16 units: 51
            // 00 is Q. String 0 holds language codes and is shown in hex only.
            for (int i = 2; id && i + 1 < d.size(); i += 2)
                text += QChar(ushort(quint8(d[i]) | (quint8(d[i + 1]) << 8)));
            print("string " + QByteArray::number(id) + ": " + hex(d)
                  + (id ? " \"" + text.toUtf8() + "\"" : QByteArray()) + "\n");
        }
        return true;
    }
    if (word == QLatin1String("stream")) {
        // As a host that does not wait for the printer's answer to M28.
        const QString path = rest.section(QLatin1Char(' '), 0, 0);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            print("error: cannot read " + path.toUtf8() + "\n");
            return false;
        }
        const QByteArray bytes = f.readAll();
        QString name = rest.section(QLatin1Char(' '), 1);
        if (name.isEmpty())
            name = QFileInfo(path).fileName();
        // Commands go to endpoint 1 and file data to endpoint 3. The answer to M28 is not read
        // here; waitFor() keeps it during the data transfer and the first readReply() below prints
        // it.
        if (bulkOut(0x01, "~M28 " + QByteArray::number(bytes.size()) + " 0:/user/" + name.toUtf8() + "\r\n") < 0)
            return false;
        const qint64 sent = bulkOut(0x03, bytes);
        if (sent < 0) {
            print("error: data: " + QByteArray(strerror(int(-sent))) + "\n");
            return false;
        }
        print(readReply(m_quietMs));
        if (bulkOut(0x01, "~M29\r\n") < 0)
            return false;
        print(readReply(m_quietMs));
        return true;
    }
    if (word == QLatin1String("data") || word == QLatin1String("upload")) {
        const QString path = rest.section(QLatin1Char(' '), 0, 0);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            print("error: cannot read " + path.toUtf8() + "\n");
            return false;
        }
        const QByteArray bytes = f.readAll();
        if (word == QLatin1String("upload")) {
            QString name = rest.section(QLatin1Char(' '), 1);
            if (name.isEmpty())
                name = QFileInfo(path).fileName();
            if (bulkOut(0x01, "~M28 " + QByteArray::number(bytes.size()) + " 0:/user/" + name.toUtf8() + "\r\n") < 0)
                return false;
            const QByteArray answer = readReply(m_quietMs);
            print(answer);
            // Without this text the printer has not opened the file, so no data is sent. The line
            // still succeeds, as the refusal has been printed.
            if (!answer.contains("Writing to file: "))
                return true;
        }
        // "data" sends just these bytes, with no M28 or M29 around them.
        const qint64 sent = bulkOut(0x03, bytes);
        if (sent < 0) {
            print("error: data: " + QByteArray(strerror(int(-sent))) + "\n");
            return false;
        }
        if (word == QLatin1String("upload")) {
            if (bulkOut(0x01, "~M29\r\n") < 0)
                return false;
            print(readReply(m_quietMs));
        }
        return true;
    }
    QByteArray bytes;
    if (word == QLatin1String("read")) {
        // Only listens: for answers an earlier host did not stay for.
        print(readReply(m_quietMs));
        return true;
    }
    // Cut from the untrimmed line, past the word and one space, so trailing spaces survive, and no
    // line end is added. Any other line goes out as typed with CR LF appended.
    if (word == QLatin1String("raw"))
        bytes = unescape(line.mid(line.indexOf(QLatin1String("raw")) + 4));
    else
        bytes = line.toUtf8() + "\r\n";
    const qint64 status = bulkOut(0x01, bytes);
    if (status < 0) {
        print("error: the printer took no command (" + QByteArray(strerror(int(-status))) + ")\n");
        return false;
    }
    print(readReply(m_quietMs));
    return true;
}
