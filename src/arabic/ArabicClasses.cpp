/*
 * Gathers the registry bindings of FixMyArabic and setTextTemp into one function, one macro line
 * each.
 */
#include "arabic/ArabicClasses.h"

#include "arabic/FixMyArabic.h"
#include "arabic/setTextTemp.h"
#include "platform/engine/Registry.h"

namespace arabic {

void registerArabicClasses() {
  ENGINE_BIND_COMPONENT(FixMyArabic);
  ENGINE_BIND_COMPONENT(setTextTemp);
}

}  // namespace arabic
