#pragma once

// Binds the video lessons' components and static holders in the registry.
void registerVideoClasses();
