// A person's whole path through the browser vault page in Debian's Chromium: unlock, list,
// search, create (with a validation message first), reveal, copy, edit, delete, lock and expiry,
// once while the app itself is unlocked and once while it is locked; then a master-password change
// and the back-off, and the app's own records checked. The server is the test program named by
// ZORREL_E2E_SERVER (the real vault controller).
import { chromium } from "playwright-core";
import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import assert from "node:assert/strict";

const serverProgram = process.env.ZORREL_E2E_SERVER;
const artifacts = process.env.ZORREL_E2E_ARTIFACTS || path.resolve("../artifacts");
const masterPassword = "e2e master password";
assert.ok(serverProgram, "ZORREL_E2E_SERVER names the test server program");

function startServer() {
  const server = spawn(serverProgram, ["--port", "0"], { stdio: ["pipe", "pipe", "inherit"] });
  let output = "";
  const waiters = [];
  server.stdout.on("data", (chunk) => {
    output += chunk.toString();
    for (const waiter of [...waiters]) waiter();
  });
  const waitFor = (pattern) => new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`server did not print ${pattern}`)), 30000);
    const check = () => {
      const match = output.match(pattern);
      if (!match) return;
      output = output.slice(match.index + match[0].length);
      clearTimeout(timer);
      waiters.splice(waiters.indexOf(check), 1);
      resolve(match);
    };
    waiters.push(check);
    check();
  });
  return { server, waitFor, send: (line) => server.stdin.write(line + "\n") };
}

