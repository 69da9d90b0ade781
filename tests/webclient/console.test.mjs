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

// initArgs go to `qv61-sim init`; prepare(root) lays files before the program starts.
function startPrinter(initArgs = [], prepare = null) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "qv61-webclient-"));
  const init = spawnSync(SIM, ["init", root, ...initArgs], { encoding: "utf8" });
  assert.equal(init.status, 0, init.stderr);
  fs.writeFileSync(path.join(root, "sim", "webconsole-port"), "0\n");
  if (prepare) prepare(root);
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

async function consolePort(printer) {
  const boundFile = path.join(printer.root, "sim", "webconsole-port.bound");
  return until("the console's port", () => {
    if (printer.program.exitCode !== null) throw new Error(`program ended: ${printer.log()}`);
    const text = fs.existsSync(boundFile) ? fs.readFileSync(boundFile, "utf8").trim() : "";
    return /^\d+$/.test(text) ? text : null;
  });
}

// A 24-bit BMP of w x h in one colour.
function bmp(w, h, [r, g, b]) {
  const row = Math.ceil((w * 3) / 4) * 4;
  const data = Buffer.alloc(54 + row * h);
  data.write("BM", 0, "latin1");
  data.writeUInt32LE(data.length, 2);
  data.writeUInt32LE(54, 10);
  data.writeUInt32LE(40, 14);
  data.writeInt32LE(w, 18);
  data.writeInt32LE(h, 22);
  data.writeUInt16LE(1, 26);
  data.writeUInt16LE(24, 28);
  data.writeUInt32LE(row * h, 34);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const at = 54 + y * row + x * 3;
      data[at] = b;
      data[at + 1] = g;
      data[at + 2] = r;
    }
  }
  return data;
}

// The printer's own job file: the 60-byte header, the thumbnail, the G-code.
function jobFile({ time, material: [m0, m1], picture, gcode = "G28\n" }) {
  const header = Buffer.alloc(60);
  header.write("g3tolv 1.0", 0, "latin1");
  header.writeUInt32LE(60, 16);
  header.writeUInt32LE(60 + picture.length, 20);
  header.writeUInt32LE(60 + picture.length, 24);
  header.writeUInt32LE(time, 28);
  header.writeUInt32LE(m0, 32);
  header.writeUInt32LE(m1, 36);
  return Buffer.concat([header, picture, Buffer.from(gcode, "latin1")]);
}

function lay(file, bytes) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, bytes);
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
    const port = await consolePort(printer);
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

