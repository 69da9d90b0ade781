// The program on a fresh simulated printer for the browser tests: a device
// root laid out by qv61-sim, the simulated hardware served beside it when a
// test needs a controller, and the console's port once it listens.
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";

export const SIM = process.env.QV61_SIM;
export const TOLVAN = process.env.QV61_TOLVAN;
export const DEFAULT_PASSWORD = process.env.QV61_DEFAULT_WEB_PASSWORD;
export const BROWSER = process.env.QV61_CHROMIUM || "/usr/bin/chromium";
export const LONG = 120000;   // generous: the suite runs beside a second copy of itself

// Waits for a condition by looking again every 100 ms, up to a bound.
export async function until(what, check, bound = LONG) {
  const end = Date.now() + bound;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

export function lay(file, bytes) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, bytes);
}

export function sim(args) {
  const r = spawnSync(SIM, args, { encoding: "utf8" });
  assert.equal(r.status, 0, `qv61-sim ${args.join(" ")}: ${r.stderr}`);
  return r.stdout;
}

function child(program, args, options) {
  const p = spawn(program, args, { ...options, stdio: ["ignore", "ignore", "pipe"] });
  let errors = "";
  p.stderr.on("data", (d) => { errors = (errors + d).slice(-20000); });
  return { process: p, log: () => errors };
}

async function stop(p) {
  if (p.exitCode !== null || p.signalCode !== null) return;
  const ended = new Promise((r) => p.once("exit", r));
  p.kill("SIGTERM");
  const bound = setTimeout(() => p.kill("SIGKILL"), 30000);
  await ended;
  clearTimeout(bound);
}

// settings go to `qv61-sim init --set`; prepare(root) lays files before the
// program starts; withController serves the simulated hardware.
export async function startPrinter({ settings = {}, prepare = null, withController = false, timeScale = "1" } = {}) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "qv61-webbridge-"));
  sim(["init", root, ...Object.entries(settings).flatMap(([k, v]) => ["--set", `${k}=${v}`])]);
  fs.writeFileSync(path.join(root, "sim", "webconsole-port"), "0\n");
  const env = { ...process.env, QV61_ROOT: root, QV61_TIME_SCALE: timeScale, QT_QPA_PLATFORM: "offscreen" };
  const printer = { root, helpers: [], env };
  if (prepare) await prepare(root, printer);
  if (withController) {
    const hw = child(SIM, ["run", root, "--time-scale", timeScale], { env });
    printer.helpers.push(hw);
    await until("the simulated controller", () => {
      if (hw.process.exitCode !== null) throw new Error(`qv61-sim run ended: ${hw.log()}`);
      return fs.existsSync(path.join(root, "sim", "run.pid"));
    });
  }
  const program = child(TOLVAN, [], { cwd: path.join(root, "tmp/mnt/dev/mmcblk0p3"), env });
  printer.program = program.process;
  printer.log = program.log;
  return printer;
}

export async function stopPrinter(printer) {
  if (printer.program) await stop(printer.program);
  // The program's last words, for a run by hand that needs them.
  if (process.env.QV61_PRINTER_LOG) {
    fs.appendFileSync(process.env.QV61_PRINTER_LOG, printer.log());
    const own = path.join(printer.root, "tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log");
    if (fs.existsSync(own)) fs.appendFileSync(process.env.QV61_PRINTER_LOG, fs.readFileSync(own));
  }
  for (const h of printer.helpers) await stop(h.process);
  fs.rmSync(printer.root, { recursive: true, force: true });
}

// A peer run beside the printer until the printer stops.
export function startHelper(printer, args) {
  const h = child(SIM, args, { env: printer.env });
  printer.helpers.push(h);
  return h;
}

export async function consoleBase(printer) {
  const boundFile = path.join(printer.root, "sim", "webconsole-port.bound");
  const port = await until("the console's port", () => {
    if (printer.program.exitCode !== null) throw new Error(`program ended: ${printer.log()}`);
    const text = fs.existsSync(boundFile) ? fs.readFileSync(boundFile, "utf8").trim() : "";
    return /^\d+$/.test(text) ? text : null;
  });
  return `https://127.0.0.1:${port}`;
}

export async function launchBrowser() {
  if (!fs.existsSync(BROWSER)) return { failed: new Error(`${BROWSER} missing`) };
  try {
    // As root chromium refuses its sandbox.
    const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
    return await chromium.launch({ executablePath: BROWSER, args, headless: true, timeout: LONG });
  } catch (e) {
    return { failed: e };
  }
}

export async function signIn(browser, base, password = DEFAULT_PASSWORD) {
  const context = await browser.newContext({ ignoreHTTPSErrors: true, viewport: { width: 1100, height: 760 } });
  context.setDefaultTimeout(LONG);
  context.setDefaultNavigationTimeout(LONG);
  const page = await context.newPage();
  page.on("dialog", (d) => d.accept());
  await page.goto(`${base}/login.html`);
  await page.fill("#userId", "admin");
  await page.fill("#password", password);
  await page.click("#loginButton");
  await page.waitForURL(`${base}/Home.html`);
  await page.locator("body[data-loaded='1']").waitFor();
  return { context, page };
}

// The programs the printer started, as the device root's stand-ins recorded them.
export function recorded(root) {
  const lines = [];
  for (const name of ["runner.log", "commands.log"]) {
    const file = path.join(root, "sim", name);
    if (fs.existsSync(file)) lines.push(...fs.readFileSync(file, "utf8").split("\n").filter(Boolean));
  }
  return lines;
}

export function md5(file) {
  return crypto.createHash("md5").update(fs.readFileSync(file)).digest("hex");
}
