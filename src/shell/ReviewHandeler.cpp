#include "shell/ReviewHandeler.h"

#include "catalog/LessonLetter.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonProgress.h"
#include "lessons/ReviewDay.h"
#include "lessons/ReviewRound.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "shell/MainHandeler.h"

using engine::cat;
using engine::show;

void ReviewHandeler::update() {
  const bool shown = mainHandeler->UnitPanel->activeInHierarchy();
  if (shown && (!listShown_ || progressSeen_ != lessons::LessonProgress::changes() ||
                unitSeen_ != iStaticVars::CurrentUnitID))
    ShowReviewState();
  listShown_ = shown;
}

void ReviewHandeler::ShowReviewState() {
  progressSeen_ = lessons::LessonProgress::changes();
  unitSeen_ = iStaticVars::CurrentUnitID;
  const lessons::AnswerHistory& history = lessons::LessonProgress::history();
  const bool due = !history.dueItems(lessons::today()).empty();
  if (ReviewBTN->activeSelf() != due) engine::trace(due ? "Review is due" : "No review is due");
  show(ReviewBTN, due);
  const auto& names = iStaticVars::lessonsNames.at(static_cast<std::size_t>(unitSeen_));
  engine::SceneObject& buttons = *mainHandeler->LessonBTNPanel;
  for (int i = 0; i < static_cast<int>(buttons.childCount()); ++i)
    if (engine::SceneObject* mark = buttons.child(i).find("KnownMark"))
      show(mark, i < static_cast<int>(names.size()) &&
                     history.known(letterOfLesson(names[static_cast<std::size_t>(i)])));
}

void ReviewHandeler::StartReviewRound() {
  const int day = lessons::today();
  const std::vector<lessons::ItemKey> items = lessons::drawReviewRound(
      lessons::LessonProgress::history(), day, static_cast<std::uint32_t>(day));
  engine::trace(cat("Review tapped: ", items.size(), " due"));
  if (items.empty()) return;
  show(mainHandeler->AllLessonsPannel, true);
  if (!mainHandeler->_LessonHanderl->StartReview(items))
    show(mainHandeler->AllLessonsPannel, false);
}

void ReviewHandeler::bind(engine::ClassBinder<ReviewHandeler>& b) {
  b.method("ShowReviewState", &ReviewHandeler::ShowReviewState)
      .method("StartReviewRound", &ReviewHandeler::StartReviewRound)
      .field("mainHandeler", &ReviewHandeler::mainHandeler)
      .field("ReviewBTN", &ReviewHandeler::ReviewBTN);
}