const { server, waitFor, send } = startServer();
const userDataDir = mkdtempSync(path.join(tmpdir(), "zorrel-e2e-"));
let context;
const problems = [];
try {
  const [, port] = await waitFor(/READY (\d+)\n/);
  const origin = `http://127.0.0.1:${port}`;
  context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--no-first-run"],
    viewport: { width: 1000, height: 860 },
  });
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin });
  const page = context.pages()[0] || await context.newPage();
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    // Answers with an error status are logged by the browser; the flow checks those it expects.
    if (message.type() === "error" && !message.text().startsWith("Failed to load resource")) {
      problems.push(`console: ${message.text()}`);
    }
  });
  page.on("response", (response) => {
    const url = new URL(response.url());
    if (response.status() === 404 && url.pathname !== "/favicon.ico") problems.push(`404 for ${url.pathname}`);
  });
  page.on("dialog", (dialog) => { problems.push(`script dialog: ${dialog.message()}`); dialog.dismiss(); });

  const titles = () => page.locator("#entry-list .entry-title").allTextContents();
  const entryTitled = (title) =>
    page.locator(".entry", { has: page.locator(".entry-title", { hasText: title }) });
  const unlockPage = async (password) => {
    await page.fill("#unlock-password", password);
    await page.click("#unlock-button");
    await page.locator("#entry-list .entry").first().waitFor();
  };
  const records = async () => {
    send("count");
    return JSON.parse((await waitFor(/RECORDS (.*)\n/))[1]);
  };
  const seeded = ["<img src=x onerror=alert(1)>", "은행 계정"];

  // The whole path, the same whether the app itself is unlocked or locked. listed: the titles the
  // list must show at the start.
  async function personsPath(mode, listed) {
    // The root redirects to the page.
    await page.goto(`${origin}/`);
    assert.equal(new URL(page.url()).pathname, "/zorrel");
    await page.locator("#unlock-view").waitFor();

    // A wrong password, then the right one.
    await page.fill("#unlock-password", "not the password");
    await page.click("#unlock-button");
    await page.locator("#unlock-message", { hasText: "Wrong password" }).waitFor();
    await page.fill("#unlock-password", masterPassword);
    await page.click("#unlock-button");
    await page.locator("#vault-view").waitFor();
    await page.locator("#lock-button").waitFor();

    // The list: the browser-vault sign-ins only; record text is shown as text, never as markup.
    await page.locator("#entry-list .entry").first().waitFor();
    assert.deepEqual((await titles()).sort(), [...listed].sort(), mode);
    assert.equal(await page.locator("#entry-list img, #entry-list b").count(), 0);
    const links = page.locator("#entry-list .entry-url a", { hasText: "bank.example" });
    assert.equal(await links.count(), 1, "a link for the checked https address");
    assert.equal(await links.first().getAttribute("href"), "https://bank.example/login");
    assert.equal(await links.first().getAttribute("rel"), "noopener noreferrer");
    assert.equal(await entryTitled("<img src=x").locator(".entry-url a").count(), 0, "no link for javascript:");

    await page.fill("#search", "bank");
    assert.deepEqual(await titles(), ["은행 계정"]);
    await page.fill("#search", "");

    // Create: a bare host name is refused with the API's message, the full address is taken.
    await page.click("#new-button");
    await page.fill("#entry-title", "Home mail");
    await page.fill("#entry-url", "mail.example");
    await page.fill("#entry-user", "me@mail.example");
    await page.fill("#entry-password", "Mail-Secret-1");
    await page.fill("#entry-note", "personal");
    await page.click("#editor-save");
    await page.locator("#editor-message", { hasText: "full site address" }).waitFor();
    await page.fill("#entry-url", "https://mail.example/inbox");
    await page.click("#editor-save");
    await page.locator("#editor").waitFor({ state: "hidden" });
    const mail = entryTitled("Home mail");
    await mail.waitFor();

    // Reveal and copy the password.
    await mail.locator(".reveal").click();
    await mail.locator(".entry-password", { hasText: "Mail-Secret-1" }).waitFor();
    await mail.locator(".copy-password").click();
    await page.locator("#snackbar", { hasText: "45 seconds" }).waitFor();
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "Mail-Secret-1");
    if (mode === "unlocked") {
      mkdirSync(artifacts, { recursive: true });
      await page.screenshot({ path: path.join(artifacts, "zorrel_e2e.png"), fullPage: true });
    }

    // Edit without typing a password: the stored one stays.
    await mail.locator(".edit").click();
    await page.fill("#entry-title", "Home mail (family)");
    await page.click("#editor-save");
    await page.locator("#editor").waitFor({ state: "hidden" });
    const edited = entryTitled("Home mail (family)");
    await edited.waitFor();
    await edited.locator(".reveal").click();
    await edited.locator(".entry-password", { hasText: "Mail-Secret-1" }).waitFor();

    // Delete it.
    await edited.locator(".delete").click();
    await page.locator("#confirm-delete").waitFor();
    await page.click("#confirm-delete-button");
    await edited.waitFor({ state: "detached" });
    assert.deepEqual((await titles()).sort(), [...listed].sort(), mode);

    // One sign-in that stays, for the check in the app afterwards.
    const kept = `Kept while ${mode}`;
    await page.click("#new-button");
    await page.fill("#entry-title", kept);
    await page.fill("#entry-url", `https://${mode}.example`);
    await page.fill("#entry-user", "keeper");
    await page.fill("#entry-password", "Kept-Secret-1");
    await page.click("#editor-save");
    await page.locator("#editor").waitFor({ state: "hidden" });
    await entryTitled(kept).waitFor();

    // Lock: the locked view, nothing of the list left in the page.
    await page.click("#lock-button");
    await page.locator("#unlock-message", { hasText: "Locked" }).waitFor();
    assert.equal(await page.locator("#entry-list .entry").count(), 0);
    assert.ok(await page.locator("#vault-view").isHidden());

    // Expiry: five minutes of silence end the session at the next request.
    await unlockPage(masterPassword);
    send("advance 301");
    await waitFor(/ADVANCED\n/);
    await page.locator("#entry-list .reveal").first().click();
    await page.locator("#unlock-message", { hasText: "session has ended" }).waitFor();
    assert.ok(await page.locator("#vault-view").isHidden());
    return [...listed, kept];
  }

  // While the app is unlocked, the page edits the open vault.
  let listed = await personsPath("unlocked", seeded);
  const open = await records();
  assert.equal(open.status, "unlocked");
  assert.ok(open.titles.includes("Kept while unlocked"));
  assert.ok(!open.titles.some((title) => title.startsWith("Home mail")));

  // While it is locked, the page works on the vault file with its session's key.
  send("lock-app");
  await waitFor(/STATUS locked\n/);
  listed = await personsPath("locked", listed);

  // A master-password change ends the page's session; only the new password opens one.
  const newPassword = "new e2e master password";
  await unlockPage(masterPassword);
  send(`change-password ${newPassword}`);
  await waitFor(/PASSWORD changed\n/);
  await page.locator("#entry-list .reveal").first().click();
  await page.locator("#unlock-message", { hasText: "session has ended" }).waitFor();
  await page.fill("#unlock-password", masterPassword);
  await page.click("#unlock-button");
  await page.locator("#unlock-message", { hasText: "Wrong password" }).waitFor();
  await unlockPage(newPassword);
  assert.deepEqual((await titles()).sort(), [...listed].sort());
  await page.click("#lock-button");
  await page.locator("#unlock-message", { hasText: "Locked" }).waitFor();

  // The back-off shows its wait and holds the button.
  for (let i = 0; i < 5; ++i) {
    await page.fill("#unlock-password", `guess ${i}`);
    await page.click("#unlock-button");
    await page.locator("#unlock-message", { hasText: i < 4 ? "Wrong password" : "Try again in" }).waitFor();
    await page.waitForFunction(() => !document.querySelector("#unlock-message").textContent.startsWith("Checking"));
  }
  assert.ok(await page.locator("#unlock-button").isDisabled());

  // Unlocked again, the app holds what the page created while it was locked.
  send("unlock-app");
  await waitFor(/STATUS unlocked\n/);
  const reopened = await records();
  assert.equal(reopened.status, "unlocked");
  for (const title of ["Kept while unlocked", "Kept while locked", "Work mail", ...seeded]) {
    assert.ok(reopened.titles.includes(title), `${title} is in the vault`);
  }
  assert.ok(!reopened.titles.some((title) => title.startsWith("Home mail")));

  assert.deepEqual(problems, []);
  console.log("zorrel e2e: the whole path passed");
} finally {
  if (context) await context.close();
  send("quit");
  server.stdin.end();
  setTimeout(() => server.kill("SIGKILL"), 3000).unref();
  rmSync(userDataDir, { recursive: true, force: true });
}
