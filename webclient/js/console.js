// Shared by every page of the console: the command call, the sign-in state
// and the heartbeat. The session cookie is the printer's and not readable
// here; the page only remembers that it signed in.
"use strict";

const Console = (() => {
  const HEARTBEAT_MS = 5000;
  const SIGNED_IN = "qv61.signedIn";
  let heartbeatTimer = null;

  // Every command is a POST; every answer is JSON with "ErrorCode" and "Message".
  async function command(path, body) {
    const init = { method: "POST", credentials: "same-origin", headers: {} };
    if (body !== undefined) {
      init.body = JSON.stringify(body);
      init.headers["Content-Type"] = "application/json";
    }
    const response = await fetch(path, init);
    const text = await response.text();
    try {
      return JSON.parse(text);
    } catch (e) {
      return { ErrorCode: 400, Message: "Unreadable answer from the printer." };
    }
  }

  function isSignedIn() {
    return sessionStorage.getItem(SIGNED_IN) === "1";
  }

  function markSignedIn(on) {
    if (on) sessionStorage.setItem(SIGNED_IN, "1");
    else sessionStorage.removeItem(SIGNED_IN);
  }

  // Any answer asking for a new sign-in ends this page's session.
  function needsLogin(answer) {
    return answer && answer.ErrorCode === 400 && answer.Message === "Please Login Again.";
  }

  function toLogin() {
    stopHeartbeat();
    markSignedIn(false);
    window.location.replace("/login.html");
  }

  function startHeartbeat() {
    if (heartbeatTimer !== null) return;
    const beat = () => command("/heartbeat").catch(() => {});
    beat();
    heartbeatTimer = window.setInterval(beat, HEARTBEAT_MS);
  }

  function stopHeartbeat() {
    if (heartbeatTimer !== null) window.clearInterval(heartbeatTimer);
    heartbeatTimer = null;
  }

  // For pages behind the sign-in: back to the sign-in page when there is none.
  function requireSignIn() {
    if (!isSignedIn()) {
      window.location.replace("/login.html");
      return false;
    }
    startHeartbeat();
    return true;
  }

  async function logout() {
    try {
      await command("/logout");
    } catch (e) {
      // Signed out here whatever the printer answered.
    }
    toLogin();
  }

  function show(element, text) {
    element.textContent = text;
  }

  return { command, isSignedIn, markSignedIn, needsLogin, toLogin, startHeartbeat, stopHeartbeat,
           requireSignIn, logout, show };
})();
