#pragma once

// Binds the app's ad controller in the registry.
void registerAdClasses();
