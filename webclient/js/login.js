"use strict";

document.addEventListener("DOMContentLoaded", () => {
  const form = document.getElementById("loginForm");
  const message = document.getElementById("message");
  form.addEventListener("submit", async (event) => {
    event.preventDefault();
    Console.show(message, "");
    const body = {
      UserID: document.getElementById("userId").value,
      Password: document.getElementById("password").value,
    };
    let answer;
    try {
      answer = await Console.command("/login", body);
    } catch (e) {
      Console.show(message, "The printer does not answer.");
      return;
    }
    if (answer.ErrorCode === 600) {
      // The first sign-in: the default password has to go.
      Console.markSignedIn(true);
      window.location.replace("/changePassword.html?first=1");
    } else if (answer.ErrorCode === 200) {
      Console.markSignedIn(true);
      window.location.replace("/Home.html");
    } else {
      Console.markSignedIn(false);
      Console.show(message, answer.Message || "Sign-in failed.");
    }
  });
});
