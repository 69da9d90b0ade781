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
//   {"forms":true}                       answer getUrl with upload forms (also --forms)
//   {"form":{...}}                       merged into the next form handed out
//                                        (its "fields" into the form's fields)
//   {"upload":"stall"|"error"|null}      the form receiver holds every POST
//                                        without answer, answers 403, or 204
//   {"stallAfterOpen":ms}               the next connection's open packet is
//                                        followed by a stall of the whole peer
//                                        (a peer on a loaded machine): the
//                                        client's namespace request waits unread
//   {"files":"error"|"drop"|"stall"|"norange"|null}
//                                        the file host answers 500 with an HTML
//                                        page, drops mid-body, never answers,
//                                        ignores Range, or serves normally
// Unscripted answers: register -> SUCCESS with --serial; hello -> SUCCESS
// when the signature verifies against the key registered for that serial
// (or DIR/opt/sslKey/key.pub), else FAILED; getUrl -> nothing unless forms
// are on.
//
// The same port serves plain HTTPS besides socket.io:
//   GET /files/NAME   the file DIR/sim/polar-files/NAME (honours "Range:
//                     bytes=N-"); logged as {"dir":"file",...}
//   POST /upload/...  a presigned-form receiver: each multipart part is logged
//                     in order as {"dir":"upload","parts":[...]} (texts as
//                     they came, files by name, type, size and SHA-256), file
//                     parts are stored as DIR/sim/polar-uploads/N-NAME, and
//                     the answer is 204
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

const uploadDir = path.join(simDir, 'polar-uploads');
const filesDir = path.join(simDir, 'polar-files');
let uploadMode = null;
let filesMode = null;
let uploadCount = 0;
const held = [];

function parseMultipart(body, contentType) {
  const m = /boundary=(?:"([^"]+)"|([^;\s]+))/i.exec(contentType || '');
  if (!m) return null;
  const delim = Buffer.from('--' + (m[1] || m[2]));
  const parts = [];
  let at = body.indexOf(delim);
  while (at >= 0) {
    let start = at + delim.length;
    if (body.slice(start, start + 2).toString() === '--') break;
    start += 2; // CRLF after the boundary
    const next = body.indexOf(delim, start);
    if (next < 0) return null;
    const chunk = body.slice(start, next - 2); // CRLF before the next boundary
    const headEnd = chunk.indexOf('\r\n\r\n');
    if (headEnd < 0) return null;
    const head = chunk.slice(0, headEnd).toString('utf8');
    const data = chunk.slice(headEnd + 4);
    const disp = /content-disposition:([^\r\n]*)/i.exec(head)?.[1] ?? '';
    const name = /\bname="([^"]*)"/.exec(disp)?.[1] ?? null;
    const filename = /\bfilename="([^"]*)"/.exec(disp)?.[1];
    const type = /content-type:\s*([^\r\n]*)/i.exec(head)?.[1];
    parts.push({ name, filename, type, data });
    at = next;
  }
  return parts;
}

function receiveUpload(req, res) {
  const chunks = [];
  let size = 0;
  req.on('data', (c) => {
    size += c.length;
    if (size <= 64 * 1024 * 1024) chunks.push(c);
  });
  req.on('end', () => {
    const n = ++uploadCount;
    const entry = { dir: 'upload', event: 'post', n, path: req.url, size };
    const parts = size <= 64 * 1024 * 1024 ? parseMultipart(Buffer.concat(chunks), req.headers['content-type']) : null;
    if (!parts) {
      entry.error = 'not a multipart form';
    } else {
      fs.mkdirSync(uploadDir, { recursive: true });
      entry.parts = parts.map((p) => {
        const out = { name: p.name };
        if (p.filename === undefined) {
          out.text = p.data.toString('utf8');
        } else {
          out.filename = p.filename;
          out.type = p.type ?? null;
          out.size = p.data.length;
          out.sha256 = crypto.createHash('sha256').update(p.data).digest('hex');
          out.stored = `${n}-${String(p.name).replace(/[^A-Za-z0-9._-]/g, '_')}`;
          fs.writeFileSync(path.join(uploadDir, out.stored), p.data);
        }
        return out;
      });
    }
    if (uploadMode === 'stall') {
      entry.answer = 'none';
      log(entry);
      held.push(res);
      return;
    }
    const status = uploadMode === 'error' ? 403 : 204;
    entry.answer = status;
    log(entry);
    res.writeHead(status, { 'Content-Type': 'application/xml' });
    res.end(status === 204 ? '' : '<?xml version="1.0"?><Error><Code>AccessDenied</Code></Error>');
  });
}

