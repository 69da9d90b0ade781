// The job list: the printer's own jobs and the USB stick's, folder by folder,
// with thumbnails, print time and filament; a job is printed or deleted from
// here. The printer keeps the last list, so asking again costs it nothing.
"use strict";

const STICK_ROOT = "/tmp/mnt/dev/sda1";
const REFRESH_MS = 10000;
let folder = STICK_ROOT;

function clockText(seconds) {
  const s = Math.max(0, Math.floor(Number(seconds) || 0));
  const h = Math.floor(s / 3600);
  const m = Math.floor((s % 3600) / 60);
  return `${h}:${String(m).padStart(2, "0")}`;
}

function sizeText(bytes) {
  const n = Number(bytes) || 0;
  if (n >= 1024 * 1024 * 1024) return `${(n / (1024 * 1024 * 1024)).toFixed(1)} GiB`;
  if (n >= 1024 * 1024) return `${(n / (1024 * 1024)).toFixed(1)} MiB`;
  if (n >= 1024) return `${(n / 1024).toFixed(1)} KiB`;
  return `${n} B`;
}

// A device path as a URL path: every name escaped on its own.
function pictureUrl(path) {
  return String(path || "").split("/").map(encodeURIComponent).join("/");
}

function cell(row, child) {
  const td = document.createElement("td");
  if (typeof child === "string") td.textContent = child;
  else if (child) td.appendChild(child);
  row.appendChild(td);
  return td;
}

function button(caption, id, onClick, enabled = true) {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = caption;
  b.id = id;
  b.disabled = !enabled;
  b.addEventListener("click", onClick);
  return b;
}

const BUSY = "Printing is unavailable while the printer is busy.";

// Whether the printer takes a new job now; null when it could not be asked
// (the caller has shown why or gone to the login page).
async function printerIdle() {
  const message = document.getElementById("message");
  let answer;
  try {
    answer = await Console.command("/getFileStatus");
  } catch (e) {
    Console.show(message, "The printer does not answer.");
    return null;
  }
  if (Console.needsLogin(answer)) {
    Console.toLogin();
    return null;
  }
  if (answer.ErrorCode !== 200) {
    Console.show(message, answer.Message);
    return null;
  }
  return answer.PrinterIdle === 1;
}

async function operate(entry, cmd) {
  const message = document.getElementById("message");
  const name = `${entry.FileName}.${entry.FileType}`;
  if (cmd === "delete" && !window.confirm(`Delete ${name}?`)) return;
  if (cmd === "print") {
    const idle = await printerIdle();
    if (idle === null) return;
    if (!idle) {
      Console.show(message, BUSY);
      load();
      return;
    }
  }
  let answer;
  try {
    answer = await Console.command("/operation", {
      Cmd: cmd, From: entry.From, FileName: entry.FileName, FileType: entry.FileType, FilePath: entry.FilePath,
    });
  } catch (e) {
    Console.show(message, "The printer does not answer.");
    return;
  }
  if (Console.needsLogin(answer)) {
    Console.toLogin();
    return;
  }
  if (answer.ErrorCode !== 200) {
    Console.show(message, answer.Message);
    return;
  }
  Console.show(message, cmd === "print" ? `${name}: the printer starts the job.` : `${name}: deleted by the printer.`);
  if (cmd === "delete") window.setTimeout(load, 1500);
}

function fill(list, idle) {
  const rows = document.getElementById("fileRows");
  rows.textContent = "";
  list.forEach((entry, i) => {
    const row = document.createElement("tr");
    row.dataset.name = entry.FileName;
    const img = document.createElement("img");
    img.className = "thumb";
    img.alt = "";
    img.src = pictureUrl(entry.ImageThumbnailFile);
    img.addEventListener("error", () => { img.style.visibility = "hidden"; });
    cell(row, img);
    const isDir = entry.FileType === "dir";
    if (isDir) {
      const a = document.createElement("a");
      a.className = "folder";
      a.textContent = entry.FileName;
      a.addEventListener("click", () => open(`${entry.FilePath}/${entry.FileName}`));
      cell(row, a);
      cell(row, entry.From === "Local" ? "Printer" : "USB stick");
      cell(row, "");
      cell(row, "");
      cell(row, "");
      cell(row, "");
    } else {
      cell(row, `${entry.FileName}.${entry.FileType}`);
      cell(row, entry.From === "Local" ? "Printer" : "USB stick");
      cell(row, clockText(entry.PrintTime));
      cell(row, String(entry.FilamentUsed));
      cell(row, sizeText(entry.FileSize));
      const actions = cell(row, null);
      actions.appendChild(button("Print", `print${i}`, () => operate(entry, "print"), idle && entry.EnablePrint === "enable"));
      const del = button("Delete", `delete${i}`, () => operate(entry, "delete"));
      del.className = "danger";
      actions.appendChild(del);
    }
    rows.appendChild(row);
  });
}

async function load() {
  const message = document.getElementById("message");
  const idle = await printerIdle();
  if (idle === null) return;
  let answer;
  try {
    answer = await Console.command("/getFilesMessage", { usbDirPath: folder });
  } catch (e) {
    Console.show(message, "The printer does not answer.");
    return;
  }
  if (Console.needsLogin(answer)) {
    Console.toLogin();
    return;
  }
  if (answer.ErrorCode !== 200) {
    Console.show(message, answer.Message);
    return;
  }
  fill(answer.FileList || [], idle);
  document.body.dataset.printerIdle = idle ? "1" : "0";
  if (!idle) Console.show(message, BUSY);
  document.body.dataset.loaded = "1";
}

function open(path) {
  folder = path;
  document.getElementById("folder").textContent = folder === STICK_ROOT ? "Printer and USB stick" : folder;
  document.getElementById("upButton").disabled = folder === STICK_ROOT;
  Console.show(document.getElementById("message"), "");
  load();
}

document.addEventListener("DOMContentLoaded", () => {
  if (!Console.requireSignIn()) return;
  document.getElementById("logoutButton").addEventListener("click", () => Console.logout());
  document.getElementById("refreshButton").addEventListener("click", load);
  document.getElementById("upButton").addEventListener("click", () => {
    const up = folder.slice(0, folder.lastIndexOf("/"));
    open(up.startsWith(STICK_ROOT) ? up : STICK_ROOT);
  });
  open(STICK_ROOT);
  window.setInterval(load, REFRESH_MS);
});
