// Newer firmware: the offer the printer's last update check found, its
// download with progress, and the restart into it. The printer restarts by
// itself at the latest 30 s after a verified download; "Update now" only
// becomes possible once the download is complete.
"use strict";

const PROGRESS_MS = 2000;
let progressTimer = null;

function stopProgress() {
  if (progressTimer !== null) window.clearInterval(progressTimer);
  progressTimer = null;
}

async function ask(path, body) {
  const message = document.getElementById("message");
  let answer;
  try {
    answer = await Console.command(path, body);
  } catch (e) {
    Console.show(message, "The printer does not answer.");
    return null;
  }
  if (Console.needsLogin(answer)) {
    stopProgress();
    Console.toLogin();
    return null;
  }
  return answer;
}

async function check() {
  const answer = await ask("/checkNewFirmware");
  if (!answer) return;
  const offered = answer.FirmwareHaveUpdate === 1;
  document.getElementById("offer").textContent = offered ? answer.FirmwareNewVersion : "none";
  // The printer asks the store again before it downloads: the button does
  // not wait for an offer seen here.
  document.getElementById("downloadButton").disabled = progressTimer !== null;
  document.body.dataset.loaded = "1";
}

async function progress() {
  const answer = await ask("/startDownloadNewFirmware", { Cmd: 2 });
  if (!answer) return;
  const value = Number(answer.Progress) || 0;
  const failed = answer.ErrorCode === 400 && answer.Message === "download failed";
  const done = !failed && value === 100;
  document.getElementById("progressBar").value = failed ? 0 : Math.min(100, value);
  document.getElementById("progressText").textContent = failed ? "" : `${value.toFixed(0)} %`;
  document.getElementById("updateButton").disabled = !done;
  const message = document.getElementById("message");
  if (failed) {
    Console.show(message, "download failed");
    stopProgress();
    document.getElementById("downloadButton").disabled = false;
  } else if (done) {
    Console.show(message, "The download is complete. The printer restarts into it by itself soon.");
    stopProgress();
  } else if (answer.ErrorCode !== 200) {
    Console.show(message, answer.Message);
  }
}

function watchProgress() {
  if (progressTimer === null) progressTimer = window.setInterval(progress, PROGRESS_MS);
  progress();
}

document.addEventListener("DOMContentLoaded", () => {
  if (!Console.requireSignIn()) return;
  document.getElementById("logoutButton").addEventListener("click", () => Console.logout());
  document.getElementById("checkButton").addEventListener("click", check);
  document.getElementById("downloadButton").addEventListener("click", async () => {
    const answer = await ask("/startDownloadNewFirmware", { Cmd: 1 });
    if (!answer) return;
    if (answer.ErrorCode !== 200) {
      Console.show(document.getElementById("message"), answer.Message);
      return;
    }
    document.getElementById("downloadButton").disabled = true;
    Console.show(document.getElementById("message"), "Downloading\u2026");
    watchProgress();
  });
  document.getElementById("updateButton").addEventListener("click", async () => {
    if (!window.confirm("Restart the printer into the new firmware now?")) return;
    const answer = await ask("/startUpdateNewFirmware");
    if (answer) Console.show(document.getElementById("message"), "The printer restarts.");
  });
  check();
  // Where a download started elsewhere (or before this page was opened) stands.
  progress();
});
