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
import { commandLine, ensureCertificate, followControl, jsonLog, serveOnLoopback } from '../common/loopback-peer.mjs';

const peer = commandLine('usage: polar-cloud.mjs --root DIR [--port N] [--cert PEM --key PEM]');
const { opt, root, simDir } = peer;
const logFile = path.join(simDir, 'polar.log');
const controlFile = path.join(simDir, 'polar.control');
let serial = opt('serial', 'SN1');
const ping = {
  interval: Number(opt('ping-interval', 25000)),
  timeout: Number(opt('ping-timeout', 20000)),
};

const log = jsonLog(logFile);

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

const { cert, key } = ensureCertificate(peer, 'polar-ca', 'QV61 Polar Test CA');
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

followControl(controlFile, control, 30);

serveOnLoopback(server, peer, 'polar', (port) => log({ dir: 'conn', event: 'listening', port }));
