#pragma once
// Cover: marks a placed cover object (the wall, crate or sandbags the player
// stops behind) for content and finds. It has no fields and no behaviour.

#include "engine/core/Component.h"

namespace Behaviours {

class Cover : public engine::Component {};

}  // namespace Behaviours
