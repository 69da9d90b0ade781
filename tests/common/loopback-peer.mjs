// What the loopback cloud peers of the tests share: their command line, the
// certificate the printer trusts, the JSON-lines log, the control file read
// as it grows, and the hosts file through which the printer finds them.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';

// The "--name value" options of the command line; the root is required.
export function commandLine(usage) {
  const args = process.argv.slice(2);
  const opt = (name, dflt) => {
    const i = args.indexOf('--' + name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : dflt;
  };
  const root = opt('root');
  if (!root) {
    console.error(usage);
    process.exit(2);
  }
  const simDir = path.join(root, 'sim');
  fs.mkdirSync(simDir, { recursive: true });
  return { opt, root, simDir };
}

// The server's certificate and key: the given files, or one issued by the
// root's own test CA in simDir/caDirName (made when absent and added to the
// root's trust bundle so the printer accepts it).
export function ensureCertificate({ opt, root, simDir }, caDirName, caName) {
  let cert = opt('cert');
  let key = opt('key');
  if (cert && key) return { cert: fs.readFileSync(cert), key: fs.readFileSync(key) };
  const caDir = path.join(simDir, caDirName);
  fs.mkdirSync(caDir, { recursive: true });
  const ca = path.join(caDir, 'ca.pem');
  const caKey = path.join(caDir, 'ca.key');
  const ossl = (a) => execFileSync('openssl', a, { stdio: ['ignore', 'ignore', 'pipe'] });
  if (!fs.existsSync(ca)) {
    ossl(['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', caKey, '-out', ca,
      '-days', '30', '-subj', `/CN=${caName}`]);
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

// A logger that appends one JSON line, stamped with the time, per entry.
export function jsonLog(file) {
  return (entry) => fs.appendFileSync(file, JSON.stringify({ t: Date.now(), ...entry }) + '\n');
}

// Calls onLine for each line appended to the file from now on: it is read
// from where the last read stopped, a partial line waits for its end, and
// lines written before the start are old.
export function followControl(file, onLine, intervalMs) {
  let offset = 0;
  let pending = '';
  try {
    offset = fs.statSync(file).size;
  } catch (e) {
    offset = 0;
  }
  const read = () => {
    let fd;
    try {
      fd = fs.openSync(file, 'r');
    } catch (e) {
      return;
    }
    try {
      const size = fs.fstatSync(fd).size;
      if (size < offset) offset = 0;
      if (size === offset) return;
      const buf = Buffer.alloc(size - offset);
      fs.readSync(fd, buf, 0, buf.length, offset);
      offset = size;
      pending += buf.toString('utf8');
      let nl;
      while ((nl = pending.indexOf('\n')) >= 0) {
        const line = pending.slice(0, nl).trim();
        pending = pending.slice(nl + 1);
        if (line) onLine(line);
      }
    } finally {
      fs.closeSync(fd);
    }
  };
  return setInterval(read, intervalMs);
}

let hostsWrites = 0;

// Runs fn while holding simDir/cloud-hosts.lock, so two peers never read the
// file at once and drop each other's line. A write takes milliseconds: a
// lock older than the bounded wait was left by a peer killed inside, and is
// taken over.
function withHostsLock(file, fn) {
  const lock = `${file}.lock`;
  const nap = new Int32Array(new SharedArrayBuffer(4));
  let deadline = Date.now() + 5000;
  let held = false;
  while (!held) {
    try {
      fs.mkdirSync(lock);
      held = true;
    } catch (e) {
      if (e.code !== 'EEXIST') break;
      if (Date.now() > deadline) {
        fs.rmSync(lock, { recursive: true, force: true });
        deadline = Date.now() + 5000;
      } else {
        Atomics.wait(nap, 0, 0, 5);
      }
    }
  }
  try {
    fn();
  } finally {
    if (held) fs.rmSync(lock, { recursive: true, force: true });
  }
}

// Sets "name=127.0.0.1:PORT" in simDir/cloud-hosts. Other peers of the same
// root write the file too, maybe at the same moment: each keeps the others'
// lines, writes under a temporary name no other write uses, and replaces the
// file in one rename.
export function writeHosts(simDir, name, port) {
  const file = path.join(simDir, 'cloud-hosts');
  withHostsLock(file, () => {
    let lines = [];
    try {
      lines = fs.readFileSync(file, 'utf8').split('\n').filter((l) => l && !l.startsWith(`${name}=`));
    } catch (e) { /* first peer */ }
    lines.push(`${name}=127.0.0.1:${port}`);
    const temp = `${file}.${name}.${process.pid}.${++hostsWrites}.tmp`;
    fs.writeFileSync(temp, lines.join('\n') + '\n');
    fs.renameSync(temp, file);
  });
}

// Listens on 127.0.0.1 (the --port option, else any free port), enters the
// address into the hosts file under hostsName, tells onListening, and prints
// "listening PORT" for whoever started the peer. A signal ends it cleanly.
export function serveOnLoopback(server, { opt, simDir }, hostsName, onListening) {
  server.listen(Number(opt('port', 0)), '127.0.0.1', () => {
    const port = server.address().port;
    writeHosts(simDir, hostsName, port);
    onListening(port);
    process.stdout.write(`listening ${port}\n`);
  });
  for (const sig of ['SIGTERM', 'SIGINT']) process.on(sig, () => process.exit(0));
}
