#pragma once
// The player as the mission record hands it to gameplay, for tests: gun
// control as a field, the first-person rig as a handle (none unless set),
// and every other call doing nothing.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vec3.h"
#include "gameplay/mission/MissionRecord.h"

namespace gameplay_testing {

class FakePlayer : public engine::Component, public Mission::IPlayer {
 public:
  bool GunControl() const override { return control; }
  void SetGunControl(bool on) override { control = on; }
  engine::SceneObject* Rig() const override { return rig.Get(); }
  void OpenThirdPersonView(float) override {}
  void ShowBonusView(float) override {}
  void StopAtCover(float, engine::Vec3, const std::string&, const std::string&, float, bool, float,
                   engine::Vec3) override {}
  void PauseAtCover() override {}
  ShotList Shots() const override { return {}; }

  bool control = false;
  engine::Ref<engine::SceneObject> rig;
};

}  // namespace gameplay_testing
