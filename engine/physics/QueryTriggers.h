#pragma once
// Whether a physics query (ray cast, overlap) reports trigger colliders.

namespace engine {

enum class QueryTriggers {
  Collide,  // triggers are hit like solid colliders (the default)
  Ignore,   // triggers are passed through
};

}  // namespace engine
