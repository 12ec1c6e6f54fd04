#pragma once
// WPController: the kind of WPBehaviour a level's route object carries; the
// level finds its route through it. It adds nothing.

#include "gameplay/route/WPBehaviour.h"

namespace Behaviours {

class WPController : public WPBehaviour {
 public:
  static void Describe(engine::ComponentType<WPController>& type);
};

}  // namespace Behaviours
