"""Checks the packaged lessons the way the lesson screen will read them."""

import re
import shutil
import subprocess
import xml.etree.ElementTree as ET

from PIL import Image

import asset_paths as paths
import speech

KINDS = {"NRL", "TF", "MCQ", "COM", "MCH", "TRC", "VID"}
SEPARATOR, NO_TEXT, IMAGE_KEYWORD, SOUND_KEYWORD = "_SBR_", "NULLTEXT", "IS_IMAGE", "IS_SOUND"
MAX_CHOICES = 4
MAX_PICTURE_WIDTH = 512  # the widest a picture is shown; the screen itself allows 1440
MAX_ASSETS = 60 * 1024 * 1024
VIDEO_SECONDS = (20.0, 60.0)
KIND_OF_FILE = {".xml": "data", ".png": "pictures", ".ogg": "sounds", ".mp4": "videos"}


def clean(text):
    """The app's cleaning of every value read from a data file."""
    if not text:
        return text
    text = re.sub(" {2,}", " ", text).replace("\t", "")
    return text.strip(" ")


def no_text(text):
    return text.replace(" ", "") == NO_TEXT


def _subtexts(par):
    """(text, answer) of each sub-text, ending where the lesson screen stops reading."""
    found, n = [], 1
    while True:
        els = [par.find(f"{name}{n}") for name in ("Text", "TextAnimation", "Ans")]
        if any(e is None for e in els) or not clean(els[0].text or ""):
            return found
        found.append((clean(els[0].text or ""), clean(els[2].text or "")))
        n += 1


def _answer_problems(kind, answer, lesson, p, s):
    parts = answer.split(SEPARATOR)
    if kind == "TF" and parts[0] not in ("YES", "NO"):
        return ["true/false answer is neither YES nor NO"]
    if kind == "MCQ":
        if not 2 <= len(parts) <= MAX_CHOICES:
            return [f"{len(parts)} choices; the screen has 2 to {MAX_CHOICES}"]
        if clean(parts[0]) == IMAGE_KEYWORD:
            return [f"picture choice {c} missing" for c in range(1, len(parts) + 1)
                    if not paths.choice_picture(lesson, p, s, c).exists()]
        if any(not part.strip() for part in parts):
            return ["an empty text choice"]
        if parts.count(parts[0]) > 1:
            return ["the right choice appears twice, so a wrong tap could be right"]
    if kind == "MCH":
        m = len(parts) // 2
        if len(parts) % 2 or not 2 <= m <= MAX_CHOICES:
            return [f"{len(parts)} parts; a connect question has two rows of 2 to {MAX_CHOICES}"]
        found = []
        for c, part in enumerate(parts, start=1):
            item = clean(part)
            if item == IMAGE_KEYWORD and not paths.choice_picture(lesson, p, s, c).exists():
                found.append(f"connect picture {c} missing")
            elif not item:
                found.append(f"connect item {c} is empty")
        texts = [clean(x) for x in parts if clean(x) not in (IMAGE_KEYWORD, SOUND_KEYWORD)]
        if len(set(texts)) != len(texts):
            found.append("two connect items read the same, so a right pair could look wrong")
        return found
    if kind == "TRC":
        return _stroke_problems(lesson, p, s)
    if kind == "COM" and not any(part.strip() for part in parts):
        return ["no accepted answer"]
    if kind == "NRL" and answer != NO_TEXT:
        return ["a plain step's answer should be NULLTEXT"]
    return []


_CHECKPOINT = re.compile(r"-?\d+(\.\d+)?,-?\d+(\.\d+)?")


def _stroke_problems(lesson, p, s):
    """A tracing step needs its letter's picture and its strokes in the form the screen reads."""
    found = []
    if not paths.subtext_picture(lesson, p, s).exists():
        found.append("a tracing step without its letter's picture")
    par = ET.parse(paths.data_file(lesson)).getroot().findall("Paragraph")[p - 1]
    el = par.find(f"Strokes{s}")
    text = clean(el.text or "") if el is not None else ""
    strokes = [stroke.split() for stroke in text.split(";")]
    if not text or any(not stroke or not all(_CHECKPOINT.fullmatch(c) for c in stroke)
                       for stroke in strokes):
        found.append("a tracing step without strokes the screen can read")
    return found


