/*
 * Feeds the aim controller and pulls the trigger for the player. Steadiness and the aim settings
 * are rewritten on every frame that has a motor, so a steadiness set through
 * GunHanddle::HoldBreath lasts only until the next pass here. The decision to fire rests on
 * shootRayControl, which Gun::CastAimRay sets.
 */
#include "gameplay/weapon/FPSInputController.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "gameplay/enemies/AnimationController.h"
#include "gameplay/weapon/FPSController.h"
#include "gameplay/weapon/Gun.h"
#include "gameplay/weapon/GunHanddle.h"
#include "persistence/PlayerData.h"

namespace Weapons {

void FPSInputController::Describe(engine::ComponentType<FPSInputController>& type) {
  type.Field("gunHanddle", &FPSInputController::gunHanddle);
  type.Field("FPSmotor", &FPSInputController::FPSmotor);
  type.Field("tempStability", &FPSInputController::tempStability);
}

void FPSInputController::OnCreated() {
  if (!gunHanddle) gunHanddle = GetComponent<GunHanddle>();
  if (!FPSmotor) FPSmotor = GetComponent<FPSController>();
}

void FPSInputController::EachFrame() {
  const auto* input = GetWorld().GetService<engine::Input>();
  FPSController* motor = FPSmotor.Get();
  if (motor != nullptr) {
    if (input != nullptr)
      motor->mouseDirection = {input->GetAxis("Mouse X"), input->GetAxis("Mouse Y")};
    motor->breathHolderValtarget = Managers::PlayerData::GunStability();
    motor->aimSensitivity = Managers::PlayerData::AimSensitivity();
    motor->invertY = Managers::PlayerData::AimInvertY();
  }
  Gun* rifle = Gun::gun.Get();
  const bool touched = input != nullptr && input->GetMouseButton(0);
  if (touched && rifle != nullptr && rifle->shootRayControl) {
    touchHold = false;
    // This return comes before either magazine state is sent, so with an interface element
    // selected the magazine stays in the state it was last given.
    if (engine::ObjectTable::Find(input->SelectedElement()) != nullptr) return;
    if (GunHanddle* holder = gunHanddle.Get()) holder->Shoot();
    // The rifle is looked up again because Shoot runs the ShootAction subscribers, after which the
    // earlier pointer may no longer be the current rifle.
    if (Gun* current = Gun::gun.Get()) {
      if (auto* magazine = current->magAnim.Get())
        magazine->ChangeAnimStateString("MagBulletStart");
    }
    return;
  }
  if (rifle != nullptr) {
    if (auto* magazine = rifle->magAnim.Get()) magazine->ChangeAnimStateString("MagBulletStop");
  }
}

}  // namespace Weapons
