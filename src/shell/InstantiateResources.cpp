/*
 * Keeps a handle to one object and creates or destroys it on request. made() guards both
 * directions, so a second creation, or a destruction with nothing there, only leaves a trace.
 */
#include "shell/InstantiateResources.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "platform/store/Templates.h"

using engine::cat;
using engine::trace;

// The handle can be set while its object was destroyed from elsewhere; that counts as not made, so
// a new one may be created.
bool InstantiateResources::made() const { return IGammeObject && !IGammeObject->destroyed(); }

void InstantiateResources::InstantiateObj() {
  if (made()) {
    trace(cat("You already Istantiate: ", PrefAppPath, PrefAppName));
    return;
  }
  IGammeObject = nullptr;
  // The held template wins. Otherwise path and name are joined without a separator, so the path
  // must bring its own slash: "Prefabs/" and "Card" give "Prefabs/Card".
  std::shared_ptr<const engine::SceneObject> objectTemplate = PrefAppGammeObject;
  if (!objectTemplate && !PrefAppName.empty())
    objectTemplate = engine::Templates::load(PrefAppPath + PrefAppName);
  if (objectTemplate && parentObject)
    IGammeObject = &engine::SceneObject::instantiate(*objectTemplate, *parentObject);
  // A missing template and a missing parent both end here, with the handle empty.
  if (!made()) trace(cat("WARINING WE CAN'T ISTANTIATE: ", PrefAppPath, PrefAppName));
}

void InstantiateResources::DestroyObj() {
  if (!made()) {
    trace(cat("You dont Istantiate: ", PrefAppPath, PrefAppName));
    return;
  }
  IGammeObject->destroy();
  IGammeObject = nullptr;
}

void InstantiateResources::bind(engine::ClassBinder<InstantiateResources>& b) {
  b.method("InstantiateObj", &InstantiateResources::InstantiateObj)
      .method("DestroyObj", &InstantiateResources::DestroyObj)
      .field("parentObject", &InstantiateResources::parentObject)
      .field("PrefAppName", &InstantiateResources::PrefAppName)
      .field("PrefAppPath", &InstantiateResources::PrefAppPath)
      .field("IGammeObject", &InstantiateResources::IGammeObject);
}
