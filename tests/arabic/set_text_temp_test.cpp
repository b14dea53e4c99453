/*
 * Checks that setTextTemp writes its shaped verse straight into the text widget, that the layout
 * watching the same widget leaves it alone over the following frames, and that a missing widget is
 * reported in the trace.
 */
#include <gtest/gtest.h>

#include "ArabicLayoutFixture.h"
#include "arabic/Words.h"
#include "arabic/setTextTemp.h"

namespace {

using namespace arabic_testing;

using SetTextTempTest = ArabicLayoutTest;

TEST_F(SetTextTempTest, ShowsTheSevenLineVerseUntouchedByTheLayout) {
  arabic::FixMyArabic& fix = labelScene("");
  engine::SceneObject& control = engine::SceneManager::current()->root().addChild("Control");
  auto& sample = control.addComponent<arabic::setTextTemp>();
  sample.tarText = &label();
  sample.setText();
  // Taken before any frame runs, so a later change by the layout would show.
  const std::string verse = label().text();
  frames(2);
  EXPECT_EQ(label().text(), verse);
  EXPECT_EQ(fix.CachedTextForOrintaion, "");
  // Stored as the shaper makes it of the logical verse, lines set off by line feeds.
  EXPECT_EQ(verse,
            text::shapeArabic("حروفي حلوة\nألف باء تاء\nأقرؤها في الصباح\nوأكتبها في المساء\n"
                              "أحب لغتي\nلغة الضاد\nنور لبلادي"));
  // Six line feeds give seven pieces.
  EXPECT_EQ(arabic::splitAt(verse, "\n").size(), 7u);
}

TEST_F(SetTextTempTest, WithoutAWidgetItSaysWhatIsMissing) {
  arabic::setTextTemp sample;
  sample.setText();
  EXPECT_TRUE(engine::traceContains("setTextTemp has no tarText: give it the text widget to fill"));
}

}  // namespace
