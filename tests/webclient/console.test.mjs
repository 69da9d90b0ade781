// The web console's client in Debian's chromium, against the program itself
// started on a fresh simulated printer: sign in with the default password,
// be led to the password change, change it, see the home page's status,
// sign out, sign in with the new password. Each page is shot for the gallery.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";

const SIM = process.env.QV61_SIM;
const TOLVAN = process.env.QV61_TOLVAN;
const DEFAULT_PASSWORD = process.env.QV61_DEFAULT_WEB_PASSWORD;
const BROWSER = process.env.QV61_CHROMIUM || "/usr/bin/chromium";
const SHOTS = process.env.QV61_GALLERY_DIR || path.join(os.tmpdir(), "qv61-webconsole-shots");
const LONG = 120000;   // generous: the suite runs beside a second copy of itself

// Waits for a condition by looking again every 100 ms, up to a bound.
async function until(what, check, bound = LONG) {
  const end = Date.now() + bound;
  for (;;) {
    const value = check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

function startPrinter() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "qv61-webclient-"));
  const init = spawnSync(SIM, ["init", root], { encoding: "utf8" });
  assert.equal(init.status, 0, init.stderr);
  fs.writeFileSync(path.join(root, "sim", "webconsole-port"), "0\n");
  const data = path.join(root, "tmp/mnt/dev/mmcblk0p3");
  const program = spawn(TOLVAN, [], {
    cwd: data,
    env: { ...process.env, QV61_ROOT: root, QT_QPA_PLATFORM: "offscreen" },
    stdio: ["ignore", "ignore", "pipe"],
  });
  let errors = "";
  program.stderr.on("data", (d) => { errors = (errors + d).slice(-20000); });
  return { root, program, log: () => errors };
}

async function stopPrinter(printer) {
  if (printer.program.exitCode === null) {
    const ended = new Promise((r) => printer.program.once("exit", r));
    printer.program.kill("SIGTERM");
    const bound = setTimeout(() => printer.program.kill("SIGKILL"), 30000);
    await ended;
    clearTimeout(bound);
  }
  fs.rmSync(printer.root, { recursive: true, force: true });
}

async function launchBrowser(t) {
  if (!fs.existsSync(BROWSER)) return null;
  try {
    // As root chromium refuses its sandbox.
    const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
    return await chromium.launch({ executablePath: BROWSER, args, headless: true, timeout: LONG });
  } catch (e) {
    return { failed: e };
  }
}

test("sign in, forced password change, home status, sign out, sign in again", { timeout: 600000 }, async (t) => {
  assert.ok(SIM && TOLVAN && DEFAULT_PASSWORD, "QV61_SIM, QV61_TOLVAN and QV61_DEFAULT_WEB_PASSWORD are set by CTest");
  const browser = await launchBrowser(t);
  if (!browser || browser.failed) {
    t.skip(`chromium cannot start here (${browser ? browser.failed.message.split("\n")[0] : BROWSER + " missing"})`);
    return;
  }
  const printer = startPrinter();
  try {
    const boundFile = path.join(printer.root, "sim", "webconsole-port.bound");
    const port = await until("the console's port", () => {
      if (printer.program.exitCode !== null) throw new Error(`program ended: ${printer.log()}`);
      const text = fs.existsSync(boundFile) ? fs.readFileSync(boundFile, "utf8").trim() : "";
      return /^\d+$/.test(text) ? text : null;
    });
    const base = `https://127.0.0.1:${port}`;
    fs.mkdirSync(SHOTS, { recursive: true });

    const context = await browser.newContext({ ignoreHTTPSErrors: true, viewport: { width: 1024, height: 720 } });
    context.setDefaultTimeout(LONG);
    context.setDefaultNavigationTimeout(LONG);
    const page = await context.newPage();
    const heartbeats = [];
    page.on("request", (r) => { if (r.url().endsWith("/heartbeat")) heartbeats.push(Date.now()); });

    // Not signed in: the console leads to its sign-in page.
    await page.goto(`${base}/`);
    await page.waitForURL(`${base}/login.html`);
    await page.fill("#userId", "admin");
    await page.fill("#password", "not-the-password");
    await page.click("#loginButton");
    await page.locator("#message", { hasText: "User Name Or Password Is Error." }).waitFor();
    await page.screenshot({ path: path.join(SHOTS, "webconsole-login.png") });

    await page.fill("#password", DEFAULT_PASSWORD);
    await page.click("#loginButton");
    await page.waitForURL(`${base}/changePassword.html?first=1`);
    await page.locator("#firstNote").waitFor({ state: "visible" });
    await page.fill("#oldPass", DEFAULT_PASSWORD);
    await page.fill("#newPass", "short");
    await page.fill("#confirmPass", "short");
    await page.click("#changeButton");
    await page.locator("#message", { hasText: "6~64" }).waitFor();
    await page.screenshot({ path: path.join(SHOTS, "webconsole-changePassword.png") });

    const newPassword = "printer-owner-7";
    await page.fill("#newPass", newPassword);
    await page.fill("#confirmPass", newPassword);
    await page.click("#changeButton");
    await page.waitForURL(`${base}/Home.html`);
    await page.locator("body[data-loaded='1']").waitFor();
    assert.equal(await page.textContent("#printerStatus"), "Idle");
    assert.match(await page.textContent("#ranges"), /50-300 microns/);
    assert.match(await page.textContent("#camera"), /:10123\/\?action=stream$/);
    // The page keeps the login alive with heartbeats.
    await until("a second heartbeat", () => heartbeats.length >= 2);
    await page.screenshot({ path: path.join(SHOTS, "webconsole-home.png"), fullPage: true });

    await page.click("#logoutButton");
    await page.waitForURL(`${base}/login.html`);
    // The old session is gone on the printer, not only in the page.
    const afterLogout = await page.evaluate(async () => (await fetch("/getFileStatus", { method: "POST" })).json());
    assert.equal(afterLogout.Message, "Please Login Again.");

    await page.fill("#userId", "admin");
    await page.fill("#password", DEFAULT_PASSWORD);
    await page.click("#loginButton");
    await page.locator("#message", { hasText: "User Name Or Password Is Error." }).waitFor();
    await page.fill("#password", newPassword);
    await page.click("#loginButton");
    await page.waitForURL(`${base}/Home.html`);
    await page.locator("body[data-loaded='1']").waitFor();

    await page.goto(`${base}/no-such-page.txt`);
    await page.screenshot({ path: path.join(SHOTS, "webconsole-notfound.png") });
    await context.close();
  } finally {
    await browser.close();
    await stopPrinter(printer);
  }
});
