// The desktop sign-in in Debian's Chromium: the browser opens the consent page of the fake
// token server (cloud_signin_testprog), which sends it back to the app's loopback listener; the
// listener answers with its short page and the sign-in stores the credentials. Then once with a
// forged state, which the app refuses.
import { chromium } from "playwright-core";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import assert from "node:assert/strict";

const program = process.env.CLOUD_SIGNIN_PROGRAM;
assert.ok(program, "CLOUD_SIGNIN_PROGRAM names the sign-in test program");

function start(args) {
  const child = spawn(program, args, { stdio: ["ignore", "pipe", "inherit"] });
  let output = "";
  const waiters = [];
  child.stdout.on("data", (chunk) => {
    output += chunk.toString();
    for (const waiter of [...waiters]) waiter();
  });
  const waitFor = (pattern) => new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`program did not print ${pattern}`)), 30000);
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
  return { child, waitFor };
}

const userDataDir = mkdtempSync(path.join(tmpdir(), "cloud-signin-e2e-"));
let context;
const children = [];
try {
  context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--no-first-run"],
  });

  for (const { args, text, result, stored } of [
    { args: [], text: "You can close this window", result: "true", stored: "yes" },
    { args: ["--forge-state"], text: "did not complete", result: "false", stored: "no" },
  ]) {
    const { child, waitFor } = start(args);
    children.push(child);
    const page = await context.newPage();
    const [, url] = await waitFor(/OPEN (\S+)\n/);
    const response = await page.goto(url);
    assert.equal(new URL(page.url()).hostname, "127.0.0.1", "the browser came back to the loopback listener");
    assert.equal(response.status(), 200);
    assert.ok((await page.textContent("body")).includes(text), `the page says "${text}"`);
    assert.equal((await waitFor(/RESULT (\w+)\n/))[1], result);
    assert.equal((await waitFor(/STORED (\w+)\n/))[1], stored);
    // One request answered, then the listener is closed.
    const again = await page.goto(page.url()).then(() => "answered", () => "refused");
    assert.equal(again, "refused", "the listener answers one request only");
    await page.close();
    console.log(`sign-in ${args.join(" ") || "(plain)"}: ok`);
  }
} finally {
  if (context) await context.close();
  for (const child of children) child.kill();
  rmSync(userDataDir, { recursive: true, force: true });
}
