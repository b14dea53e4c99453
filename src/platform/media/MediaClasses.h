#pragma once

namespace engine {

// Binds the players in the registry.
void registerMediaClasses();

}  // namespace engine
