#include "arabic/setTextTemp.h"

#include "platform/engine/Trace.h"
#include "platform/ui/Text.h"

namespace arabic {
namespace {

// Already in visual order and joined letter forms, so it shows as it is: it holds no letter of
// the Arabic letter set, and FixMyArabic on the same widget leaves it alone. Logically it reads:
//   حروفي حلوة / ألف باء تاء / أقرؤها في الصباح / وأكتبها في المساء / أحب لغتي / لغة الضاد /
//   نور لبلادي
constexpr const char* SampleVerse =
    "ﺓﻮﻠﺣ ﻲﻓﻭﺮﺣ\n"
    "ﺀﺎﺗ ﺀﺎﺑ ﻒﻟﺃ\n"
    "ﺡﺎﺒﺼﻟﺍ ﻲﻓ ﺎﻫﺅﺮﻗﺃ\n"
    "ﺀﺎﺴﻤﻟﺍ ﻲﻓ ﺎﻬﺒﺘﻛﺃﻭ\n"
    "ﻲﺘﻐﻟ ﺐﺣﺃ\n"
    "ﺩﺎﻀﻟﺍ ﺔﻐﻟ\n"
    "ﻱﺩﻼﺒﻟ ﺭﻮﻧ";

}  // namespace

void setTextTemp::setText() {
  if (!tarText) {
    engine::traceError("setTextTemp has no tarText: give it the text widget to fill");
    return;
  }
  tarText->setText(SampleVerse);
}

void setTextTemp::bind(engine::ClassBinder<setTextTemp>& b) {
  b.method("setText", &setTextTemp::setText).field("tarText", &setTextTemp::tarText);
}

}  // namespace arabic
