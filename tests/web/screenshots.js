// Remakes docs/web/: the browser build in Debian's chromium at a phone's and a tablet's size (the
// first screen with its play picture, the main screen, a lesson's step), tapped as a child does.
// Run by scripts/screenshots-web, which builds and serves the site.
import { mkdirSync, writeFileSync } from "node:fs";
import { openBrowser, siteUrl } from "./browser.js";
import { runDesktop } from "./desktop.js";

const out = new URL("../../docs/web/", import.meta.url);
mkdirSync(out, { recursive: true });

const lesson = [
  'set NetChcker.ProbeAddress "http://127.0.0.1:9/"',
  "frames 1",
  "click LessonButton2",
  'wait-trace "Lesson tap 1: the network check answered"',
  "frames 2",
  "click showQuestionsBTN",
  "seconds 4",
  "screenshot step",
];

for (const [width, height] of [[360, 640], [800, 1280]]) {
  const app = await openBrowser({ width, height });
  try {
    await app.page.goto(siteUrl);
    const play = app.page.locator("#play");
    await play.waitFor({ state: "visible", timeout: 120000 });
    writeFileSync(new URL(`play-${width}x${height}.png`, out), await app.page.screenshot());
    const box = await play.boundingBox();
    await app.tap(box.x + box.width / 2, box.y + box.height / 2);
    await app.waitLine("Catalog file read: 2 units");
    await app.frames(20);
    writeFileSync(new URL(`main-${width}x${height}.png`, out), await app.page.screenshot());
    const desktop = runDesktop(lesson, { width, height });
    await app.play(lesson, desktop.taps);
    await app.page.locator("#fetching").waitFor({ state: "hidden", timeout: 60000 });
    writeFileSync(new URL(`lesson-${width}x${height}.png`, out), app.shots.step);
  } finally {
    await app.close();
  }
}
