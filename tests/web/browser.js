// Debian's chromium driven by playwright-core (no browser download): headless, a fresh profile
// each run, touch on, and every console line kept, since the app writes its trace there.
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const siteUrl = process.env.HUROOF_WEB_URL;
if (!siteUrl) throw new Error("HUROOF_WEB_URL names the served site (scripts/test-web sets it)");

function chromiumPath() {
  if (process.env.HUROOF_CHROMIUM) return process.env.HUROOF_CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  } catch {
    throw new Error("no chromium on PATH (scripts/setup-web installs it; HUROOF_CHROMIUM names another)");
  }
}

// A browser with its own profile, which lives as long as the returned session: what the app
// stores (IndexedDB, the service worker's cache) survives a reload, as on a child's tablet.
export async function openBrowser({ width, height }) {
  const profile = mkdtempSync(join(tmpdir(), "huroof-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    viewport: { width, height },
    hasTouch: true,
    isMobile: false,
    args: [
      "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required",
    ],
  });
  const page = context.pages()[0] ?? (await context.newPage());
  const session = new Session(context, page, profile);
  return session;
}

export class Session {
  constructor(context, page, profile) {
    this.context = context;
    this.page = page;
    this.profile = profile;
    this.lines = [];
    this.errors = [];
    page.on("console", (m) => this.lines.push(m.text()));
    page.on("pageerror", (e) => this.errors.push(String(e)));
    // Beside the console's bare "Failed to load resource", which address it was.
    context.on("requestfailed", (r) => this.lines.push(`(request failed: ${r.url()} ${r.failure()?.errorText})`));
  }

  // Waits for a console line equal to `line` (or matching it, for a RegExp) printed after
  // `from` (an index into lines); returns the index after it.
  async waitLine(line, { from = 0, timeout = 60000 } = {}) {
    const matches = (l) => (line instanceof RegExp ? line.test(l) : l === line);
    const deadline = Date.now() + timeout;
    for (;;) {
      const i = this.lines.findIndex((l, k) => k >= from && matches(l));
      if (i >= 0) return i + 1;
      if (this.errors.length) throw new Error(`the page failed: ${this.errors.join("\n")}`);
      if (Date.now() > deadline)
        throw new Error(`no console line ${line} within ${timeout} ms; the last ones:\n` +
                        this.lines.slice(-15).join("\n"));
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  // Runs the next N frames of the page (the app draws once a frame).
  async frames(n) {
    await this.page.evaluate(
        (count) => new Promise((done) => {
          let k = 0;
          const tick = () => (++k >= count ? done() : requestAnimationFrame(tick));
          requestAnimationFrame(tick);
        }),
        n);
  }

  // A finger's tap at page pixels.
  async tap(x, y) {
    await this.page.touchscreen.tap(Math.round(x), Math.round(y));
  }

  // One finger down, moved or lifted at page pixels.
  async touch(type, x, y) {
    this.cdp ??= await this.context.newCDPSession(this.page);
    const points = type === "touchEnd" ? [] : [{ x: Math.round(x), y: Math.round(y), id: 1 }];
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  }

  // Plays a desktop automation script by touch: `click` taps where the desktop app's run of the
  // same script found the object (`taps`, from runDesktop), press/move/release are a finger,
  // frames are the page's frames, and the trace is the console. `screenshot NAME` keeps the
  // page's picture in shots[NAME]. What only a script can do (set, get, call, dump) is left out:
  // a child has none of it.
  async play(lines, taps) {
    let k = 0;
    let from = this.lines.length;
    this.shots ??= {};
    for (const raw of lines) {
      const line = raw.trim();
      if (!line || line.startsWith("#")) continue;
      const [command] = line.split(/\s+/, 1);
      const rest = line.slice(command.length).trim();
      const text = rest.startsWith('"') ? JSON.parse(rest) : rest;
      const [x, y] = rest.split(/\s+/).map(Number);
      switch (command) {
        case "frames": await this.frames(Number(rest)); break;
        case "seconds": await this.page.waitForTimeout(Number(rest) * 1000); break;
        case "click": await this.tap(...taps[k++]); await this.frames(1); break;
        case "press": await this.touch("touchStart", x, y); break;
        case "move": await this.touch("touchMove", x, y); break;
        case "release":  // the finger lifts where the script says, as SDL's last position
          await this.touch("touchMove", x, y);
          await this.touch("touchEnd", x, y);
          break;
        case "wait-trace":
        case "expect-trace": await this.waitLine(text, { from }); break;
        case "clear-trace": from = this.lines.length; break;
        case "screenshot": this.shots[rest] = await this.page.screenshot(); break;
        case "set": case "get": case "call": case "dump": case "list": case "help": break;
        default: throw new Error(`a page cannot play "${line}"`);
      }
    }
  }

  async close() {
    await this.cdp?.detach();
    await this.context.close();
    rmSync(this.profile, { recursive: true, force: true });
  }
}
