// The desktop app, headless, as the reference: a script run at the browser's size, with a dump of
// the scene before every tap so that the browser can tap the same pixels, and its screenshots.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const binary = process.env.HUROOF_DESKTOP;
if (!binary) throw new Error("HUROOF_DESKTOP names the desktop app (scripts/test-web sets it)");

// Each run's folder (scripts, dumps, screenshots, data) goes when the tests end.
const folders = [];
process.on("exit", () => folders.forEach((dir) => rmSync(dir, { recursive: true, force: true })));

// The centre of the first shown object of that name, depth first, as `click NAME` finds it.
export function centreOf(tree, name) {
  const stack = [tree];
  while (stack.length) {
    const node = stack.shift();
    if (node.shown === false) continue;
    if (node.name === name && node.rect) {
      const [x, y, w, h] = node.rect;
      return [x + w / 2, y + h / 2];
    }
    stack.unshift(...(node.children ?? []));
  }
  return null;
}

export function rectOf(tree, name) {
  const stack = [tree];
  while (stack.length) {
    const node = stack.shift();
    if (node.shown === false) continue;
    if (node.name === name && node.rect) return node.rect.map(Math.round);
    stack.unshift(...(node.children ?? []));
  }
  return null;
}

// Runs `lines` (script commands) in the desktop app at width x height. Each `click NAME` gets the
// window pixel it lands on; `screenshot NAME` and `dump NAME` write NAME.png / NAME.json in the
// run's folder. Returns { taps: [[x, y] for each click, in order], dir, trace }.
export function runDesktop(lines, { width, height }) {
  const dir = mkdtempSync(join(tmpdir(), "huroof-desktop-"));
  folders.push(dir);
  const script = [];
  let clicks = 0;
  for (const line of lines) {
    const [command, arg] = line.trim().split(/\s+/, 2);
    if (command === "click") script.push(`dump ${dir}/click${clicks++}.json`);
    if (command === "screenshot") script.push(`screenshot ${dir}/${arg}.png`);
    else if (command === "dump") script.push(`dump ${dir}/${arg}.json`);
    else script.push(line);
  }
  writeFileSync(join(dir, "run.script"), script.join("\n") + "\n");
  // As the browser build: the platform decides what is offered (no close button where the app
  // cannot quit).
  const args = ["--headless", "--platform", "web", "--width", String(width), "--height", String(height),
                "--script", join(dir, "run.script"), "--trace", join(dir, "trace.txt"),
                "--data", mkdtempSync(join(dir, "data-"))];
  if (process.env.HUROOF_RESOURCES) args.push("--resources", process.env.HUROOF_RESOURCES);
  execFileSync(binary, args, { stdio: ["ignore", "pipe", "pipe"], timeout: 300000 });
  const taps = [];
  let k = 0;
  for (const line of lines) {
    const [command, name] = line.trim().split(/\s+/, 2);
    if (command !== "click") continue;
    const tree = JSON.parse(readFileSync(join(dir, `click${k++}.json`), "utf8"));
    const at = centreOf(tree, name);
    if (!at) throw new Error(`the desktop app shows no ${name} to tap`);
    taps.push(at);
  }
  return { taps, dir, trace: readFileSync(join(dir, "trace.txt"), "utf8").split("\n") };
}

export const png = (run, name) => readFileSync(join(run.dir, `${name}.png`));
export const dump = (run, name) => JSON.parse(readFileSync(join(run.dir, `${name}.json`), "utf8"));