def _picture_problems(png):
    with Image.open(png) as im:
        if im.width > MAX_PICTURE_WIDTH:
            return [f"{png.name} is {im.width} px wide, more than it is shown"]
    return []


def _video_problems(mp4):
    if not mp4.exists():
        return [f"video {mp4.name} missing"]
    if not shutil.which("ffprobe"):
        return []
    out = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration",
                          "-of", "csv=p=0", str(mp4)], capture_output=True, text=True)
    seconds = float(out.stdout or 0)
    if not VIDEO_SECONDS[0] <= seconds <= VIDEO_SECONDS[1]:
        return [f"video {mp4.name} lasts {seconds:.1f} s"]
    return []


def lesson_problems(lesson):
    data = paths.data_file(lesson)
    if not data.exists():
        return ["data file missing"]
    try:
        root = ET.parse(data).getroot()
    except ET.ParseError as e:
        return [f"data file is not well-formed: {e}"]
    found = []
    named = {data, paths.opening_sound(lesson)}
    paragraphs = root.findall("Paragraph")
    if not paragraphs:
        found.append("no paragraph")
    for p, par in enumerate(paragraphs, start=1):
        missing = [n for n in ("Type", "Header", "HeaderAnimation", "CulculateAns")
                   if par.find(n) is None]
        if missing:
            found.append(f"paragraph {p} lacks {', '.join(missing)}")
            continue
        kind = clean(par.find("Type").text or "")
        if kind not in KINDS:
            found.append(f"paragraph {p}: unknown kind {kind!r}")
        subtexts = _subtexts(par)
        if not subtexts:
            found.append(f"paragraph {p} has no sub-text")
        named.add(paths.paragraph_sound(lesson, p))
        for s, (text, answer) in enumerate(subtexts, start=1):
            where = f"paragraph {p} sub-text {s}"
            found += [f"{where}: {e}" for e in _answer_problems(kind, answer, lesson, p, s)]
            picture = paths.subtext_picture(lesson, p, s)
            if kind == "NRL" and no_text(text) and not picture.exists():
                found.append(f"{where}: shows neither text nor picture")
            named |= {paths.subtext_sound(lesson, p, s), picture}
            named |= {paths.choice_picture(lesson, p, s, c)
                      for c in range(1, len(answer.split(SEPARATOR)) + 1)}
            if kind == "MCH":
                named |= {paths.choice_sound(lesson, p, s, c)
                          for c, part in enumerate(answer.split(SEPARATOR), start=1)
                          if clean(part) == SOUND_KEYWORD}
            if kind == "MCQ" and clean(answer.split(SEPARATOR)[0]) != IMAGE_KEYWORD:
                named |= {paths.choice_sound(lesson, p, s, c)
                          for c in range(1, len(answer.split(SEPARATOR)) + 1)}
    for f in sorted(named):
        if f.suffix == ".ogg" and not f.exists():
            found.append(f"sound {f.name} missing")
    for f in sorted(paths.lesson_dir(lesson).iterdir()):
        if f not in named:
            found.append(f"{f.name} belongs to no step")
        elif f.suffix == ".png":
            found += _picture_problems(f)
    return found + _video_problems(paths.video(lesson))


def sizes():
    by_kind = {}
    for f in paths.ASSETS.rglob("*"):
        if f.is_file():
            kind = KIND_OF_FILE.get(f.suffix, "other")
            by_kind[kind] = by_kind.get(kind, 0) + f.stat().st_size
    return by_kind


def problems(lessons):
    """The lessons 1 … `lessons` of the unit the paths name."""
    found = []
    for lesson in range(1, lessons + 1):
        found += [f"lesson {lesson}: {p}" for p in lesson_problems(lesson)]
    return found


def shared_problems():
    found = [f"{paths.answer_sound(r).name} missing" for r in (True, False)
             if not paths.answer_sound(r).exists()]
    if not found:
        found += speech.answer_sound_problems(paths.answer_sound(True), paths.answer_sound(False))
    if sum(sizes().values()) > MAX_ASSETS:
        found.append(f"assets/ is larger than {MAX_ASSETS // 1048576} MB")
    return found


def summary():
    by_kind = sizes()
    parts = [f"{kind} {size / 1024:.0f} KiB" for kind, size in sorted(by_kind.items())]
    return f"assets/: {sum(by_kind.values()) / 1048576:.2f} MiB ({', '.join(parts)})"
