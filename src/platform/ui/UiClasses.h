#pragma once

namespace engine {

// Binds the widgets and layout components in the registry, so that a scene start checks their
// references and scripts can read them.
void registerUiClasses();

}  // namespace engine
