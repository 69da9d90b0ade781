// What the web console's commands make the printer do, seen from the
// console's client in Debian's chromium against the program on a simulated
// printer: jobs printed from the printer's store and from the stick, a job
// deleted, the login kept by heartbeats and dropped after the page closed,
// a Wi-Fi connection, a firmware download from the update store and the
// restart into it.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {
  DEFAULT_PASSWORD, LONG, SIM, TOLVAN, consoleBase, launchBrowser, lay, md5, recorded, signIn, sim, startHelper,
  startPrinter, stopPrinter, until,
} from "./printer.mjs";

const DATA = "tmp/mnt/dev/mmcblk0p3";
const PASSWORD = "owner-secret-9";
// A configured printer whose console password was changed already.
const SETTINGS = {
  firstStart: "0", language: "ENGLISH", country: "UNITED STATES", version: "QV61-1.0.0",
  webPassword: PASSWORD, isFirstLoginWeb: "no",
};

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
  for (let i = 54; i + 2 < data.length; i += 3) {
    data[i] = b;
    data[i + 1] = g;
    data[i + 2] = r;
  }
  return data;
}

// The printer's own job file: the 60-byte header, the thumbnail, the G-code.
function jobFile(picture, gcode = "G28\nG1 X10 Y10 F3000\n") {
  const header = Buffer.alloc(60);
  header.write("g3tolv 1.0", 0, "latin1");
  header.writeUInt32LE(60, 16);
  header.writeUInt32LE(60 + picture.length, 20);
  header.writeUInt32LE(60 + picture.length, 24);
  header.writeUInt32LE(600, 28);
  header.writeUInt32LE(100, 32);
  return Buffer.concat([header, picture, Buffer.from(gcode, "latin1")]);
}

async function command(page, route, body) {
  return page.evaluate(async ([r, b]) => {
    const init = { method: "POST" };
    if (b !== undefined) init.body = JSON.stringify(b);
    return (await fetch(r, init)).json();
  }, [route, body]);
}

// The job the printer took up, as its home status tells the console.
async function printingName(page) {
  const home = await command(page, "/getHomeMessage");
  return home.PrintingFileName;
}

async function browserOrSkip(t) {
  assert.ok(SIM && TOLVAN && DEFAULT_PASSWORD, "QV61_SIM, QV61_TOLVAN and QV61_DEFAULT_WEB_PASSWORD are set by CTest");
  const browser = await launchBrowser();
  if (browser.failed) {
    t.skip(`chromium cannot start here (${browser.failed.message.split("\n")[0]})`);
    return null;
  }
  return browser;
}

test("a store job prints, another is deleted; heartbeats keep the login, a closed page loses it 21 to 26 s later",
  { timeout: 600000 }, async (t) => {
    const browser = await browserOrSkip(t);
    if (!browser) return;
    const scale = 0.5;
    const picture = bmp(40, 30, [17, 161, 156]);
    const printer = await startPrinter({
      settings: SETTINGS, withController: true, timeScale: String(scale),
      prepare: (root) => {
        for (const name of ["cube", "old"]) {
          lay(path.join(root, DATA, "model/source", `${name}.g3tolv`), jobFile(picture));
          lay(path.join(root, DATA, "model/pic", `${name}.bmp`), picture);
        }
      },
    });
    try {
      const base = await consoleBase(printer);
      const { context, page } = await signIn(browser, base, PASSWORD);
      const heartbeats = [];
      page.on("request", (r) => { if (r.url().endsWith("/heartbeat")) heartbeats.push(Date.now()); });
      const signedIn = Date.now();

      await page.click("#navFiles");
      await page.waitForURL(`${base}/Files.html`);
      await page.locator("#fileRows tr[data-name='old']").waitFor();
      await page.locator("#fileRows tr[data-name='old'] button", { hasText: "Delete" }).click();
      await page.locator("#fileRows tr[data-name='old']").waitFor({ state: "detached" });
      assert.ok(!fs.existsSync(path.join(printer.root, DATA, "model/source/old.g3tolv")));
      assert.ok(!fs.existsSync(path.join(printer.root, DATA, "model/pic/old.bmp")));

      await page.locator("#fileRows tr[data-name='cube'] button", { hasText: "Print" }).click();
      await page.locator("#message", { hasText: "the printer starts the job" }).waitFor();
      await until("the store job taken up", async () => (await printingName(page)) === "cube.g3tolv");
      // Printed where it lies: nothing was copied for it.
      assert.deepEqual(fs.readdirSync(path.join(printer.root, DATA, "modelFromDevice/source")), []);

      // Longer than the console may stay silent, with the page's heartbeats going.
      await until("30 s (scaled) signed in", () => Date.now() - signedIn > 30000 * scale);
      assert.ok(heartbeats.length >= 2, `${heartbeats.length} heartbeats`);
      assert.notEqual((await command(page, "/getFileStatus")).Message, "Please Login Again.");

      await page.close();
      const last = heartbeats[heartbeats.length - 1];
      const signedOut = await until("the login dropped", async () => {
        const r = await context.request.post(`${base}/getFileStatus`);
        return (await r.json()).Message === "Please Login Again." ? Date.now() : null;
      });
      const gap = (signedOut - last) / 1000 / scale;
      // The console counts whole seconds: 21 s are more than 20 s here, and
      // the check that finds them runs every 5 s (more under load).
      assert.ok(gap >= 20, `logged out ${gap} s (scaled) after the last heartbeat`);
      assert.ok(gap <= 26 + 4 / scale, `logged out ${gap} s (scaled) after the last heartbeat`);
      await context.close();
    } finally {
      await browser.close();
      await stopPrinter(printer);
    }
  });

