// A scripted Polar Cloud on loopback, for the printer's cloud tests.
//
//   node polar-cloud.mjs --root DIR [--port N] [--cert PEM --key PEM]
//                        [--serial SN1] [--ping-interval MS] [--ping-timeout MS]
//
// DIR is a device root. Without --cert/--key the server's certificate is
// issued by the root's test CA (DIR/sim/polar-ca, made when absent, and added
// to DIR/etc/ssl/certs/ca-certificates.crt so the printer trusts it).
// On start it writes "polar=127.0.0.1:PORT" into DIR/sim/cloud-hosts and prints
// "listening PORT" on stdout.
//
// Every event in and out is one JSON line in DIR/sim/polar.log:
//   {"t":ms,"conn":n,"dir":"in"|"out"|"conn","event":name,"data":payload,...}
// The PIN of a register is logged only as its SHA-256, never as text.
//
// DIR/sim/polar.control is read line by line as it grows; each line is one
// JSON command:
//   {"send":"print","data":{...}}        send any event to every connection
//   {"raw":"42[\"x\",1]"}                send a raw Engine.IO text packet
//   {"binary":N}                         send a binary WebSocket frame of N bytes
//   {"drop":true}                        cut every connection (no close packet)
//   {"answer":"register","with":{...}}   the next registerResponse (queued)
//   {"answer":"hello","with":{...}}      the next helloResponse (queued)
//   {"withhold":"hello"}                 answer no hello (null: answer again)
//   {"ping":{"interval":ms,"timeout":ms}} ping timing of later connections
// Unscripted answers: register -> SUCCESS with --serial; hello -> SUCCESS
// when the signature verifies against the key registered for that serial
// (or DIR/opt/sslKey/key.pub), else FAILED.
import { Server } from 'socket.io';
import https from 'node:https';
import fs from 'node:fs';
import path from 'node:path';
import crypto from 'node:crypto';
import { execFileSync } from 'node:child_process';

