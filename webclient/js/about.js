// The printer's identity, addresses and cloud links, as the printer reports them.
"use strict";

const ROWS = [
  ["PrinterName", "Printer"], ["FirmwareVersion", "Firmware"], ["UsageCounter", "Hours of use"],
  ["PrinterUseStatus", "In use"], ["EthernetMac", "Ethernet MAC"], ["WifiMac", "Wi-Fi MAC"],
  ["EthernetIP", "Ethernet address"], ["WifiIP", "Wi-Fi address"], ["Netmask", "Netmask"], ["Gateway", "Gateway"],
  ["DnsServer", "DNS server"], ["Zoffset", "Z offset"], ["PolarEmail", "Polar Cloud account"],
  ["PolarSerialNumber", "Polar Cloud serial number"], ["AdvancedGcode", "G-code files allowed"],
  ["ContainsFCC", "FCC"], ["ContainsIC", "IC"],
];

async function load() {
  const message = document.getElementById("message");
  let answer;
  try {
    answer = await Console.command("/getAboutMessage");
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
  const table = document.getElementById("aboutTable");
  table.textContent = "";
  for (const [key, caption] of ROWS) {
    const row = document.createElement("tr");
    const name = document.createElement("td");
    name.textContent = caption;
    const value = document.createElement("td");
    value.id = `about${key}`;
    let text = answer[key];
    if (key === "AdvancedGcode") text = text ? "yes" : "no";
    value.textContent = text === undefined || text === "" ? "\u2013" : String(text);
    row.appendChild(name);
    row.appendChild(value);
    table.appendChild(row);
  }
  document.body.dataset.loaded = "1";
}

document.addEventListener("DOMContentLoaded", () => {
  if (!Console.requireSignIn()) return;
  document.getElementById("logoutButton").addEventListener("click", () => Console.logout());
  load();
});
