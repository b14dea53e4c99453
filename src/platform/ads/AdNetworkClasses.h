#pragma once

namespace ads {

// Binds the simulated ad network in the registry: scripts set how it answers.
void registerAdNetworkClasses();

}  // namespace ads