test("files, network, settings, about and firmware pages", { timeout: 600000 }, async (t) => {
  assert.ok(SIM && TOLVAN && DEFAULT_PASSWORD, "QV61_SIM, QV61_TOLVAN and QV61_DEFAULT_WEB_PASSWORD are set by CTest");
  const browser = await launchBrowser(t);
  if (!browser || browser.failed) {
    t.skip(`chromium cannot start here (${browser ? browser.failed.message.split("\n")[0] : BROWSER + " missing"})`);
    return;
  }
  const password = "owner-secret-9";
  const settings = {
    webPassword: password, isFirstLoginWeb: "no",
    static_enable: "on", staticIp: "192.168.1.77", staticMask: "255.255.255.0", staticGateway: "192.168.1.1",
    staticDns: "9.9.9.9",
    proxy_enabled: "1", proxy_server: "192.0.2.8", proxy_url: "http://proxy.example:3128/", proxy_port: "3128",
    proxy_username: "maker", proxy_password: "never-shown",
  };
  const stick = fs.mkdtempSync(path.join(os.tmpdir(), "qv61-webclient-stick-"));
  lay(path.join(stick, "part.gcode"), ";FLAVOR:Marlin\n;TIME:5400\n;Filament used: 2.5m\nG28\n");
  lay(path.join(stick, "set", "gear.g3tolv"), jobFile({ time: 1800, material: [1000, 2345], picture: bmp(40, 30, [220, 120, 20]) }));
  fs.mkdirSync(path.join(stick, "empty"));
  const printer = startPrinter(Object.entries(settings).flatMap(([k, v]) => ["--set", `${k}=${v}`]), (root) => {
    const data = path.join(root, "tmp/mnt/dev/mmcblk0p3/model");
    lay(path.join(data, "source", "cube.g3tolv"), jobFile({ time: 3723, material: [1500, 0], picture: bmp(40, 30, [17, 161, 156]) }));
    lay(path.join(data, "pic", "cube.bmp"), bmp(40, 30, [17, 161, 156]));
    lay(path.join(root, "opt/bin/folder.bmp"), bmp(40, 30, [200, 200, 60]));
    // Nothing answers here: the printer's own update check finds no store.
    fs.writeFileSync(path.join(root, "sim", "update-store"), "127.0.0.1:9");
    for (const [name, level, security] of [["Workshop", "-48", "wpa"], ["Guests", "-63", "open"], ["Old lab", "-77", "wep"]]) {
      const r = spawnSync(SIM, ["wifi", root, "add", name, "--level", level, "--security", security], { encoding: "utf8" });
      assert.equal(r.status, 0, r.stderr);
    }
  });
  try {
    const port = await consolePort(printer);
    const base = `https://127.0.0.1:${port}`;
    fs.mkdirSync(SHOTS, { recursive: true });
    const plug = spawnSync(SIM, ["usb", printer.root, "plug", stick], { encoding: "utf8" });
    assert.equal(plug.status, 0, plug.stderr);
    const mirrored = path.join(printer.root, "opt/usb/pic/set/gear.bmp");
    await until("the stick's thumbnails", () => fs.existsSync(mirrored));

    const context = await browser.newContext({ ignoreHTTPSErrors: true, viewport: { width: 1100, height: 760 } });
    context.setDefaultTimeout(LONG);
    context.setDefaultNavigationTimeout(LONG);
    const page = await context.newPage();
    page.on("dialog", (d) => d.accept());
    const commands = [];
    page.on("request", (r) => {
      if (r.method() === "POST") commands.push({ path: new URL(r.url()).pathname, body: r.postData() });
    });

    await page.goto(`${base}/login.html`);
    await page.fill("#userId", "admin");
    await page.fill("#password", password);
    await page.click("#loginButton");
    await page.waitForURL(`${base}/Home.html`);
    await page.locator("body[data-loaded='1']").waitFor();
    // The nozzle's preheat switch: the printer reports it on from then on.
    await page.check("#preheatNozzle");
    await page.locator("#preheat", { hasText: "nozzle on, plate off" }).waitFor();
    await page.screenshot({ path: path.join(SHOTS, "webconsole-home-preheat.png"), fullPage: true });

    // Files: the job store first, then the stick's folders and jobs; the empty folder is left out.
    await page.click("#navFiles");
    await page.waitForURL(`${base}/Files.html`);
    await page.locator("#fileRows tr[data-name='part']").waitFor();
    const names = await page.$$eval("#fileRows tr", (rows) => rows.map((r) => r.children[1].textContent));
    assert.deepEqual(names, ["cube.g3tolv", "set", "part.gcode"]);
    const cube = page.locator("#fileRows tr[data-name='cube']");
    assert.equal(await cube.locator("td").nth(3).textContent(), "1:02");
    assert.equal(await cube.locator("td").nth(4).textContent(), "1.5m");
    assert.equal(await page.locator("#fileRows tr[data-name='part'] td").nth(3).textContent(), "1:30");
    assert.equal(await page.locator("#fileRows tr[data-name='part'] td").nth(4).textContent(), "2.5m");
    const thumbsLoaded = () => page.$$eval("#fileRows img.thumb", (imgs) => imgs.map((i) => i.complete && i.naturalWidth > 0));
    await page.waitForFunction(() => [...document.querySelectorAll("#fileRows img.thumb")].every((i) => i.complete && i.naturalWidth > 0));
    assert.deepEqual(await thumbsLoaded(), [true, true, true]);
    await page.screenshot({ path: path.join(SHOTS, "webconsole-files.png"), fullPage: true });
    await page.click("#fileRows tr[data-name='set'] a.folder");
    await page.locator("#fileRows tr[data-name='gear']").waitFor();
    assert.equal(await page.locator("#fileRows tr[data-name='gear'] td").nth(4).textContent(), "3.345m");
    await page.waitForFunction(() => [...document.querySelectorAll("#fileRows img.thumb")].every((i) => i.complete && i.naturalWidth > 0));
    await page.screenshot({ path: path.join(SHOTS, "webconsole-files-folder.png"), fullPage: true });
    await page.click("#upButton");
    await page.locator("#fileRows tr[data-name='cube']").waitFor();

    // The page asks whether the printer is free before it offers a print: with the door open it is not.
    const door = path.join(printer.root, "sys/class/gpio/gpio22/value");
    const closed = fs.readFileSync(door, "utf8");
    const cubePrint = "#fileRows tr[data-name='cube'] button[id^='print']";
    await page.locator("body[data-printer-idle='1']").waitFor({ timeout: LONG });
    assert.equal(await page.isDisabled(cubePrint), false);
    fs.writeFileSync(door, "1\n");
    await page.locator("body[data-printer-idle='0']").waitFor({ timeout: LONG });
    assert.equal(await page.isDisabled(cubePrint), true);
    await page.locator("#message", { hasText: "Printing is unavailable while the printer is busy." }).waitFor();
    fs.writeFileSync(door, closed);
    await page.locator("body[data-printer-idle='1']").waitFor({ timeout: LONG });
    assert.equal(await page.isDisabled(cubePrint), false);

    // Network: the list is asked for without leaving the network.
    await page.click("#navNetwork");
    await page.waitForURL(`${base}/Network.html`);
    await page.locator("#wifiRows tr[data-ssid='Old lab']").waitFor();
    const networks = await page.$$eval("#wifiRows tr", (rows) => rows.map((r) => [...r.children].map((c) => c.textContent).join("|")));
    assert.deepEqual(networks, ["Workshop|-48 dBm|WPA, key needed", "Guests|-63 dBm|OPEN", "Old lab|-77 dBm|WEP, key needed"]);
    await page.click("#wifiRows tr[data-ssid='Guests'] a");
    assert.equal(await page.inputValue("#ssid"), "Guests");
    assert.equal(await page.inputValue("#wifiType"), "open");
    await page.screenshot({ path: path.join(SHOTS, "webconsole-network.png"), fullPage: true });

    // Settings: the stored values, never the proxy password.
    await page.click("#navSettings");
    await page.waitForURL(`${base}/Settings.html`);
    await page.locator("body[data-loaded='1']").waitFor();
    assert.equal(await page.inputValue("#staticIP"), "192.168.1.77");
    assert.equal(await page.inputValue("#dnsServer"), "9.9.9.9");
    assert.equal(await page.inputValue("#proxyIP"), "192.0.2.8");
    assert.equal(await page.inputValue("#proxyPort"), "3128");
    assert.equal(await page.inputValue("#proxyUserName"), "maker");
    assert.equal(await page.inputValue("#proxyPassword"), "");
    assert.ok(await page.isChecked("#enableStaticIP"));
    assert.ok(await page.isChecked("#enableProxy"));
    await page.fill("#staticIP", "192.168.1.300");
    await page.click("#staticButton");
    await page.locator("#staticMessage", { hasText: "Ip Adderss Format Error" }).waitFor();
    await page.screenshot({ path: path.join(SHOTS, "webconsole-settings.png"), fullPage: true });

    await page.click("#navAbout");
    await page.waitForURL(`${base}/About.html`);
    await page.locator("body[data-loaded='1']").waitFor();
    await page.screenshot({ path: path.join(SHOTS, "webconsole-about.png"), fullPage: true });

    // Firmware: a download the printer cannot make ends as failed (111); no restart is offered.
    await page.click("#navFirmware");
    await page.waitForURL(`${base}/Firmware.html`);
    await page.locator("body[data-loaded='1']").waitFor();
    await page.click("#downloadButton");
    await page.locator("#message", { hasText: "download failed" }).waitFor();
    assert.ok(await page.isDisabled("#updateButton"));
    await page.screenshot({ path: path.join(SHOTS, "webconsole-firmware.png"), fullPage: true });

    // Only the specified requests, and only the user's disconnect asks with another "Cmd".
    const known = new Set(["/login", "/logout", "/heartbeat", "/getHomeMessage", "/getFileStatus", "/getFilesMessage",
      "/getWifiList", "/getConnectWifiStatus", "/getSettingsMessage", "/setStaticIp", "/getAboutMessage", "/checkNewFirmware",
      "/startDownloadNewFirmware", "/nozzlePreheat"]);
    for (const c of commands) assert.ok(known.has(c.path), `unexpected request ${c.path}`);
    assert.deepEqual(commands.filter((c) => c.path === "/nozzlePreheat").map((c) => c.body), ['{"value":"on"}']);
    const lists = commands.filter((c) => c.path === "/getWifiList").map((c) => JSON.parse(c.body).Cmd);
    assert.ok(lists.length >= 1 && lists.every((cmd) => cmd === 1), JSON.stringify(lists));
    await context.close();
  } finally {
    await browser.close();
    await stopPrinter(printer);
    fs.rmSync(stick, { recursive: true, force: true });
  }
});
