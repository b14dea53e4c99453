#pragma once

// Binds the book's and the audio player's components in the registry.
void registerEbookClasses();
