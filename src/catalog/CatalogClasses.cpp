/*
 * Puts the iStaticVars binding behind one plain function.
 */
#include "catalog/CatalogClasses.h"

#include "catalog/iStaticVars.h"
#include "platform/engine/Registry.h"

void registerCatalogClasses() { ENGINE_BIND_STATIC(iStaticVars); }
