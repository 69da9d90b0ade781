// A loopback 3DPrinterOS for the printer's cloud tests, on Node's own https
// module (no packages).
//
//   node printeros.mjs --root DIR [--port N] [--cert PEM --key PEM] [--code ABC123]
//
// DIR is a device root. Without --cert/--key the server's certificate is
// issued by the root's test CA (DIR/sim/printeros-ca, made when absent, and
// added to DIR/etc/ssl/certs/ca-certificates.crt so the printer trusts it).
// On start it writes "api=127.0.0.1:PORT" into DIR/sim/cloud-hosts (other
// lines kept, replaced in one rename) and prints "listening PORT".
//
// The printer's API, JSON in and out, under /apiprinter/v1/tolvan/printer/:
//   register          without "registration_code": a code and a QR picture;
//                     with it: {} until a "claim" line, then the token
//   command           logs the report; answers with the next queued answer, or {}
//   get_queued_jobs   the scripted queue (any JSON value), [] at first
//   start_queued_job  puts that job of the queue into the next command answer
//   camera            logs the SHA-256 of the decoded image and its size
// and job files: GET /files/NAME serves DIR/sim/printeros-files/NAME.
//
// Every request is one JSON line in DIR/sim/printeros.log:
//   {"t":ms,"method":"POST","endpoint":"command","body":{...},"fault":null,"status":200,"answer":{...}}
// (for files "endpoint":"files","file":NAME; for camera "image" is replaced
// by {"sha256":..., "bytes":N}).
//
// DIR/sim/printeros.control is read line by line as it grows; each line is
// one JSON command:
//   {"code":"XYZ789","qrcode":"..."}          the code handed out from now on
//   {"claim":{"auth_token":"T","email":"E"}}  the printer is claimed: polls get the token
//   {"answer":{...}}                          queue an answer for a later command exchange
//   {"queue":[...]}                           what get_queued_jobs returns
//   {"fault":{"endpoint":"command","kind":"500"|"text"|"never"|"endless","times":N}}
//                                             the next N requests there fail that way ("endless":
//                                             a JSON answer that never ends)
//                                             (times -1: until {"fault":{"endpoint":E,"kind":"none"}})
//   {"fileFault":{"name":N,"kind":"500"|"short"|"stall"|"nolength"|"endless"|"trickle"|"gzip"|"huge",
//                 "body":"...","bytes":N}}
//                                             how that file is served from now on: "endless" streams
//                                             for ever without a length, "trickle" sends one byte every
//                                             300 ms, "gzip" sends N bytes (16 MiB) of spaces gzip-compressed with
//                                             Content-Encoding: gzip, "huge" announces a petabyte and
//                                             streams
//   {"release":true}                          close every request held by "never" or "stall"
import https from 'node:https';
import fs from 'node:fs';
import path from 'node:path';
import crypto from 'node:crypto';
import zlib from 'node:zlib';
import { commandLine, ensureCertificate, followControl, jsonLog, serveOnLoopback } from '../common/loopback-peer.mjs';

const peer = commandLine('usage: printeros.mjs --root DIR [--port N] [--cert PEM --key PEM] [--code CODE]');
const { opt, simDir } = peer;
const logFile = path.join(simDir, 'printeros.log');
const controlFile = path.join(simDir, 'printeros.control');
const filesDir = path.join(simDir, 'printeros-files');
fs.mkdirSync(filesDir, { recursive: true });
const apiPrefix = '/apiprinter/v1/tolvan/printer/';
// A 1x1 PNG, as the QR picture of every code.
const qrPicture = 'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNgAAAAAgABSK+kcQAAAABJRU5ErkJggg==';

const state = {
  code: opt('code', 'ABC123'),
  qrcode: qrPicture,
  claim: null,
  answers: [],
  queue: [],
  faults: new Map(),      // endpoint -> {kind, times}
  fileFaults: new Map(),  // file name -> {kind, body}
  held: new Set(),
};

const log = jsonLog(logFile);

// The fault for this endpoint, used up by this request.
function takeFault(endpoint) {
  const f = state.faults.get(endpoint);
  if (!f || f.kind === 'none') return null;
  if (f.times > 0 && --f.times === 0) state.faults.delete(endpoint);
  return f.kind;
}

function hold(req, res) {
  const entry = { req, res };
  state.held.add(entry);
  res.on('close', () => state.held.delete(entry));
}

// Writes chunks for as long as the client reads, until it goes away.
function streamForever(res, chunk) {
  let open = true;
  res.on('close', () => { open = false; });
  const pump = () => {
    while (open && res.write(chunk)) { /* the socket takes more */ }
    if (open) res.once('drain', pump);
  };
  pump();
}

function trickle(res) {
  const timer = setInterval(() => res.write('G'), 300);
  res.on('close', () => clearInterval(timer));
}

function sendJson(res, value, status = 200) {
  const body = Buffer.from(JSON.stringify(value));
  res.writeHead(status, { 'Content-Type': 'application/json', 'Content-Length': body.length });
  res.end(body);
}

// The answer to one API request: [status, JSON value].
function answerApi(endpoint, body) {
  switch (endpoint) {
    case 'register':
      if (body && typeof body === 'object' && 'registration_code' in body) {
        if (state.claim && body.registration_code === state.code) return [200, state.claim];
        return [200, {}];
      }
      return [200, { registration_code: state.code, qrcode: state.qrcode }];
    case 'command':
      return [200, state.answers.length ? state.answers.shift() : {}];
    case 'get_queued_jobs':
      return [200, state.queue];
    case 'start_queued_job': {
      const job = Array.isArray(state.queue)
        ? state.queue.find((j) => j && typeof j === 'object' && j.id === body?.job_id) : undefined;
      if (job) state.answers.push({ payload: job.payload ?? '', job_id: job.id, filename: job.filename ?? '' });
      return [200, { result: Boolean(job) }];
    }
    case 'camera':
      return [200, { result: true }];
    default:
      return [404, { error: 'no such endpoint' }];
  }
}

