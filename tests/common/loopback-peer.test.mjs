// The hosts file that every loopback peer of a root writes: peers starting
// at the same moment must neither fail nor drop each other's address.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const modulePath = fileURLToPath(new URL('./loopback-peer.mjs', import.meta.url));

// One peer in its own process, writing its line again and again.
function writer(simDir, name, times) {
  const script = `
    const { writeHosts } = await import(${JSON.stringify(modulePath)});
    for (let i = 0; i < ${times}; ++i) writeHosts(${JSON.stringify(simDir)}, ${JSON.stringify(name)}, 1000 + i);
  `;
  return new Promise((resolve) => {
    const child = spawn(process.execPath, ['--input-type=module', '-e', script], { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    child.stderr.on('data', (d) => { err += d; });
    child.on('exit', (code) => resolve({ name, code, err }));
  });
}

test('peers writing the hosts file at once keep every line', async () => {
  const simDir = fs.mkdtempSync(path.join(os.tmpdir(), 'qv61-hosts-'));
  try {
    const names = ['api', 'polar', 'p3', 'p4', 'p5', 'p6', 'p7', 'p8'];
    const results = await Promise.all(names.map((n) => writer(simDir, n, 40)));
    for (const r of results) assert.equal(r.code, 0, `${r.name} failed: ${r.err}`);
    const lines = fs.readFileSync(path.join(simDir, 'cloud-hosts'), 'utf8').trim().split('\n').sort();
    assert.deepEqual(lines, names.map((n) => `${n}=127.0.0.1:1039`).sort());
    assert.deepEqual(fs.readdirSync(simDir), ['cloud-hosts']);
  } finally {
    fs.rmSync(simDir, { recursive: true, force: true });
  }
});
