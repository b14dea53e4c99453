#pragma once
// fribidi's paragraph algorithm keeps its text as a list of runs of one bidi type each, every run
// allocated on the heap, and walks that list in each of its passes: a line of Arabic words costs
// a run for each word, for each blank between words and for each vowel mark. Most of those runs
// resolve the way the Arabic letters around them do, and joined to them they cost nothing.

#include <fribidi.h>

#include <span>

namespace text {

// The bidi types to resolve the embedding levels with, in place of `types`: a mark after an Arabic
// letter, and a stretch of blanks, separators and punctuation other than brackets between two
// Arabic letters, take the letters' type (AL). Either resolves to right-to-left exactly as the
// letters around it (a mark takes the type of what it follows; neutrals between two
// right-to-left letters are right-to-left), so the levels are those of `types`, in fewer runs.
// Only the levels are to be computed from the result: joining and reordering read `types`.
void joinArabicRuns(std::span<const FriBidiCharType> types,
                    std::span<const FriBidiBracketType> brackets, std::span<FriBidiCharType> out);

}  // namespace text
