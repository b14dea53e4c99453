#!/usr/bin/python3
"""Builds the packaged lessons in assets/ from content/, or checks what is there.

  tools/make_content.py              rebuild every lesson, its video and the answer sounds
  tools/make_content.py --lesson 3   rebuild lesson 3 only
  tools/make_content.py --book       rebuild the ebook only
  tools/make_content.py --check      check the files in assets/ without rebuilding
"""

import argparse
import shutil
import sys

import asset_paths as paths
import book
import check_content
import lesson_plan
import lesson_video
import pictures
import speech
from content_source import load_letters, load_phrases, source_problems
from lesson_xml import data_file_xml


def build_lesson(letters, me, phrases):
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
            for c, choice in enumerate(sub.choices, start=1):
                pictures.save_png(pictures.render(choice, pictures.CHOICE_SIZE, me.lesson),
                                  paths.choice_picture(me.lesson, p, s, c))
    mp4 = paths.video(me.lesson)
    mp4.parent.mkdir(parents=True, exist_ok=True)
    seconds = lesson_video.make_video(lesson_plan.video_slides(me, phrases), me.lesson, mp4)
    print(f"lesson {me.lesson} ({me.letter}): {sum(len(p.subtexts) for p in paragraphs)} steps, "
          f"video {seconds:.1f} s")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--lesson", type=int, help="rebuild this lesson only")
    ap.add_argument("--book", action="store_true", help="rebuild the ebook only")
    ap.add_argument("--check", action="store_true", help="check assets/ instead of building")
    args = ap.parse_args()

    letters, phrases = load_letters(), load_phrases()
    pages = book.load_pages(letters)
    problems = source_problems(letters) + book.source_problems(pages)
    if not problems and args.book:
        book.build(pages)
    elif not problems and not args.check:
        chosen = [l for l in letters if args.lesson in (None, l.lesson)]
        if not chosen:
            sys.exit(f"no lesson {args.lesson} in content/letters.json")
        for me in chosen:
            build_lesson(letters, me, phrases)
        if args.lesson is None:
            speech.answer_sounds(paths.answer_sound(True).parent)
            book.build(pages)
    problems += check_content.problems(len(letters)) + book.problems()
    for p in problems:
        print("PROBLEM:", p)
    print(check_content.summary())
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