function serveFile(name, req, res) {
  const file = path.join(filesDir, path.basename(name));
  let data;
  try {
    data = fs.readFileSync(file);
  } catch (e) {
    log({ method: req.method, endpoint: 'files', file: name, status: 404 });
    res.writeHead(404, { 'Content-Type': 'text/plain' });
    return res.end('not found');
  }
  const fault = state.fileFaults.get(name);
  const kind = fault?.kind;
  log({ method: req.method, endpoint: 'files', file: name, fault: kind ?? null });
  if (kind === '500') {
    const body = Buffer.from(fault.body ?? '<html><body>Internal Server Error</body></html>');
    res.writeHead(500, { 'Content-Type': 'text/html', 'Content-Length': body.length });
    return res.end(body);
  }
  if (kind === 'endless') {
    res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Connection': 'close' });
    return streamForever(res, Buffer.alloc(64 * 1024, 0x47));
  }
  if (kind === 'huge') {
    res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': String(2 ** 50) });
    return streamForever(res, Buffer.alloc(64 * 1024, 0x47));
  }
  if (kind === 'trickle') {
    res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Connection': 'close' });
    return trickle(res);
  }
  if (kind === 'gzip') {
    const body = zlib.gzipSync(Buffer.alloc(Number(fault.bytes ?? 16 * 1024 * 1024), 0x20), { level: 9 });
    res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Encoding': 'gzip',
      'Content-Length': body.length });
    return res.end(body);
  }
  if (kind === 'nolength') {
    res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Connection': 'close' });
    return res.end(data);
  }
  res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': data.length });
  if (kind === 'short') {
    // Half of the announced bytes, then the connection is cut.
    res.write(data.subarray(0, Math.floor(data.length / 2)), () => setTimeout(() => req.socket.destroy(), 50));
    return;
  }
  if (kind === 'stall') {
    res.write(data.subarray(0, Math.floor(data.length / 2)));
    hold(req, res);
    return;
  }
  res.end(data);
}

function loggableBody(endpoint, body) {
  if (endpoint === 'camera' && body && typeof body === 'object' && typeof body.image === 'string') {
    const image = Buffer.from(body.image, 'base64');
    return { ...body, image: { sha256: crypto.createHash('sha256').update(image).digest('hex'), bytes: image.length } };
  }
  return body;
}

const { cert, key } = ensureCertificate(peer, 'printeros-ca', 'QV61 3DPrinterOS Test CA');
const server = https.createServer({ cert, key }, (req, res) => {
  const url = new URL(req.url, 'https://127.0.0.1');
  if (req.method === 'GET' && url.pathname.startsWith('/files/')) {
    return serveFile(decodeURIComponent(url.pathname.slice('/files/'.length)), req, res);
  }
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => {
    const text = Buffer.concat(chunks).toString('utf8');
    const endpoint = url.pathname.startsWith(apiPrefix) ? url.pathname.slice(apiPrefix.length) : url.pathname;
    let body;
    try {
      body = JSON.parse(text);
    } catch (e) {
      body = { unparsed: text };
    }
    const fault = takeFault(endpoint);
    const entry = {
      method: req.method, endpoint, body: loggableBody(endpoint, body),
      contentType: req.headers['content-type'] ?? null, connection: req.headers.connection ?? null,
      fault,
    };
    if (fault === '500') {
      log(entry);
      res.writeHead(500, { 'Content-Type': 'text/plain' });
      return res.end('internal error');
    }
    if (fault === 'text') {
      log(entry);
      res.writeHead(200, { 'Content-Type': 'text/plain' });
      return res.end('this is not json');
    }
    if (fault === 'never') {
      log(entry);
      return hold(req, res);
    }
    if (fault === 'endless') {
      log(entry);
      res.writeHead(200, { 'Content-Type': 'application/json', 'Connection': 'close' });
      res.write('{"answer":"');
      return streamForever(res, Buffer.alloc(64 * 1024, 0x61));
    }
    const [status, answer] = answerApi(endpoint, body);
    log({ ...entry, status, answer });
    sendJson(res, answer, status);
  });
});

function control(line) {
  let cmd;
  try {
    cmd = JSON.parse(line);
  } catch (e) {
    log({ control: 'bad line', line });
    return;
  }
  log({ control: cmd });
  if (typeof cmd.code === 'string') {
    state.code = cmd.code;
    if (typeof cmd.qrcode === 'string') state.qrcode = cmd.qrcode;
  }
  if (cmd.claim) state.claim = cmd.claim;
  if (cmd.answer) state.answers.push(cmd.answer);
  if ('queue' in cmd) state.queue = cmd.queue;
  if (cmd.fault && typeof cmd.fault.endpoint === 'string') {
    state.faults.set(cmd.fault.endpoint, { kind: String(cmd.fault.kind), times: Number(cmd.fault.times ?? 1) });
  }
  if (cmd.fileFault && typeof cmd.fileFault.name === 'string') {
    if (cmd.fileFault.kind === 'none') state.fileFaults.delete(cmd.fileFault.name);
    else state.fileFaults.set(cmd.fileFault.name, cmd.fileFault);
  }
  if (cmd.release) {
    for (const h of state.held) h.req.socket.destroy();
    state.held.clear();
  }
}

followControl(controlFile, control, 20);

serveOnLoopback(server, peer, 'api', (port) => log({ listening: port }));
