// The network settings: a static address and a proxy, each with its switch.
// The printer never sends the proxy password back; the field starts empty.
"use strict";

const FIELDS = {
  staticIP: "SetStaticIP", netmask: "SetNetmask", gateway: "SetGateway", dnsServer: "SetDnsServer",
  proxyIP: "SetProxyIP", proxyURL: "SetProxyURL", proxyPort: "SetProxyPort", proxyUserName: "SetProxyUserName",
};

const value = (id) => document.getElementById(id).value;

async function send(path, body, messageId) {
  const message = document.getElementById(messageId);
  let answer;
  try {
    answer = await Console.command(path, body);
  } catch (e) {
    Console.show(message, "The printer does not answer.");
    return false;
  }
  if (Console.needsLogin(answer)) {
    Console.toLogin();
    return false;
  }
  Console.show(message, answer.ErrorCode === 200 ? "Saved." : answer.Message);
  return answer.ErrorCode === 200;
}

async function load() {
  let answer;
  try {
    answer = await Console.command("/getSettingsMessage");
  } catch (e) {
    Console.show(document.getElementById("staticMessage"), "The printer does not answer.");
    return;
  }
  if (Console.needsLogin(answer)) {
    Console.toLogin();
    return;
  }
  if (answer.ErrorCode !== 200) return;
  for (const [id, key] of Object.entries(FIELDS)) document.getElementById(id).value = answer[key] || "";
  document.getElementById("proxyPassword").value = answer.SetProxyPassword || "";
  document.getElementById("enableStaticIP").checked = answer.EnableStaticIP === 1;
  document.getElementById("enableProxy").checked = answer.EnableProxy === 1;
  document.body.dataset.loaded = "1";
}

function wireSwitch(id, path, messageId) {
  const box = document.getElementById(id);
  box.addEventListener("change", async () => {
    if (!(await send(path, { value: box.checked ? "on" : "off" }, messageId))) box.checked = !box.checked;
  });
}

document.addEventListener("DOMContentLoaded", () => {
  if (!Console.requireSignIn()) return;
  document.getElementById("logoutButton").addEventListener("click", () => Console.logout());
  wireSwitch("enableStaticIP", "/enableStaticIP", "staticMessage");
  wireSwitch("enableProxy", "/enableProxy", "proxyMessage");
  document.getElementById("staticForm").addEventListener("submit", (event) => {
    event.preventDefault();
    send("/setStaticIp", {
      StaticIP: value("staticIP"), Netmask: value("netmask"), Gateway: value("gateway"), DnsServer: value("dnsServer"),
    }, "staticMessage");
  });
  document.getElementById("proxyForm").addEventListener("submit", (event) => {
    event.preventDefault();
    send("/setProxy", {
      ProxyIP: value("proxyIP"), ProxyURL: value("proxyURL"), ProxyPort: value("proxyPort"),
      ProxyUserName: value("proxyUserName"), ProxyPassword: value("proxyPassword"),
    }, "proxyMessage");
  });
  load();
});
