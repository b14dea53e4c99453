#!/usr/bin/env python3
"""Runs the benchmarks of a build and prints one Markdown table: each figure beside its anchor,
measured in the same run, and their ratio, from the median of several repetitions. With --before,
the same benchmarks of a second build run too (alternating with this one's, so both see the same
machine) and the table shows both. Times are CPU time of the benchmark's thread, except where the
work runs on other threads or processes (video decoding, start-up), which are timed by the clock.

    tools/bench_table.py build/release [--before OTHER_BUILD] [--repetitions 5] [--only PROGRAM...]
"""

import argparse
import json
import re
import subprocess
import sys
from pathlib import Path

# (row, figure, anchor, goal): a figure or an anchor is (program, benchmark, counter or None); a
# missing anchor means the figure stands alone. The ratio is figure / anchor.
ROWS = [
    ("main screen: update per frame (µs)", ("frame_bench", "update/mainScreen", None),
     ("frame_bench", "BM_EmptyFrame", None), "update under 20 µs"),
    ("main screen: draw per frame (µs)", ("frame_bench", "draw/mainScreen", None),
     ("frame_bench", "BM_EmptyFrame", None), ""),
    ("main screen: draw per frame (µs), beside its frame's paints made by plain SDL calls, same textures", ("frame_bench", "draw/mainScreen", None),
     ("frame_bench", "paintPlainly/mainScreen", None), ""),
    ("lesson step: draw per frame (µs), beside its frame's paints made by plain SDL calls, same textures", ("frame_bench", "draw/lessonStep", None),
     ("frame_bench", "paintPlainly/lessonStep", None), ""),
    ("lesson step: update per frame (µs)", ("frame_bench", "update/lessonStep", None),
     ("frame_bench", "update/mainScreen", None), ""),
    ("lesson step: draw per frame (µs), beside the main screen's", ("frame_bench", "draw/lessonStep", None),
     ("frame_bench", "draw/mainScreen", None), "at most 1.0"),
    ("FixMe, measured wrapping, 1,000 words (µs), beside shaping them", ("fixmyarabic_bench", "fixMe/measuredWrapping/1000", None),
     ("fixmyarabic_bench", "shaperAlone/1000", None), ""),
    ("FixMe, measured wrapping: 1,000 words beside 100", ("fixmyarabic_bench", "fixMe/measuredWrapping/1000", None),
     ("fixmyarabic_bench", "fixMe/measuredWrapping/100", None), "at most 11"),
    ("FixMe, measured wrapping: 10,000 words beside 1,000", ("fixmyarabic_bench", "fixMe/measuredWrapping/10000", None),
     ("fixmyarabic_bench", "fixMe/measuredWrapping/1000", None), "at most 11"),
    ("FixMe, word-count wrapping: 10,000 words beside 1,000", ("fixmyarabic_bench", "fixMe/wordCountWrapping/10000", None),
     ("fixmyarabic_bench", "fixMe/wordCountWrapping/1000", None), "at most 11"),
    ("shaping 1,000 words on one line (µs), beside ICU", ("shaper_bench", "shapeWords/oneLine/1000", None),
     ("shaper_bench", "shapeWords/icuOneLine/1000", None), "at most 1.0"),
    ("shaping 1,000 words in lines of 13 (µs), beside ICU", ("shaper_bench", "shapeWords/linesOf13/1000", None),
     ("shaper_bench", "shapeWords/icuLinesOf13/1000", None), "at most 1.0"),
    ("shaping on one line: 10,000 words beside 1,000", ("shaper_bench", "shapeWords/oneLine/10000", None),
     ("shaper_bench", "shapeWords/oneLine/1000", None), "at most 11"),
    ("ICU on one line: 10,000 words beside 1,000", ("shaper_bench", "shapeWords/icuOneLine/10000", None),
     ("shaper_bench", "shapeWords/icuOneLine/1000", None), ""),
    ("shaping as FixMe does: 10,000 words beside 1,000", ("fixmyarabic_bench", "shaperAlone/10000", None),
     ("fixmyarabic_bench", "shaperAlone/1000", None), "at most 11"),
    ("lesson load, 100 paragraphs (ms), beside pugixml parsing it", ("lesson_load_bench", "BM_StrartLesson/with_screen_trace/100", None),
     ("lesson_load_bench", "BM_PugixmlParseOnly/100", None), ""),
    ("lesson load: 100 paragraphs beside 10", ("lesson_load_bench", "BM_StrartLesson/with_screen_trace/100", None),
     ("lesson_load_bench", "BM_StrartLesson/with_screen_trace/10", None), "at most 11"),
    ("lesson load: 1,000 paragraphs beside 100", ("lesson_load_bench", "BM_StrartLesson/with_screen_trace/1000", None),
     ("lesson_load_bench", "BM_StrartLesson/with_screen_trace/100", None), "at most 11"),
    ("session of 200 openings: ms per opening 113-200 beside 1-14", ("lesson_load_bench", "BM_Session200Openings", "ms_per_opening_113_200"),
     ("lesson_load_bench", "BM_Session200Openings", "ms_per_opening_1_14"), "about 1.0"),
    ("opening the first packaged lesson with its pictures (ms), beside parsing it and decoding its first step's pictures", ("lesson_load_bench", "BM_StrartPackagedLesson", None),
     ("lesson_load_bench", "BM_PackagedLessonParsedWithFirstPictures", None), "at most 6 ms"),
    ("longest frame of a step in the walk through the first packaged lesson, in ms", ("lesson_load_bench", "BM_WalkPackagedLesson", "longest_step_frame_ms"),
     None, "under a frame (16.7 ms)"),
    ("video player decoding a lesson clip (ms), beside libav decoding to RGBA in process, one thread", ("video_decode_bench", "BM_VideoPlayerDecode", None),
     ("video_decode_bench", "BM_LibavDecodeToRgbaOneThread", None), ""),
    ("video player decoding a lesson clip (ms), beside libav decoding its pictures to RGBA and resampling its sound in process, one thread", ("video_decode_bench", "BM_VideoPlayerDecode", None),
     ("video_decode_bench", "BM_LibavDecodeToRgbaWithSoundOneThread", None), ""),
    ("video player decoding a lesson clip, CPU time of all its threads (ms), beside that libav decode of pictures and sound", ("video_decode_bench", "BM_VideoPlayerDecode", "cpu_ms"),
     ("video_decode_bench", "BM_LibavDecodeToRgbaWithSoundOneThread", "cpu_ms"), "at most 1.05"),
    ("video player decoding a lesson clip, CPU time of all its threads (ms), beside that libav decode of its pictures alone (the old anchor)", ("video_decode_bench", "BM_VideoPlayerDecode", "cpu_ms"),
     ("video_decode_bench", "BM_LibavDecodeToRgbaOneThread", "cpu_ms"), ""),
    ("video player decoding a lesson clip (ms), beside ffmpeg's decoding", ("video_decode_bench", "BM_VideoPlayerDecode", None),
     ("video_decode_bench", "ffmpegDecode/decodeOnly", None), ""),
    ("video player decoding a lesson clip (ms), beside ffmpeg decoding to RGBA", ("video_decode_bench", "BM_VideoPlayerDecode", None),
     ("video_decode_bench", "ffmpegDecode/toRgba", None), ""),
    ("video player decoding a lesson clip, CPU time of all its threads (ms), beside ffmpeg's", ("video_decode_bench", "BM_VideoPlayerDecode", "cpu_ms"),
     ("video_decode_bench", "ffmpegDecode/decodeOnly", "cpu_ms"), ""),
    ("start to a drawn first frame, headless (ms), beside an SDL program drawing as much text", ("startup_bench", "BM_AppFirstDrawnFrame", None),
     ("startup_bench", "BM_TextFrameProgram", None), "at most 1.25"),
    ("start to the first frame in a window, Xvfb (ms), beside an SDL program opening its window the usual way, as much text", ("startup_bench", "BM_AppFirstFrameInAWindow", None),
     ("startup_bench", "BM_TextFrameProgramInAWindow", None), "at most 1.25"),
    ("CPU of a headless start and quit, whole process (ms), beside that SDL program's", ("startup_bench", "BM_AppFirstDrawnFrame", "cpu_ms"),
     ("startup_bench", "BM_TextFrameProgram", "cpu_ms"), "at most 2"),
    ("CPU of a start and quit in a window, whole process (ms), beside that SDL program's", ("startup_bench", "BM_AppFirstFrameInAWindow", "cpu_ms"),
     ("startup_bench", "BM_TextFrameProgramInAWindow", "cpu_ms"), "at most 2"),
    ("start to first headless frame, undrawn (ms), beside an empty SDL program (the old anchor)", ("startup_bench", "BM_AppFirstFrame", None),
     ("startup_bench", "BM_EmptySdlProgram", None), ""),
    ("main screen at rest in a window, Xvfb, % of a core over 10 s", ("rest_bench", "BM_AtRest/mainScreen", "core_percent"),
     None, "at most 0.1"),
    ("the book at rest in a window, % of a core over 10 s", ("rest_bench", "BM_AtRest/ebook", "core_percent"),
     None, "at most 0.1"),
    ("the drawing board at rest in a window, % of a core over 10 s", ("rest_bench", "BM_AtRest/drawingBoard", "core_percent"),
     None, "at most 0.1"),
    ("longest frame of a lesson tap with a silent probe, in ms", ("lesson_tap_bench", "BM_LongestFrameOfALessonTapWithASilentProbe", "longest_frame_ms"),
     None, "under a frame (16.7 ms)"),
    ("peak memory through the 28 lessons of both units (MB), beside the main screen alone", ("memory_bench", "BM_PeakMemory/lessons:28", "peak_rss_MB"),
     ("memory_bench", "BM_PeakMemory/lessons:0", "peak_rss_MB"), ""),
    ("peak memory: the 28 lessons beside the first alone", ("memory_bench", "BM_PeakMemory/lessons:28", "peak_rss_MB"),
     ("memory_bench", "BM_PeakMemory/lessons:1", "peak_rss_MB"), ""),
    ("longest frame when a 20-minute sound starts, in ms", ("sound_start_bench", "BM_LongestFrameWhenALongSoundStarts", "longest_frame_ms"),
     None, "under a frame (16.7 ms)"),
    ("decoding that sound whole, what its frame lasted when it decoded whole (ms)", ("sound_start_bench", "BM_DecodeALongSoundWhole", None),
     None, ""),
    ("drawing board frame with 500 strokes (µs), beside the empty board", ("drawing_bench", "BM_BoardWith500StrokesFrame", None),
     ("drawing_bench", "BM_EmptyBoardFrame", None), ""),
    ("drawing board frame while a finger draws over 500 strokes (µs), beside the empty board", ("drawing_bench", "BM_BoardWith500StrokesWhileDrawing", None),
     ("drawing_bench", "BM_EmptyBoardWhileDrawing", None), ""),
    ("drawing board: heap per freehand segment over 100,000 segments (bytes)", ("drawing_bench", "BM_BoardBytesPerSegment", "bytes_per_segment"),
     None, "under 300"),
]