const args = process.argv.slice(2);
function opt(name, dflt) {
  const i = args.indexOf('--' + name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : dflt;
}
const root = opt('root');
if (!root) {
  console.error('usage: polar-cloud.mjs --root DIR [--port N] [--cert PEM --key PEM]');
  process.exit(2);
}
const simDir = path.join(root, 'sim');
fs.mkdirSync(simDir, { recursive: true });
const logFile = path.join(simDir, 'polar.log');
const controlFile = path.join(simDir, 'polar.control');
let serial = opt('serial', 'SN1');
const ping = {
  interval: Number(opt('ping-interval', 25000)),
  timeout: Number(opt('ping-timeout', 20000)),
};

function ensureCertificate() {
  let cert = opt('cert');
  let key = opt('key');
  if (cert && key) return { cert: fs.readFileSync(cert), key: fs.readFileSync(key) };
  const caDir = path.join(simDir, 'polar-ca');
  fs.mkdirSync(caDir, { recursive: true });
  const ca = path.join(caDir, 'ca.pem');
  const caKey = path.join(caDir, 'ca.key');
  const ossl = (a) => execFileSync('openssl', a, { stdio: ['ignore', 'ignore', 'pipe'] });
  if (!fs.existsSync(ca)) {
    ossl(['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', caKey, '-out', ca,
      '-days', '30', '-subj', '/CN=QV61 Polar Test CA']);
    const bundle = path.join(root, 'etc/ssl/certs/ca-certificates.crt');
    fs.mkdirSync(path.dirname(bundle), { recursive: true });
    fs.appendFileSync(bundle, fs.readFileSync(ca));
  }
  cert = path.join(caDir, 'server.pem');
  key = path.join(caDir, 'server.key');
  if (!fs.existsSync(cert)) {
    const csr = path.join(caDir, 'server.csr');
    const ext = path.join(caDir, 'server.ext');
    fs.writeFileSync(ext, 'subjectAltName=IP:127.0.0.1,DNS:localhost\n');
    ossl(['req', '-newkey', 'rsa:2048', '-nodes', '-keyout', key, '-out', csr, '-subj', '/CN=127.0.0.1']);
    ossl(['x509', '-req', '-in', csr, '-CA', ca, '-CAkey', caKey, '-CAcreateserial', '-out', cert,
      '-days', '30', '-extfile', ext]);
  }
  return { cert: fs.readFileSync(cert), key: fs.readFileSync(key) };
}

function log(entry) {
  fs.appendFileSync(logFile, JSON.stringify({ t: Date.now(), ...entry }) + '\n');
}

function loggable(event, data) {
  if (event === 'register' && data && typeof data === 'object' && typeof data.pin === 'string') {
    const copy = { ...data };
    copy.pin = 'sha256:' + crypto.createHash('sha256').update(data.pin).digest('hex');
    return copy;
  }
  return data;
}

const keysBySerial = new Map();
const answers = { register: [], hello: [] };
let withhold = null;
let connCount = 0;

function verify(challenge, signature, publicKey) {
  try {
    const sig = Buffer.from(String(signature).replace(/\s+/g, ''), 'base64');
    return sig.length > 0 && crypto.verify('sha256', Buffer.from(challenge), publicKey, sig);
  } catch (e) {
    return false;
  }
}

const { cert, key } = ensureCertificate();
const server = https.createServer({ cert, key });
const io = new Server(server, { transports: ['websocket'], pingInterval: ping.interval, pingTimeout: ping.timeout });

function send(sock, event, data) {
  log({ conn: sock.data.n, dir: 'out', event, data });
  sock.emit(event, data);
}

io.on('connection', (sock) => {
  const n = ++connCount;
  sock.data.n = n;
  const challenge = crypto.randomBytes(24).toString('base64');
  sock.data.challenge = challenge;
  log({ conn: n, dir: 'conn', event: 'connect' });
  sock.on('disconnect', (reason) => log({ conn: n, dir: 'conn', event: 'disconnect', reason }));
  sock.onAny((event, data) => {
    const entry = { conn: n, dir: 'in', event, data: loggable(event, data) };
    if (event === 'hello' && data && typeof data === 'object') {
      const pub = keysBySerial.get(data.serialNumber) ?? readRootKey();
      entry.signatureOk = pub ? verify(challenge, data.signature, pub) : false;
    }
    log(entry);
    if (event === 'register') {
      if (withhold === 'register') return;
      const scripted = answers.register.shift();
      const reply = scripted ?? { status: 'SUCCESS', serialNumber: serial };
      if (reply.status === 'SUCCESS' && reply.serialNumber && data && typeof data.publicKey === 'string')
        keysBySerial.set(reply.serialNumber, data.publicKey);
      send(sock, 'registerResponse', reply);
    } else if (event === 'hello') {
      if (withhold === 'hello') return;
      const scripted = answers.hello.shift();
      send(sock, 'helloResponse', scripted ?? { status: entry.signatureOk ? 'SUCCESS' : 'FAILED' });
    }
  });
  send(sock, 'welcome', { challenge });
});

function readRootKey() {
  try {
    return fs.readFileSync(path.join(root, 'opt/sslKey/key.pub'), 'utf8');
  } catch (e) {
    return null;
  }
}

function control(line) {
  let cmd;
  try {
    cmd = JSON.parse(line);
  } catch (e) {
    log({ dir: 'control', error: 'bad line', line });
    return;
  }
  log({ dir: 'control', cmd });
  if (cmd.send) {
    for (const s of io.of('/').sockets.values()) send(s, cmd.send, cmd.data);
  } else if (typeof cmd.raw === 'string') {
    for (const s of io.of('/').sockets.values()) s.conn.transport.socket?.send(cmd.raw);
  } else if (typeof cmd.binary === 'number') {
    for (const s of io.of('/').sockets.values()) s.conn.transport.socket?.send(Buffer.alloc(cmd.binary, 0x34));
  } else if (cmd.drop) {
    for (const s of io.of('/').sockets.values()) s.conn.transport.socket?.terminate?.();
  } else if (cmd.answer === 'register' || cmd.answer === 'hello') {
    answers[cmd.answer].push(cmd.with);
  } else if ('withhold' in cmd) {
    withhold = cmd.withhold;
  } else if (cmd.ping) {
    io.engine.opts.pingInterval = Number(cmd.ping.interval ?? io.engine.opts.pingInterval);
    io.engine.opts.pingTimeout = Number(cmd.ping.timeout ?? io.engine.opts.pingTimeout);
  } else if (cmd.serial) {
    serial = String(cmd.serial);
  }
}

// The control file is read from where the last read stopped; a partial
// line waits for its end.
let controlOffset = 0;
let pending = '';
function readControl() {
  let fd;
  try {
    fd = fs.openSync(controlFile, 'r');
  } catch (e) {
    return;
  }
  try {
    const size = fs.fstatSync(fd).size;
    if (size < controlOffset) controlOffset = 0;
    if (size === controlOffset) return;
    const buf = Buffer.alloc(size - controlOffset);
    fs.readSync(fd, buf, 0, buf.length, controlOffset);
    controlOffset = size;
    pending += buf.toString('utf8');
    let nl;
    while ((nl = pending.indexOf('\n')) >= 0) {
      const line = pending.slice(0, nl).trim();
      pending = pending.slice(nl + 1);
      if (line) control(line);
    }
  } finally {
    fs.closeSync(fd);
  }
}
// Lines written before the start are old: only what comes later is obeyed.
try {
  controlOffset = fs.statSync(controlFile).size;
} catch (e) {
  controlOffset = 0;
}
setInterval(readControl, 30);

function writeHosts(port) {
  const file = path.join(simDir, 'cloud-hosts');
  let lines = [];
  try {
    lines = fs.readFileSync(file, 'utf8').split('\n').filter((l) => l && !l.startsWith('polar='));
  } catch (e) { /* first peer */ }
  lines.push(`polar=127.0.0.1:${port}`);
  fs.writeFileSync(file + '.tmp', lines.join('\n') + '\n');
  fs.renameSync(file + '.tmp', file);
}

server.listen(Number(opt('port', 0)), '127.0.0.1', () => {
  const port = server.address().port;
  writeHosts(port);
  log({ dir: 'conn', event: 'listening', port });
  process.stdout.write(`listening ${port}\n`);
});
for (const sig of ['SIGTERM', 'SIGINT']) process.on(sig, () => process.exit(0));
