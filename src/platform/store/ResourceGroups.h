#pragma once
// Packaged resources that may arrive after the start. A browser downloads the first screen's
// resources with the program and every other folder (the lessons of a unit, the videos, the book,
// the drawing board) as a package of its own, when it is first asked for. Whoever opens what reads
// them (a scene change, a lesson's tap) asks first and waits, frame after frame, until they are
// there; meanwhile the platform shows how far the download is, over the screen, which holds taps
// back. On a desktop every resource is there from the start.

#include <string>
#include <vector>

#include "platform/engine/Arrival.h"

namespace engine {

class ResourceGroups {
 public:
  // Whether the resources at these paths (a resource's name or a folder's, as Resources takes
  // them) have all arrived. The first ask for one that has not starts its download; one that
  // could not be had is Unavailable once, and the next ask tries again. Only on the main thread.
  static Arrival arrival(const std::vector<std::string>& paths);
};

}  // namespace engine
