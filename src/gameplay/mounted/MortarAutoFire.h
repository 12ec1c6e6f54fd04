#pragma once
// MortarAutoFire: the mortar's weapon tuning, a GunInfo. The mortar created
// last is `autofire`; its shells and flares go back to its first spawn and
// flash markers, and a shell that explodes on its timer lets it fire again.
// Before any mortar exists `autofire` is empty and the shells park where
// they are. Main thread only.

#include "engine/core/Handle.h"
#include "gameplay/mounted/GunInfo.h"

namespace Behaviours {

class MortarAutoFire : public GunInfo {
 public:
  static void Describe(engine::ComponentType<MortarAutoFire>& type);

  static inline engine::Ref<MortarAutoFire> autofire{};

 protected:
  void OnCreated() override;
};

}  // namespace Behaviours
