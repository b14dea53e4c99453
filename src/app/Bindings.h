#pragma once

namespace app {

// Binds every component class and static holder of the app in the registry: the one list of them.
void registerBindings();

}  // namespace app
