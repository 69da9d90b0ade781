"use strict";

const FILAMENTS = ["", "PLA", "ABS", "NYLON", "PC", "FLEX", "PETG", "CUSTOM"];
const STATUS_TEXT = {
  idle: "Idle", printing: "Printing", paused: "Paused", canceled: "Canceled", completed: "Completed",
  leveling: "Levelling", change_filament: "Changing filament", calibration: "Calibrating", doorOpen: "Door open",
};

function clock(seconds) {
  const s = Math.max(0, Math.floor(Number(seconds) || 0));
  const h = Math.floor(s / 3600);
  const m = Math.floor((s % 3600) / 60);
  return `${h}:${String(m).padStart(2, "0")}`;
}

function fill(home) {
  const set = (id, text) => Console.show(document.getElementById(id), text);
  set("printerStatus", STATUS_TEXT[home.PrinterStatus] || String(home.PrinterStatus || ""));
  set("nozzleTemp", `${home.NozzleTemp} / ${home.NozzleTempTarget} \u2103`);
  set("bedTemp", `${home.BedTemp} / ${home.BedTempTarget} \u2103`);
  set("preheat", `nozzle ${home.PreheatNozzle ? "on" : "off"}, plate ${home.PreheatBed ? "on" : "off"}`);
  set("jobName", home.PrintingFileName || "\u2013");
  set("progress", `${Number(home.PrintingProgress || 0).toFixed(1)} %`);
  set("remaining", clock(home.RemainTime));
  set("filament", FILAMENTS[home.FilamentType] || "\u2013");
  set("jobs", String(home.PrinterFiles));
  set("storage", `${home.PrintererAvailabelStorage} % free`);
  set("firmware", home.FirwareVersion || "\u2013");
  set("serial", home.SerialNumber || "\u2013");
  set("usage", home.UsageCounter || "0");
  set("ranges", `${home.PrinterMicrons}; ${home.PrinterNozzleMessage}; ${home.PrinterBedMessage}`);
  set("camera", home.PrinterCamera || "");
  // A switch the user just pressed keeps its state until the printer has answered.
  for (const [id, on] of [["preheatNozzle", home.PreheatNozzle], ["preheatBed", home.PreheatBed]]) {
    const box = document.getElementById(id);
    if (!box.dataset.pending) box.checked = Boolean(on);
  }
}

async function preheat(box, path) {
  const message = document.getElementById("preheatMessage");
  box.dataset.pending = "1";
  try {
    const answer = await Console.command(path, { value: box.checked ? "on" : "off" });
    if (Console.needsLogin(answer)) {
      Console.toLogin();
      return;
    }
    Console.show(message, answer.ErrorCode === 200 ? "" : answer.Message);
    if (answer.ErrorCode !== 200) box.checked = !box.checked;
  } catch (e) {
    Console.show(message, "The printer does not answer.");
    box.checked = !box.checked;
  } finally {
    delete box.dataset.pending;
  }
}

async function refresh() {
  try {
    const home = await Console.command("/getHomeMessage");
    if (home.ErrorCode === 200) {
      fill(home);
      document.body.dataset.loaded = "1";
    }
  } catch (e) {
    Console.show(document.getElementById("printerStatus"), "The printer does not answer.");
  }
}

document.addEventListener("DOMContentLoaded", () => {
  if (!Console.requireSignIn()) return;
  document.getElementById("logoutButton").addEventListener("click", () => Console.logout());
  const nozzle = document.getElementById("preheatNozzle");
  const bed = document.getElementById("preheatBed");
  nozzle.addEventListener("change", () => preheat(nozzle, "/nozzlePreheat"));
  bed.addEventListener("change", () => preheat(bed, "/bedPreheat"));
  refresh();
  window.setInterval(refresh, 3000);
});
