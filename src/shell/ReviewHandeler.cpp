/*
 * Keeps the review button and the known marks up to date and starts the review round. Each frame
 * update() compares the list view, the progress counter and the unit with what was last shown, and
 * redraws only on a difference. A tap draws the round from the history; if its lesson files are
 * not here yet, a routine waits for them and then runs StartReviewRound again from the top.
 */
#include "shell/ReviewHandeler.h"

#include <algorithm>

#include "catalog/LessonLetter.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonProgress.h"
#include "lessons/ReviewDay.h"
#include "lessons/ReviewRound.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "platform/store/ResourceGroups.h"
#include "shell/MainHandeler.h"

using engine::cat;
using engine::show;

void ReviewHandeler::update() {
  const bool shown = mainHandeler->UnitPanel->activeInHierarchy();
  // listShown_ starts false, so the first frame with the list open always redraws, as does each
  // reopening.
  if (shown && (!listShown_ || progressSeen_ != lessons::LessonProgress::changes() ||
                unitSeen_ != iStaticVars::CurrentUnitID))
    ShowReviewState();
  listShown_ = shown;
}

void ReviewHandeler::ShowReviewState() {
  // Noted here rather than in update(), so a direct call to ShowReviewState also counts as seen
  // and isn't repeated in the next frame.
  progressSeen_ = lessons::LessonProgress::changes();
  unitSeen_ = iStaticVars::CurrentUnitID;
  const lessons::AnswerHistory& history = lessons::LessonProgress::history();
  const bool due = !history.dueItems(lessons::today()).empty();
  if (ReviewBTN->activeSelf() != due) engine::trace(due ? "Review is due" : "No review is due");
  show(ReviewBTN, due);
  // at() throws for a unit outside the table; a negative unit becomes a huge index and throws too.
  const auto& names = iStaticVars::lessonsNames.at(static_cast<std::size_t>(unitSeen_));
  engine::SceneObject& buttons = *mainHandeler->LessonBTNPanel;
  // Buttons match lessons by position. With 5 names and 8 buttons, the marks on the last three are
  // hidden without reading past the names.
  for (int i = 0; i < static_cast<int>(buttons.childCount()); ++i)
    if (engine::SceneObject* mark = buttons.child(i).find("KnownMark"))
      show(mark, i < static_cast<int>(names.size()) &&
                     history.known(letterOfLesson(names[static_cast<std::size_t>(i)])));
}

namespace {

// The lesson files of the letters the round's items ask about.
std::vector<std::string> lessonsOf(const std::vector<lessons::ItemKey>& items) {
  // Walks the lessons rather than the items, so several items on one letter add its file once.
  std::vector<std::string> files;
  const auto& units = iStaticVars::lessonsNames;
  for (std::size_t u = 0; u < units.size(); ++u)
    for (std::size_t i = 0; i < units[u].size(); ++i) {
      const std::string letter = letterOfLesson(units[u][i]);
      if (std::any_of(items.begin(), items.end(),
                      [&](const lessons::ItemKey& item) { return item.letter == letter; }))
        files.push_back(lessonDataPath(static_cast<int>(u), static_cast<int>(i)));
    }
  return files;
}

}  // namespace

void ReviewHandeler::StartReviewRound() {
  const int day = lessons::today();
  const std::vector<lessons::ItemKey> items = lessons::drawReviewRound(
      lessons::LessonProgress::history(), day, static_cast<std::uint32_t>(day));
  // Where lessons arrive on demand (a browser), the round waits for those it asks from.
  if (std::vector<std::string> lessonFiles = lessonsOf(items);
      engine::ResourceGroups::arrival(lessonFiles) != engine::Arrival::Here) {
    // The items are not passed on: the second call draws them anew, from the day and history of
    // that moment.
    startRoutine(startOnceArrived(std::move(lessonFiles)));
    return;
  }
  engine::trace(cat("Review tapped: ", items.size(), " due"));
  if (items.empty()) return;
  show(mainHandeler->AllLessonsPannel, true);
  // The lesson screen is already open here, so a round that can't start must close it again.
  if (!mainHandeler->_LessonHanderl->StartReview(items))
    show(mainHandeler->AllLessonsPannel, false);
}

engine::Routine ReviewHandeler::startOnceArrived(std::vector<std::string> lessonFiles) {
  engine::Arrival arrival = engine::Arrival::OnTheWay;
  co_await engine::WaitUntil{[&] {
    return (arrival = engine::ResourceGroups::arrival(lessonFiles)) != engine::Arrival::OnTheWay;
  }};
  // Any other outcome ends the routine without opening a round; another tap asks for the files
  // again.
  if (arrival == engine::Arrival::Here) StartReviewRound();
}

void ReviewHandeler::bind(engine::ClassBinder<ReviewHandeler>& b) {
  b.method("ShowReviewState", &ReviewHandeler::ShowReviewState)
      .method("StartReviewRound", &ReviewHandeler::StartReviewRound)
      .field("mainHandeler", &ReviewHandeler::mainHandeler)
      .field("ReviewBTN", &ReviewHandeler::ReviewBTN);
}