RUN_OPTIONS = re.compile(r"/(min_time|real_time|manual_time|iterations|repeats)[^/]*")


def run(program, repetitions):
    """{benchmark name: {"time": median time, counters...}} of one benchmark program."""
    if not program.exists():
        return None
    out = subprocess.run(
        [str(program), "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
         "--benchmark_report_aggregates_only=true"],
        capture_output=True, text=True, check=False)
    if out.returncode != 0:
        print(f"{program.name} exited with {out.returncode}", file=sys.stderr)
    start = out.stdout.find("{")
    if start < 0:
        return {}
    try:
        benchmarks = json.loads(out.stdout[start:])["benchmarks"]
    except ValueError:
        print(f"{program.name} wrote no whole report", file=sys.stderr)
        return {}
    medians = {}
    for b in benchmarks:
        if b.get("aggregate_name", "median") != "median":
            continue
        run_name = b.get("run_name", b["name"])
        # Work on threads or in other processes is timed by the clock; the rest by the CPU time
        # of its thread, which a busy machine disturbs less.
        clock = "real_time" if re.search(r"/(real|manual)_time", run_name) else "cpu_time"
        scale = {"ns": 1e-3, "us": 1, "ms": 1e3, "s": 1e6}[b.get("time_unit", "ns")]
        medians[RUN_OPTIONS.sub("", run_name)] = dict(b, time=b[clock] * scale)  # µs
    return medians


