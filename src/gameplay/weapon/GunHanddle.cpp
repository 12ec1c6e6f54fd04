/*
 * Holds the list of rifles, keeps one of them current and passes trigger requests on to it.
 * OnStarted fills the list, gives the rifles the shared camera and selects the first; Shoot then
 * works on CurrentGun and tells the ShootAction subscribers.
 */
#include "gameplay/weapon/GunHanddle.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "gameplay/mission/MissionRecord.h"
#include "gameplay/weapon/FPSController.h"
#include "gameplay/weapon/Gun.h"
#include "gameplay/weapon/GunRecoil.h"

namespace Weapons {

void GunHanddle::Describe(engine::ComponentType<GunHanddle>& type) {
  type.Field("ShootAction", &GunHanddle::ShootAction);
  type.Field("FPScamera", &GunHanddle::FPScamera);
  type.Field("Guns", &GunHanddle::Guns);
  type.Field("GunIndex", &GunHanddle::GunIndex);
  type.Operation("Shoot", &GunHanddle::Shoot);
  type.Operation("HoldBreath", &GunHanddle::HoldBreath);
  type.Operation("SwitchGun", &GunHanddle::SwitchGun);
}

void GunHanddle::OnStarted() {
  if (Guns.empty()) {
    std::vector<Gun*> found;
    Object().GetComponentsInChildren<Gun>(found, true);
    for (Gun* g : found) Guns.emplace_back(g);
  }
  engine::Camera* camera = FPScamera.Get();
  // This must run before SwitchGun, whose SetActive calls write fovTemp back to the camera.
  for (const auto& entry : Guns) {
    Gun* g = entry.Get();
    if (g == nullptr || camera == nullptr) continue;
    g->NormalCamera = camera;
    g->fovTemp = camera->fieldOfView;
  }
  SwitchGun(0);
}

void GunHanddle::Shoot() {
  Gun* current = CurrentGun.Get();
  const Mission::IPlayer* player = Mission::Record::Player();
  if (current == nullptr || player == nullptr || !player->GunControl()) return;
  const engine::SceneObject* rig = player->Rig();
  if (rig == nullptr || !rig->ActiveInHierarchy()) return;
  // Recoil is started before the rifle's own Shoot, so Fire sees gunState and AmmoIn as they were
  // before the shot.
  if (engine::SceneObject* model = current->gunRecoilGO.Get()) {
    if (GunRecoil* recoil = model->GetComponent<GunRecoil>()) recoil->Fire();
  }
  // The shot may lead to this holder being destroyed, so the Ref is tested before ShootAction is
  // touched.
  const engine::Ref<GunHanddle> self(this);
  current->Shoot();
  if (self) ShootAction.Invoke();
}

void GunHanddle::HoldBreath(float value) {
  Gun* current = CurrentGun.Get();
  if (current == nullptr) return;
  if (FPSController* motor = current->FPSmotor.Get()) motor->breathHolderValtarget = value;
}

void GunHanddle::SwitchGun(std::int32_t index) {
  // A bad index changes nothing, so with no rifles found SwitchGun(0) leaves CurrentGun empty and
  // Shoot returns early.
  if (index < 0 || static_cast<std::size_t>(index) >= Guns.size()) return;
  // The others are hidden first because each SetActive writes the shared camera's angle; the
  // chosen rifle's write has to come last.
  for (std::size_t i = 0; i < Guns.size(); ++i) {
    Gun* g = Guns[i].Get();
    if (g == nullptr || i == static_cast<std::size_t>(index)) continue;
    g->SetActive(false);
  }
  GunIndex = index;
  CurrentGun = Guns[static_cast<std::size_t>(index)];
  if (Gun* g = CurrentGun.Get()) g->SetActive(true);
}

}  // namespace Weapons
