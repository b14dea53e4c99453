#pragma once

// Binds the interactive lessons' components in the registry.
void registerLessonClasses();
