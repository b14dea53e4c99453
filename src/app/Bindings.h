#pragma once

namespace app {

// Binds the classes of every folder in the registry, each folder's list its own.
void registerBindings();

}  // namespace app
