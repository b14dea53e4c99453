#!/usr/bin/python3
"""Builds the packaged lessons in assets/ from content/, or checks what is there.

  tools/make_content.py              rebuild every lesson of both units, the videos, the answer
                                     sounds, the catalog and the book
  tools/make_content.py --unit 2     rebuild unit 2 only
  tools/make_content.py --unit 2 --lesson 3   rebuild lesson 3 of unit 2 only (default unit 1)
  tools/make_content.py --book       rebuild the ebook only
  tools/make_content.py --check      check the files in assets/ without rebuilding
  tools/make_content.py --phonemes   print what the voice says for each text it is handed
"""

import argparse
import json
import shutil
import sys

import asset_paths as paths
import book
import catalog
import check_content
import lesson_plan
import lesson_video
import pictures
import pronunciation
import speech
import strokes
from content_source import load_phrases, load_units, source_problems
from lesson_xml import data_file_xml
from spoken_texts import spoken_texts


def build_lesson(letters, me, phrases):
    paths.set_unit(me.unit)
    folder = paths.lesson_dir(me.lesson)
    if folder.exists():
        shutil.rmtree(folder)  # drops pictures and sounds of steps that no longer exist
    folder.mkdir(parents=True)
    paragraphs = lesson_plan.lesson_paragraphs(letters, me, phrases)
    paths.data_file(me.lesson).write_text(data_file_xml(paragraphs), encoding="utf-8")
    speech.speak_ogg(lesson_plan.lesson_greeting(me, phrases), paths.opening_sound(me.lesson))
    for p, para in enumerate(paragraphs, start=1):
        speech.speak_ogg(para.header, paths.paragraph_sound(me.lesson, p))
        for s, sub in enumerate(para.subtexts, start=1):
            speech.speak_ogg(sub.spoken, paths.subtext_sound(me.lesson, p, s))
            if sub.picture:
                pictures.save_png(pictures.render(sub.picture, pictures.PICTURE_SIZE, me.lesson),
                                  paths.subtext_picture(me.lesson, p, s))
            for c, said in enumerate(sub.spoken_choices, start=1):
                speech.speak_ogg(said, paths.choice_sound(me.lesson, p, s, c))
            for c, choice in enumerate(sub.choices, start=1):
                pictures.save_png(pictures.render(choice, pictures.CHOICE_SIZE, me.lesson),
                                  paths.choice_picture(me.lesson, p, s, c))
    mp4 = paths.video(me.lesson)
    mp4.parent.mkdir(parents=True, exist_ok=True)
    seconds = lesson_video.make_video(lesson_plan.video_slides(me, phrases), me.lesson, mp4)
    print(f"unit {me.unit} lesson {me.lesson} ({me.letter}): {sum(len(p.subtexts) for p in paragraphs)} steps, "
          f"video {seconds:.1f} s")


def stroke_problems(letters):
    """Checkpoints that miss the ink of the letter they are written for, and ink (a dot) that no
    stroke writes."""
    found = []
    for me in letters:
        for form, paths in me.strokes.items():
            index = lesson_plan.TRACED_FORMS.get(form)
            if index is None:
                continue  # the source check names it
            where = f"unit {me.unit} lesson {me.lesson} ({me.letter}): {form}"
            found += [f"{where} stroke {s} checkpoint {c} is off the letter's ink"
                      for s, c in strokes.off_ink(me.forms[index], paths)]
            untaken = strokes.untaken_ink(me.forms[index], paths)
            if untaken:
                found.append(f"{where}: no stroke passes over {untaken} piece(s) of the letter's "
                             f"ink (a dot without its stroke?)")
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--unit", type=int, help="rebuild this unit only")
    ap.add_argument("--lesson", type=int, help="rebuild this lesson only (of --unit, default 1)")
    ap.add_argument("--book", action="store_true", help="rebuild the ebook only")
    ap.add_argument("--check", action="store_true", help="check assets/ instead of building")
    ap.add_argument("--phonemes", action="store_true",
                    help="print the phonemes of each text the voice says, as table entries")
    args = ap.parse_args()

    units, phrases = load_units(), load_phrases()
    letters = [l for _, unit in units for l in unit]
    pages = book.load_pages(letters)
    spoken = spoken_texts(letters, phrases, pages)
    if args.phonemes:
        for text, said in pronunciation.said_texts(pronunciation.checked_texts(letters, spoken)):
            print(f"    {json.dumps(text, ensure_ascii=False)}: "
                  f"{json.dumps(said, ensure_ascii=False)},")
        return
    problems = (source_problems(letters) + book.source_problems(pages) +
                pronunciation.problems(letters, spoken) + stroke_problems(letters))
    if not problems and args.book:
        book.build(pages)
    elif not problems and not args.check:
        unit = args.unit or (1 if args.lesson else None)
        chosen = [l for l in letters if unit in (None, l.unit) and args.lesson in (None, l.lesson)]
        if not chosen:
            sys.exit(f"no unit {unit} lesson {args.lesson} in content/")
        for me in chosen:
            build_lesson(letters, me, phrases)
        if unit is None:
            speech.answer_sounds(paths.answer_sound(True).parent)
            catalog.write(units)
            book.build(pages)
    for u, (_, unit) in enumerate(units, start=1):
        paths.set_unit(u)
        problems += [f"unit {u} {p}" for p in check_content.problems(len(unit))]
    problems += (check_content.shared_problems() + catalog.problems(units) + book.problems())
    for p in problems:
        print("PROBLEM:", p)
    print(check_content.summary())
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
