"use strict";
// The browser vault page: unlock with the master password, then list, search, reveal, copy,
// create, edit and delete sign-ins through the local API. Record text is only ever set as text.
(() => {
  const token = document.querySelector('meta[name="zorrel-token"]').content;
  const clipboardClearMs = 45000;
  const keepAliveEveryMs = 60000;
  const sessionLifetimeMs = 300000;

  const $ = (id) => document.getElementById(id);
  const views = { unlock: $("unlock-view"), vault: $("vault-view") };

  let session = null;
  let entries = [];
  let editing = null; // the entry being edited, null for a new one
  let deleting = null;
  let lastRequestAt = 0;
  let lastActivityAt = 0;
  let countdownTimer = null;
  let clipboardTimer = null;
  let snackbarTimer = null;

  class SessionEnded extends Error {}

  // --- API -----------------------------------------------------------------------------------

  async function api(method, path, body) {
    const headers = { "x-zorrel-token": token };
    if (session) headers["x-zorrel-session"] = session;
    const init = { method, headers, cache: "no-store", credentials: "omit", redirect: "error" };
    if (body !== undefined) {
      headers["content-type"] = "application/json";
      init.body = JSON.stringify(body);
    }
    const response = await fetch(path, init);
    lastRequestAt = Date.now();
    let data = null;
    try { data = await response.json(); } catch (_) { data = null; }
    if (response.status === 403) {
      endSession("This page belongs to an earlier start of the browser vault. Reload the page.");
      throw new SessionEnded();
    }
    if (response.status === 401 && path !== "/api/unlock") {
      endSession("Your session has ended. Unlock again to continue.");
      throw new SessionEnded();
    }
    return { status: response.status, data };
  }

  // --- Small helpers -------------------------------------------------------------------------

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function button(text, className, onClick) {
    const node = element("button", className, text);
    node.type = "button";
    node.addEventListener("click", onClick);
    return node;
  }

  // A link only for an absolute http(s) address with a host and no fragment part.
  function safeHttpUrl(text) {
    try {
      const url = new URL(String(text).trim());
      if ((url.protocol === "http:" || url.protocol === "https:") && url.hostname && !String(text).includes("#")) {
        return url.href;
      }
    } catch (_) { /* not an address */ }
    return null;
  }

  function formatUpdated(text) {
    const date = new Date(text);
    if (Number.isNaN(date.getTime())) return "";
    return "Updated " + date.toLocaleString(undefined, { dateStyle: "medium", timeStyle: "short" });
  }

  function showMessage(node, text, info) {
    node.textContent = text;
    node.classList.toggle("info", Boolean(info));
    node.hidden = !text;
  }

  function snackbar(text) {
    const bar = $("snackbar");
    bar.textContent = text;
    bar.hidden = false;
    clearTimeout(snackbarTimer);
    snackbarTimer = setTimeout(() => { bar.hidden = true; }, 4000);
  }

  function showView(name) {
    views.unlock.hidden = name !== "unlock";
    views.vault.hidden = name !== "vault";
    $("lock-button").hidden = name !== "vault";
  }

  function closeDialogs() {
    for (const dialog of [$("editor"), $("confirm-delete")]) {
      if (dialog.open) dialog.close();
    }
  }

  // --- Session -------------------------------------------------------------------------------

  function endSession(message) {
    session = null;
    entries = [];
    editing = null;
    deleting = null;
    $("entry-list").replaceChildren();
    $("search").value = "";
    closeDialogs();
    showView("unlock");
    showMessage($("unlock-message"), message, true);
    $("unlock-password").focus();
  }

  function startCountdown(seconds) {
    clearInterval(countdownTimer);
    let left = Math.max(1, Math.ceil(seconds));
    const unlockButton = $("unlock-button");
    const render = () => {
      showMessage($("unlock-message"), `Too many attempts. Try again in ${left} s.`);
      unlockButton.disabled = true;
    };
    render();
    countdownTimer = setInterval(() => {
      left -= 1;
      if (left <= 0) {
        clearInterval(countdownTimer);
        countdownTimer = null;
        unlockButton.disabled = false;
        showMessage($("unlock-message"), "You can try again now.", true);
        return;
      }
      render();
    }, 1000);
  }

  async function unlock(event) {
    event.preventDefault();
    const field = $("unlock-password");
    const password = field.value;
    if (!password) {
      showMessage($("unlock-message"), "Enter your master password.");
      return;
    }
    const unlockButton = $("unlock-button");
    unlockButton.disabled = true;
    showMessage($("unlock-message"), "Checking…", true);
    let result;
    try {
      result = await api("POST", "/api/unlock", { password });
    } catch (error) {
      unlockButton.disabled = false;
      if (!(error instanceof SessionEnded)) showMessage($("unlock-message"), "The app did not answer. Is the browser vault still on?");
      return;
    }
    unlockButton.disabled = false;
    const retry = result.data && typeof result.data.retryAfter === "number" ? result.data.retryAfter : null;
    if (result.status === 200 && result.data && typeof result.data.session === "string") {
      session = result.data.session;
      field.value = "";
      showMessage($("unlock-message"), "");
      showView("vault");
      lastActivityAt = Date.now();
      await loadEntries();
      $("search").focus();
    } else if (result.status === 429) {
      startCountdown(retry || 1);
    } else if (result.status === 401) {
      field.value = "";
      if (retry) startCountdown(retry);
      else showMessage($("unlock-message"), "Wrong password. Try again.");
    } else {
      showMessage($("unlock-message"), "The vault could not be opened. Try again.");
    }
  }

  async function lock() {
    try {
      await api("POST", "/api/lock");
    } catch (error) {
      if (error instanceof SessionEnded) return; // already shown as ended
    }
    endSession("Locked. Unlock again to continue.");
  }

  // Any request moves the session's expiry; keep it alive while the page is in use.
  function noteActivity() { lastActivityAt = Date.now(); }

  setInterval(async () => {
    if (!session) return;
    const now = Date.now();
    if (now - lastRequestAt > sessionLifetimeMs) {
      endSession("Your session ended after five minutes without use.");
      return;
    }
    if (lastActivityAt > lastRequestAt && now - lastRequestAt >= keepAliveEveryMs) {
      try { await api("POST", "/api/keepalive"); } catch (_) { /* handled in api */ }
    }
  }, 15000);

  // --- Entries -------------------------------------------------------------------------------

  async function loadEntries() {
    const result = await api("GET", "/api/entries");
    if (result.status !== 200 || !result.data || !Array.isArray(result.data.entries)) {
      $("list-status").textContent = "The list could not be loaded.";
      return;
    }
    entries = result.data.entries;
    render();
  }

  function matches(entry, query) {
    if (!query) return true;
    return [entry.title, entry.url, entry.userId, entry.note]
      .some((value) => String(value || "").toLowerCase().includes(query));
  }

  function render() {
    const query = $("search").value.trim().toLowerCase();
    const shown = entries.filter((entry) => matches(entry, query));
    const list = $("entry-list");
    list.replaceChildren(...shown.map(renderEntry));
    const status = $("list-status");
    if (entries.length === 0) status.textContent = "No sign-ins yet. Add one with “New sign-in”.";
    else if (shown.length === 0) status.textContent = "No sign-in matches your search.";
    else status.textContent = shown.length === 1 ? "1 sign-in" : `${shown.length} sign-ins`;
  }

  function renderEntry(entry) {
    const item = element("li", "entry");
    item.dataset.id = entry.id;

    const head = element("div", "entry-head");
    head.append(element("h3", "entry-title", entry.title), element("span", "entry-updated", formatUpdated(entry.updatedAt)));
    item.append(head);

    const site = element("div", "entry-url");
    const href = safeHttpUrl(entry.url);
    if (href) {
      const link = element("a", "", entry.url);
      link.href = href;
      link.target = "_blank";
      link.rel = "noopener noreferrer";
      site.append(link);
    } else {
      site.append(element("span", "plain", entry.url));
    }
    item.append(site);

    const userRow = element("div", "entry-row");
    userRow.append(element("span", "label", "User ID"), element("span", "value entry-user", entry.userId),
      button("Copy", "text-button copy-user", () => copyText(entry.userId, false)));
    item.append(userRow);

    const passwordRow = element("div", "entry-row");
    const secret = element("span", "value secret entry-password", entry.hasPassword ? "••••••••" : "—");
    const reveal = button("Reveal", "text-button reveal", async () => {
      if (reveal.textContent === "Hide") {
        secret.textContent = "••••••••";
        reveal.textContent = "Reveal";
        return;
      }
      const password = await readPassword(entry.id);
      if (password === null) return;
      secret.textContent = password;
      reveal.textContent = "Hide";
    });
    const copy = button("Copy", "text-button copy-password", async () => {
      const password = await readPassword(entry.id);
      if (password !== null) copyText(password, true);
    });
    reveal.disabled = copy.disabled = !entry.hasPassword;
    passwordRow.append(element("span", "label", "Password"), secret, reveal, copy);
    item.append(passwordRow);

    if (entry.note) item.append(element("p", "entry-note", entry.note));

    const actions = element("div", "entry-actions");
    actions.append(button("Edit", "text-button edit", () => openEditor(entry)),
      button("Delete", "text-button danger delete", () => confirmDelete(entry)));
    item.append(actions);
    return item;
  }

  async function readPassword(id) {
    try {
      const result = await api("POST", `/api/entries/${encodeURIComponent(id)}/password`);
      if (result.status === 200 && result.data && typeof result.data.password === "string") return result.data.password;
      if (result.status === 404) {
        snackbar("This sign-in no longer exists.");
        await loadEntries();
      }
    } catch (_) { /* handled in api */ }
    return null;
  }

  // Secrets are cleared from the clipboard 45 s after the last copy, if it still holds them and the
  // browser lets the page read it; otherwise the clipboard is left alone.
  async function copyText(text, secret) {
    try {
      await navigator.clipboard.writeText(text);
    } catch (_) {
      snackbar("The browser did not allow copying.");
      return;
    }
    if (!secret) {
      snackbar("Copied.");
      return;
    }
    snackbar("Password copied. It is cleared from the clipboard in 45 seconds.");
    clearTimeout(clipboardTimer);
    clipboardTimer = setTimeout(async () => {
      try {
        if ((await navigator.clipboard.readText()) === text) await navigator.clipboard.writeText("");
      } catch (_) { /* the browser does not allow reading: leave it */ }
    }, clipboardClearMs);
  }

  // --- Editor --------------------------------------------------------------------------------

  function openEditor(entry) {
    editing = entry || null;
    $("editor-title").textContent = entry ? "Edit sign-in" : "New sign-in";
    $("entry-title").value = entry ? entry.title : "";
    $("entry-url").value = entry ? entry.url : "https://";
    $("entry-user").value = entry ? entry.userId : "";
    $("entry-password").value = "";
    $("entry-password").type = "password";
    $("entry-password-toggle").textContent = "Show";
    $("entry-password-hint").hidden = !entry;
    $("entry-note").value = entry ? entry.note : "";
    for (const id of ["entry-title", "entry-url"]) $(id).classList.remove("invalid");
    showMessage($("editor-message"), "");
    $("editor").showModal();
    $("entry-title").focus();
  }

  async function saveEditor(event) {
    event.preventDefault();
    const body = {
      title: $("entry-title").value,
      url: $("entry-url").value,
      userId: $("entry-user").value,
      note: $("entry-note").value,
    };
    const password = $("entry-password").value;
    if (!editing || password) body.password = password;
    const saveButton = $("editor-save");
    saveButton.disabled = true;
    try {
      const result = editing
        ? await api("PUT", `/api/entries/${encodeURIComponent(editing.id)}`, body)
        : await api("POST", "/api/entries", body);
      if (result.status === 200) {
        $("editor").close();
        snackbar(editing ? "Sign-in saved." : "Sign-in added.");
        editing = null;
        await loadEntries();
        return;
      }
      if (result.status === 400) {
        const titleMissing = !body.title.trim();
        const urlInvalid = !safeHttpUrl(body.url);
        $("entry-title").classList.toggle("invalid", titleMissing);
        $("entry-url").classList.toggle("invalid", urlInvalid);
        let text = "The sign-in could not be saved.";
        if (titleMissing && urlInvalid) text = "Enter a title and the full site address, starting with http:// or https://.";
        else if (titleMissing) text = "Enter a title.";
        else if (urlInvalid) text = "Enter the full site address, starting with http:// or https:// and without a # part.";
        else if (editing) text = "This sign-in no longer exists.";
        showMessage($("editor-message"), text);
        return;
      }
      showMessage($("editor-message"), "The sign-in could not be saved. Try again.");
    } catch (_) {
      /* a session end closes the editor */
    } finally {
      saveButton.disabled = false;
    }
  }

  function confirmDelete(entry) {
    deleting = entry;
    $("confirm-text").textContent = `“${entry.title}” is deleted from the vault. This cannot be undone.`;
    $("confirm-delete").showModal();
  }

  async function deleteConfirmed() {
    const entry = deleting;
    $("confirm-delete").close();
    deleting = null;
    if (!entry) return;
    try {
      const result = await api("DELETE", `/api/entries/${encodeURIComponent(entry.id)}`);
      snackbar(result.status === 200 ? "Sign-in deleted." : "This sign-in was already gone.");
      await loadEntries();
    } catch (_) { /* handled in api */ }
  }

  // --- Wiring --------------------------------------------------------------------------------

  $("unlock-form").addEventListener("submit", unlock);
  $("lock-button").addEventListener("click", lock);
  $("search").addEventListener("input", render);
  $("new-button").addEventListener("click", () => openEditor(null));
  $("editor-form").addEventListener("submit", saveEditor);
  $("editor-cancel").addEventListener("click", () => { editing = null; $("editor").close(); });
  $("entry-password-toggle").addEventListener("click", () => {
    const field = $("entry-password");
    const show = field.type === "password";
    field.type = show ? "text" : "password";
    $("entry-password-toggle").textContent = show ? "Hide" : "Show";
  });
  $("confirm-cancel").addEventListener("click", () => { deleting = null; $("confirm-delete").close(); });
  $("confirm-delete-button").addEventListener("click", deleteConfirmed);
  for (const type of ["pointerdown", "keydown", "wheel", "touchstart"]) {
    document.addEventListener(type, noteActivity, { passive: true });
  }
  showView("unlock");
})();
