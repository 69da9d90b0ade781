"use strict";

document.addEventListener("DOMContentLoaded", () => {
  if (!Console.requireSignIn()) return;
  const first = new URLSearchParams(window.location.search).get("first") === "1";
  document.getElementById("firstNote").hidden = !first;
  const form = document.getElementById("changeForm");
  const message = document.getElementById("message");
  form.addEventListener("submit", async (event) => {
    event.preventDefault();
    const oldPass = document.getElementById("oldPass").value;
    const newPass = document.getElementById("newPass").value;
    const confirmPass = document.getElementById("confirmPass").value;
    if (newPass !== confirmPass) {
      Console.show(message, "The new passwords differ.");
      return;
    }
    if (newPass.length < 6 || newPass.length > 64) {
      Console.show(message, "Password Length Range Is 6~64");
      return;
    }
    let answer;
    try {
      answer = await Console.command("/changePassword", { OldPass: oldPass, NewPass: newPass });
    } catch (e) {
      Console.show(message, "The printer does not answer.");
      return;
    }
    if (Console.needsLogin(answer)) {
      Console.toLogin();
    } else if (answer.ErrorCode === 200) {
      window.location.replace("/Home.html");
    } else {
      Console.show(message, answer.Message);
    }
  });
  document.getElementById("logoutButton").addEventListener("click", () => Console.logout());
});
