#pragma once
// Whether what may come after the start (the packaged resources a browser downloads on demand)
// has come: here, on its way, or not to be had now (no network and no copy kept).

namespace engine {

enum class Arrival { Here, OnTheWay, Unavailable };

}  // namespace engine
