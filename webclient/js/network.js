// The printer's Wi-Fi: the networks it sees, the one it is on, and a
// connection. The list is asked for without leaving the current network; only
// the Disconnect button asks the printer to drop it first.
"use strict";

const STATUS_MS = 3000;
const STATUS_TEXT = { "": "\u2013", connecting: "Connecting\u2026", success: "Connected", timeout: "Failed" };

function fillList(list) {
  const rows = document.getElementById("wifiRows");
  rows.textContent = "";
  for (const ap of list) {
    const row = document.createElement("tr");
    row.dataset.ssid = ap.SSID;
    const name = document.createElement("td");
    const a = document.createElement("a");
    a.className = "folder";
    a.textContent = ap.SSID;
    a.addEventListener("click", () => {
      document.getElementById("ssid").value = ap.SSID;
      document.getElementById("wifiType").value = ap.Type;
      document.getElementById("wifiPassword").focus();
    });
    name.appendChild(a);
    row.appendChild(name);
    const level = document.createElement("td");
    level.textContent = `${ap.Level} dBm`;
    row.appendChild(level);
    const security = document.createElement("td");
    security.textContent = String(ap.Type).toUpperCase() + (ap.Lock ? ", key needed" : "");
    row.appendChild(security);
    rows.appendChild(row);
  }
}

async function list(cmd) {
  const message = document.getElementById("listMessage");
  Console.show(message, "Scanning\u2026");
  let answer;
  try {
    answer = await Console.command("/getWifiList", { Cmd: cmd });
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
  fillList(answer.WifiList || []);
  document.getElementById("current").textContent = answer.CntWifiNow || "\u2013";
  Console.show(message, (answer.WifiList || []).length ? "" : "No network in reach.");
  document.body.dataset.loaded = "1";
}

async function status() {
  try {
    const answer = await Console.command("/getConnectWifiStatus");
    if (Console.needsLogin(answer)) {
      Console.toLogin();
      return;
    }
    if (answer.ErrorCode !== 200) return;
    const text = STATUS_TEXT[answer.Status];
    document.getElementById("connectStatus").textContent = text === undefined ? String(answer.Status) : text;
    document.getElementById("current").textContent = answer.CntWifiNow || "\u2013";
  } catch (e) {
    document.getElementById("connectStatus").textContent = "The printer does not answer.";
  }
}

document.addEventListener("DOMContentLoaded", () => {
  if (!Console.requireSignIn()) return;
  document.getElementById("logoutButton").addEventListener("click", () => Console.logout());
  document.getElementById("scanButton").addEventListener("click", () => list(1));
  document.getElementById("disconnectButton").addEventListener("click", () => {
    if (window.confirm("Disconnect the printer from its Wi-Fi network?")) list(0);
  });
  document.getElementById("connectForm").addEventListener("submit", async (event) => {
    event.preventDefault();
    const message = document.getElementById("connectMessage");
    let answer;
    try {
      answer = await Console.command("/startConnectWifi", {
        SSID: document.getElementById("ssid").value,
        Password: document.getElementById("wifiPassword").value,
        Type: document.getElementById("wifiType").value,
      });
    } catch (e) {
      Console.show(message, "The printer does not answer.");
      return;
    }
    if (Console.needsLogin(answer)) {
      Console.toLogin();
      return;
    }
    Console.show(message, answer.ErrorCode === 200 ? "The printer is connecting." : answer.Message);
    status();
  });
  list(1);
  status();
  window.setInterval(status, STATUS_MS);
});
