#pragma once

// Binds the app shell's components and static holders in the registry.
void registerShellClasses();
