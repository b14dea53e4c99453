// The browser build as a child uses it on a tablet, in order in one browser profile: the first
// screen, a lesson tapped through, a reload that keeps its stars, the book, the board, and the
// app opened and played again with the server gone. Every tap lands where the desktop app, run
// with the same script at the same size, shows the object; every screen is compared with the
// desktop app's picture of it.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { openBrowser, siteUrl } from "./browser.js";
import { dump, png, rectOf, runDesktop } from "./desktop.js";
import { mismatch } from "./compare.js";

const size = { width: 800, height: 600 };
// Screens may differ in antialiasing and the odd glyph edge; a missing or moved control, a wrong
// screen or a blank canvas is far over this.
const bound = 0.01;

const lines = (text) => text.split("\n");
let app;
let firstMain;

// The page's Play button (sound may start only from a tap), then the main screen.
async function start() {
  const play = app.page.locator("#play");
  await play.waitFor({ state: "visible", timeout: 120000 });
  const box = await play.boundingBox();
  const from = app.lines.length;
  await app.tap(box.x + box.width / 2, box.y + box.height / 2);
  await app.waitLine("Catalog file read: 2 units", { from });
  await settle();
}

// Nothing is being fetched, and the screen has had frames to draw what came.
async function settle() {
  await app.page.locator("#fetching").waitFor({ state: "hidden", timeout: 60000 });
  await app.frames(10);
}

// HUROOF_KEEP_SCREENSHOTS=DIR keeps both pictures of each comparison for a look.
let kept = 0;
async function expectLike(shot, desktopShot, what, rect = null) {
  if (process.env.HUROOF_KEEP_SCREENSHOTS) {
    const name = join(process.env.HUROOF_KEEP_SCREENSHOTS, `web-${++kept}-${what.replace(/\W+/g, "-")}`);
    writeFileSync(`${name}-browser.png`, shot);
    writeFileSync(`${name}-desktop.png`, desktopShot);
  }
  const { share, why } = await mismatch(app.context, shot, desktopShot, { rect });
  assert.ok(share <= bound, `${what} differs from the desktop app's: ${why}`);
}

before(async () => {
  app = await openBrowser(size);
});
after(async () => {
  await app?.close();
});

test("the main screen opens cross-origin isolated and looks as on the desktop", async () => {
  await app.page.goto(siteUrl);
  assert.equal(await app.page.evaluate(() => self.crossOriginIsolated), true);
  await start();
  firstMain = await app.page.screenshot();
  const desktop = runDesktop(lines("frames 3\nscreenshot main"), size);
  await expectLike(firstMain, png(desktop, "main"), "the main screen");
});

// The desktop suite's lesson by taps: Next alone, the true/false steps answered, to the closing
// step and back to the list. (Its traced letters are left out: Next goes on without them.)
const walk = lines(readFileSync(new URL("../e2e/lesson_by_taps.script", import.meta.url), "utf8")
                       .replaceAll("@DEAD@", "http://127.0.0.1:9/")
                       .replace(/^@TRACE\d@$/gm, "")
                       .replace(/@OUT@\/([\w-]+)\.\w+/g, "$1"))
                 .concat(["screenshot list"]);
let walked;

test("a lesson tapped through reaches its closing step and its stars", async () => {
  walked = runDesktop(walk, size);
  assert.ok(walked.trace.includes("The lesson is done: 1 stars"), "the desktop run's own walk");
  const from = app.lines.length;
  await app.play(walk, walked.taps);
  await app.waitLine("The lesson is done: 1 stars", { from });
  await settle();
  await expectLike(app.shots["lesson-end"], png(walked, "lesson-end"), "the closing step");
  await expectLike(app.shots.list, png(walked, "list"), "the list after the lesson");
});

test("a reload keeps the lesson's stars", async () => {
  const button = rectOf(dump(walked, "list"), "LessonButton2");
  // Writes reach IndexedDB a moment after the screen changed.
  await app.page.waitForTimeout(1000);
  await app.page.reload();
  await start();
  const shot = await app.page.screenshot();
  await expectLike(shot, png(walked, "list"), "the lesson's button after a reload", button);
  const before = await mismatch(app.context, shot, firstMain, { rect: button });
  assert.ok(before.share > bound, "the button looks as it did before the lesson: no stars shown");
});

test("the book opens and turns a page", async () => {
  // The list's corner buttons find their places in the first frames.
  const script = lines("frames 3\nclick EbookBTN\nframes 2\nexpect-trace \"Ebook Started successfully\"\n" +
                       "frames 30\nclick NextPageBTN\nframes 30\nscreenshot page");
  const desktop = runDesktop(script, size);
  const from = app.lines.length;
  await app.play(script, desktop.taps);
  await settle();
  await app.waitLine(/^Total Songes in play List is: /, { from });
  await expectLike(app.shots.page, png(desktop, "page"), "the book's second page");
});

test("the board takes a finger's stroke", async () => {
  // Back to the list first, then the board, and a wave drawn across it.
  const stroke = ["press 300 330", "frames 1"];
  for (let k = 1; k <= 30; ++k)
    stroke.push(`move ${300 + k * 8} ${330 + Math.round(60 * Math.sin(k / 5))}`, "frames 1");
  stroke.push("release 540 330", "frames 5", "screenshot board");
  const script = ["click BackToMainBTN", "frames 5", "click DrawBoardBTN", "frames 5", ...stroke];
  const desktop = runDesktop(["click EbookBTN", "frames 5", ...script], size);
  const from = app.lines.length;
  await app.play(script, desktop.taps.slice(1));
  await app.waitLine("Done Adding", { from });
  await expectLike(app.shots.board, png(desktop, "board"), "the board with its stroke");
});

test("with the server gone the app still opens and plays a lesson", async () => {
  const server = Number(process.env.HUROOF_WEB_SERVER_PID);
  assert.ok(server > 0, "HUROOF_WEB_SERVER_PID names the server (scripts/test-web sets it)");
  process.kill(server, "SIGTERM");
  for (let k = 0; k < 100; ++k) {
    const up = await fetch(siteUrl).then(() => true, () => false);
    if (!up) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  await assert.rejects(fetch(siteUrl), "the server still answers");
  await app.page.reload();
  await start();
  const script = walk.slice(0, walk.findIndex((l) => l.startsWith("click AoutPToggleCom")) + 1)
                     .concat(["frames 101", "click NextButton", "frames 30", "screenshot step"]);
  const desktop = runDesktop(script, size);
  const from = app.lines.length;
  await app.play(script, desktop.taps);
  await app.waitLine("@@@@@@@@@@@@@@@@@@@@@@@@@@ CurrentStep= 2", { from });
  await expectLike(app.shots.step, png(desktop, "step"), "the lesson's second step, offline");
});