function serveFile(req, res) {
  const name = decodeURIComponent(req.url.slice('/files/'.length).split('?')[0]);
  const entry = { dir: 'file', event: 'get', path: req.url, range: req.headers.range ?? null, mode: filesMode };
  let body;
  try {
    if (name.includes('/') || name.startsWith('.')) throw new Error('bad name');
    body = fs.readFileSync(path.join(filesDir, name));
  } catch (e) {
    log({ ...entry, status: 404 });
    res.writeHead(404, { 'Content-Type': 'text/html' });
    res.end('<html><body>no such file</body></html>');
    return;
  }
  if (filesMode === 'stall') {
    log({ ...entry, status: 'none' });
    held.push(res);
    return;
  }
  if (filesMode === 'error') {
    log({ ...entry, status: 500 });
    res.writeHead(500, { 'Content-Type': 'text/html' });
    res.end('<html><body><h1>500 Internal Server Error</h1></body></html>');
    return;
  }
  let from = 0;
  const range = /^bytes=(\d+)-$/.exec(req.headers.range ?? '');
  if (range && filesMode !== 'norange') from = Math.min(Number(range[1]), body.length);
  const status = from > 0 ? 206 : 200;
  const headers = { 'Content-Type': 'application/octet-stream', 'Content-Length': body.length - from,
    'Accept-Ranges': 'bytes' };
  if (status === 206) headers['Content-Range'] = `bytes ${from}-${body.length - 1}/${body.length}`;
  log({ ...entry, status, from });
  res.writeHead(status, headers);
  if (filesMode === 'drop') {
    res.write(body.slice(from, from + Math.floor((body.length - from) / 2)));
    setTimeout(() => res.socket?.destroy(), 50);
    return;
  }
  res.end(body.slice(from));
}

function plainRequest(req, res) {
  if (req.method === 'POST' && req.url.startsWith('/upload/')) return receiveUpload(req, res);
  if (req.method === 'GET' && req.url.startsWith('/files/')) return serveFile(req, res);
  res.writeHead(404, { 'Content-Type': 'text/html' });
  res.end('<html><body>not here</body></html>');
}

let formsOn = process.argv.slice(2).includes('--forms');
const formOverrides = [];
let formCount = 0;

function formFor(data) {
  const n = ++formCount;
  const type = data && typeof data.type === 'string' ? data.type : '';
  const sn = data && typeof data.serialNumber === 'string' ? data.serialNumber : serial;
  const date = new Date().toISOString().replace(/[-:]/g, '').replace(/\.\d+/, '');
  const form = {
    status: 'SUCCESS', serialNumber: sn, type, expires: 600, maxSize: 10000000,
    ctype: type === 'timelapse' ? 'video/mp4' : 'image/jpeg', method: 'post',
    url: `https://127.0.0.1:${server.address().port}/upload/${type}/${n}`,
    fields: {
      key: `${sn}/${type}/${n}`, acl: 'private', bucket: 'qv61-sim-bucket',
      'X-Amz-Algorithm': 'AWS4-HMAC-SHA256',
      'X-Amz-Credential': `SIMKEY/${date.slice(0, 8)}/us-east-1/s3/aws4_request`,
      'X-Amz-Date': date,
      Policy: Buffer.from(JSON.stringify({ conditions: [{ key: `${sn}/${type}/${n}` }] })).toString('base64'),
      'X-Amz-Signature': crypto.createHash('sha256').update(`form ${n}`).digest('hex'),
    },
  };
  const o = formOverrides.shift();
  if (o && typeof o === 'object') {
    const { fields, ...top } = o;
    Object.assign(form, top);
    if (fields && typeof fields === 'object') Object.assign(form.fields, fields);
  }
  return form;
}

const { cert, key } = ensureCertificate(peer, 'polar-ca', 'QV61 Polar Test CA');
const server = https.createServer({ cert, key }, plainRequest);
const io = new Server(server, { transports: ['websocket'], pingInterval: ping.interval, pingTimeout: ping.timeout });

function send(sock, event, data) {
  log({ conn: sock.data.n, dir: 'out', event, data });
  sock.emit(event, data);
}

let stallAfterOpen = 0;
io.engine.on('connection', (conn) => {
  if (stallAfterOpen <= 0) return;
  const ms = stallAfterOpen;
  stallAfterOpen = 0;
  // Once the open packet has left (its write is done), the peer stops.
  conn.transport.once('drain', () => {
    log({ dir: 'conn', event: 'stall', ms });
    Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, ms);
  });
});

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
    } else if (event === 'getUrl' && formsOn) {
      send(sock, 'getUrlResponse', formFor(data));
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
  } else if ('forms' in cmd) {
    formsOn = !!cmd.forms;
  } else if (cmd.form) {
    formOverrides.push(cmd.form);
  } else if ('upload' in cmd) {
    uploadMode = cmd.upload;
  } else if ('files' in cmd) {
    filesMode = cmd.files;
  } else if (typeof cmd.stallAfterOpen === 'number') {
    stallAfterOpen = cmd.stallAfterOpen;
  } else if (cmd.serial) {
    serial = String(cmd.serial);
  }
}

followControl(controlFile, control, 30);

serveOnLoopback(server, peer, 'polar', (port) => log({ dir: 'conn', event: 'listening', port }));
