// The browser's own decoder against ffmpeg in WebAssembly on a lesson clip, in Debian's chromium:
// frames per second and the CPU the browser's processes spent (all of them, read from /proc:
// the <video> decodes outside the page's main thread), per second of the clip.
//
//   node bench/web/media.mjs [CLIP]      (run from the repository; tests/web's npm ci first)
//
// With HUROOF_WEB_SITE (a built site) and HUROOF_DESKTOP (the desktop app, for where to tap), the
// app's own player too: lesson 2's video view, which plays u1l2w1.mp4, beside the main screen
// at rest, ten seconds each.
import { execFileSync, spawn } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, readdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, "../..");
const clip = resolve(process.argv[2] ?? join(root, "assets/AppData/videos/u1l2w1.mp4"));
const prefix = process.env.HUROOF_WEB_DEPS ?? join(root, "build/web-deps/prefix");
const site = mkdtempSync(join(tmpdir(), "huroof-media-"));
copyFileSync(clip, join(site, "clip.mp4"));
copyFileSync(join(here, "media.html"), join(site, "index.html"));
const env = { ...process.env, NODE_PATH: "/usr/share/nodejs" };
execFileSync("emcc", ["-O2", "-pthread", join(here, "decode.c"), `-I${prefix}/include`, `-L${prefix}/lib`,
  "-lavformat", "-lavcodec", "-lswscale", "-lswresample", "-lavutil", "-sPTHREAD_POOL_SIZE=4",
  "-sINITIAL_MEMORY=268435456", "-sPROXY_TO_PTHREAD", "-sEXIT_RUNTIME",
  "--preload-file", `${join(site, "clip.mp4")}@/clip.mp4`, "-o", join(site, "decode.js")], { env, stdio: "inherit" });

const port = 18000 + (process.pid % 1000);
const server = spawn(join(root, "scripts/serve-web"), [String(port)],
                     { env: { ...env, HUROOF_WEB_SITE: site }, stdio: "ignore" });
await new Promise((r) => setTimeout(r, 1000));
process.env.HUROOF_WEB_URL = `http://127.0.0.1:${port}/`;
const { openBrowser } = await import(join(root, "tests/web/browser.js"));

const tick = Number(execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }));
// CPU seconds of every process started with this profile.
function cpu(profile) {
  let total = 0;
  for (const pid of readdirSync("/proc").filter((p) => /^\d+$/.test(p))) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, "utf8").includes(profile)) continue;
      const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      total += (Number(fields[11]) + Number(fields[12])) / tick;
    } catch {}
  }
  return total;
}

async function measure(query, done) {
  const session = await openBrowser({ width: 800, height: 600 });
  const cdp = await session.context.newCDPSession(session.page);
  await cdp.send("Performance.enable");
  const before = cpu(session.profile);
  const t0 = Date.now();
  await session.page.goto(process.env.HUROOF_WEB_URL + "index.html?" + query);
  await session.waitLine(done, { timeout: 300000 });
  const wall = (Date.now() - t0) / 1000;
  const used = cpu(session.profile) - before;
  const task = (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const line = session.lines.filter((l) => l.startsWith("media: ")).pop();
  await session.close();
  return { line, wall, cpu: used, mainThread: task };
}

try {
  const seconds = 10;
  const idle = await measure(`mode=idle&seconds=${seconds}`, /^media: idle /);
  console.log(`the page at rest: ${(idle.cpu / seconds).toFixed(2)} CPU-s per second (all its processes)`);
  const video = await measure(`mode=video&seconds=${seconds}`, /^media: video /);
  const [, frames, , ms] = video.line.match(/video (\d+) frames (\S+) in (\d+) ms/);
  console.log(`<video> + drawImage/getImageData: ${(frames / (ms / 1000)).toFixed(1)} frames/s shown, ` +
              `${(video.cpu / seconds).toFixed(2)} CPU-s per clip second (page main thread ${(video.mainThread / seconds).toFixed(3)})`);
  for (const threads of [1, 2]) {
    const wasm = await measure(`mode=wasm&threads=${threads}`, /^media: wasm decoded /);
    const [, f, , ms, clipSeconds] = wasm.line.match(/decoded (\d+) frames (\S+) in (\d+) ms, clip ([\d.]+) s/);
    console.log(`ffmpeg wasm, ${threads} thread(s): ${(f / (ms / 1000)).toFixed(1)} frames/s decoded to RGBA, ` +
                `${(wasm.cpu / clipSeconds).toFixed(2)} CPU-s per clip second (${f} frames, ${clipSeconds} s clip, ` +
                `${(ms / 1000).toFixed(1)} s decoding)`);
  }
  if (process.env.HUROOF_WEB_SITE) await appPlayer(seconds);
} finally {
  server.kill("SIGTERM");
}

async function appPlayer(seconds) {
  const appPort = port + 1;
  const appServer = spawn(join(root, "scripts/serve-web"), [String(appPort)], { env, stdio: "ignore" });
  try {
    await new Promise((r) => setTimeout(r, 1000));
    const { runDesktop } = await import(join(root, "tests/web/desktop.js"));
    const [lesson] = runDesktop(["frames 1", "click LessonButton2"], { width: 800, height: 600 }).taps;
    const session = await openBrowser({ width: 800, height: 600 });
    await session.page.goto(`http://127.0.0.1:${appPort}/`);
    const play = session.page.locator("#play");
    await play.waitFor({ state: "visible", timeout: 120000 });
    const box = await play.boundingBox();
    await session.tap(box.x + box.width / 2, box.y + box.height / 2);
    await session.waitLine("Catalog file read: 2 units");
    const fetching = session.page.locator("#fetching");
    const spent = async () => {
      await fetching.waitFor({ state: "hidden", timeout: 120000 });
      await session.page.waitForTimeout(1000);
      const before = cpu(session.profile);
      await session.page.waitForTimeout(seconds * 1000);
      return (cpu(session.profile) - before) / seconds;
    };
    const rest = await spent();
    await session.tap(...lesson);
    await session.waitLine("First URLLocalFile iS: AppData/videos/u1l2w1");
    const playing = await spent();
    await session.close();
    console.log(`the app's own player (lesson 2's video view): ${playing.toFixed(2)} CPU-s per clip second, ` +
                `the app's main screen at rest ${rest.toFixed(2)}`);
  } finally {
    appServer.kill("SIGTERM");
  }
}
