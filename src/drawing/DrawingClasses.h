#pragma once

// Binds the drawing board's components in the registry.
void registerDrawingClasses();