test("a stick job prints from a copy made whole, its thumbnail beside it", { timeout: 600000 }, async (t) => {
  const browser = await browserOrSkip(t);
  if (!browser) return;
  const stick = fs.mkdtempSync(path.join(os.tmpdir(), "qv61-webbridge-stick-"));
  const picture = bmp(40, 30, [220, 120, 20]);
  lay(path.join(stick, "set", "gear.g3tolv"), jobFile(picture, "G28\n".repeat(20000)));
  const printer = await startPrinter({ settings: SETTINGS, withController: true, timeScale: "0.5" });
  try {
    const base = await consoleBase(printer);
    sim(["usb", printer.root, "plug", stick]);
    const mirrored = path.join(printer.root, "opt/usb/pic/set/gear.bmp");
    await until("the stick's thumbnails", () => fs.existsSync(mirrored));
    const { context, page } = await signIn(browser, base, PASSWORD);
    await page.click("#navFiles");
    await page.waitForURL(`${base}/Files.html`);
    await page.locator("#fileRows tr[data-name='set'] a.folder").click();
    await page.locator("#fileRows tr[data-name='gear'] button", { hasText: "Print" }).click();
    await page.locator("#message", { hasText: "the printer starts the job" }).waitFor();
    await until("the stick job taken up", async () => (await printingName(page)) === "gear.g3tolv");

    const received = path.join(printer.root, DATA, "modelFromDevice");
    const stickMount = path.join(printer.root, "tmp/mnt/dev/sda1");
    assert.equal(md5(path.join(received, "source/gear.g3tolv")), md5(path.join(stickMount, "set/gear.g3tolv")));
    assert.equal(md5(path.join(received, "pic/gear.bmp")), md5(mirrored));
    // No temporary is left, and nothing made is writable by others.
    assert.deepEqual(fs.readdirSync(path.join(received, "source")), ["gear.g3tolv"]);
    assert.deepEqual(fs.readdirSync(path.join(received, "pic")), ["gear.bmp"]);
    for (const f of ["source/gear.g3tolv", "pic/gear.bmp"])
      assert.equal(fs.statSync(path.join(received, f)).mode & 0o002, 0, f);
    await context.close();
  } finally {
    await browser.close();
    await stopPrinter(printer);
    fs.rmSync(stick, { recursive: true, force: true });
  }
});

test("Wi-Fi connect while idle; firmware: nothing offered fails, a later download completes and restarts",
  { timeout: 600000 }, async (t) => {
    const browser = await browserOrSkip(t);
    if (!browser) return;
    const offers = fs.mkdtempSync(path.join(os.tmpdir(), "qv61-webbridge-store-"));
    const printer = await startPrinter({
      settings: SETTINGS,
      prepare: async (root, p) => {
        sim(["wifi", root, "add", "Workshop", "--security", "wpa", "--password", "workshop-key"]);
        // The store names its port in the root once it listens.
        const named = path.join(root, "sim", "update-store");
        fs.rmSync(named, { force: true });
        const store = startHelper(p, ["update-store", root, offers]);
        p.store = await until("the update store", () => {
          if (store.process.exitCode !== null) throw new Error(`update store ended: ${store.log()}`);
          const text = fs.existsSync(named) ? fs.readFileSync(named, "utf8").trim() : "";
          return /^127\.0\.0\.1:\d+$/.test(text) ? `https://${text}` : null;
        });
      },
    });
    try {
      const base = await consoleBase(printer);
      const { context, page } = await signIn(browser, base, PASSWORD);
      const statuses = [];
      page.on("response", async (r) => {
        if (!r.url().endsWith("/getConnectWifiStatus")) return;
        try { statuses.push((await r.json()).Status); } catch (e) { /* page left */ }
      });

      await page.click("#navNetwork");
      await page.waitForURL(`${base}/Network.html`);
      await page.fill("#ssid", "Workshop");
      await page.selectOption("#wifiType", "wpa");
      await page.fill("#wifiPassword", "workshop-key");
      await page.click("#connectButton");
      // Either end shows at once; only one is right.
      await page.locator("#connectStatus", { hasText: /^(Connected|Failed)$/ }).waitFor();
      assert.equal(await page.textContent("#connectStatus"), "Connected", JSON.stringify(statuses));
      const first = statuses.indexOf("connecting");
      assert.ok(first >= 0 && statuses.indexOf("success") > first, JSON.stringify(statuses));

      // Nothing offered: the download fails (111), and a later request is taken.
      await page.click("#navFirmware");
      await page.waitForURL(`${base}/Firmware.html`);
      await page.locator("body[data-loaded='1']").waitFor();
      await page.click("#downloadButton");
      await page.locator("#message", { hasText: "download failed" }).waitFor();

      const pkg = Buffer.alloc(300 * 1024, 7);
      lay(path.join(offers, "pkg", "QV61-2.0.0.tar"), pkg);
      const crypto = await import("node:crypto");
      const digest = crypto.createHash("md5").update(pkg).digest("hex");
      lay(path.join(offers, "qv61", "appInfoTestQV61"),
        `[General]\nversion=QV61-2.0.0\nurlKey=${printer.store}/pkg/QV61-2.0.0.tar\nmd5sum=${digest}\n`);
      await page.locator("#downloadButton:not([disabled])").waitFor();
      await page.click("#downloadButton");
      await page.locator("#message", { hasText: "The download is complete" }).waitFor();
      assert.equal(await page.textContent("#progressText"), "100 %");
      assert.equal(md5(path.join(printer.root, DATA, "QV61-2.0.0.tar")), digest);
      await page.click("#updateButton");
      await until("the restart", () => recorded(printer.root).some((l) => l.split("\t")[0] === "reboot"));
      await context.close();
    } finally {
      await browser.close();
      await stopPrinter(printer);
      fs.rmSync(offers, { recursive: true, force: true });
    }
  });
