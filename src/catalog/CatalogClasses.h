#pragma once

// Binds the catalog's static settings in the registry.
void registerCatalogClasses();