def value(results, figure):
    program, name, counter = figure
    found = results.get(program)
    if not found:
        return None
    entry = found.get(name)
    if entry is None:
        return None
    return entry.get(counter) if counter else entry["time"]


def measure(build, programs, repetitions):
    return {p: run(Path(build) / "bench" / p, repetitions) for p in programs}


def number(v):
    return f"{v:.0f}" if abs(v) >= 1000 else f"{v:.4g}"


def cell(results, row):
    label, figure, anchor, _ = row
    f = value(results, figure)
    a = value(results, anchor) if anchor else None
    if "(ms)" in label:  # times are kept in µs; a counter is in its own unit
        f, a = (v / 1000 if v is not None and not spec[2] else v
                for v, spec in ((f, figure), (a, anchor or figure)))
    if f is None:
        return "-", "-", "-"
    if a is None:
        return number(f), "-", "-"
    return number(f), number(a), f"{f / a:.2f}" if a else "-"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--before", help="a second build, measured in the same run")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--only", nargs="+", metavar="PROGRAM",
                        help="these benchmark programs and their rows alone")
    args = parser.parse_args()
    rows = [r for r in ROWS if not args.only or r[1][0] in args.only]
    programs = sorted({r[1][0] for r in rows} | {r[2][0] for r in rows if r[2]})
    after, before = {}, {}
    for p in programs:  # alternating, so that both builds see the same machine
        if args.before:
            before.update(measure(args.before, [p], args.repetitions))
        after.update(measure(args.build, [p], args.repetitions))
    if args.before:
        print("| figure | before | anchor | ratio | after | anchor | ratio | goal |")
        print("|---|---|---|---|---|---|---|---|")
        for row in rows:
            print("| " + " | ".join([row[0], *cell(before, row), *cell(after, row), row[3]]) + " |")
    else:
        print("| figure | value | anchor | ratio | goal |")
        print("|---|---|---|---|---|")
        for row in rows:
            print("| " + " | ".join([row[0], *cell(after, row), row[3]]) + " |")


if __name__ == "__main__":
    main()
