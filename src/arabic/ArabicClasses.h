#pragma once

namespace arabic {

// Binds the Arabic text components in the registry.
void registerArabicClasses();

}  // namespace arabic
