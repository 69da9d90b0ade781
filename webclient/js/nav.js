// The console's page bar, the same on every page behind the sign-in.
"use strict";

const NAV_PAGES = [
  ["/Home.html", "Home"], ["/Files.html", "Files"], ["/Network.html", "Network"],
  ["/Settings.html", "Settings"], ["/About.html", "About"], ["/Firmware.html", "Firmware"],
];

document.addEventListener("DOMContentLoaded", () => {
  const header = document.querySelector("header");
  if (!header) return;
  const nav = document.createElement("nav");
  for (const [href, caption] of NAV_PAGES) {
    const a = document.createElement("a");
    a.href = href;
    a.textContent = caption;
    a.id = "nav" + caption;
    if (window.location.pathname === href || (href === "/Home.html" && window.location.pathname === "/")) {
      a.className = "current";
    }
    nav.appendChild(a);
  }
  header.insertBefore(nav, header.querySelector("#logoutButton"));
});
