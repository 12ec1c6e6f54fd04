/*
 * Registers this folder's hit zones, bullet cameras and distance display with the component
 * registry, each under its class name without the namespace. The string is the key that content
 * files use, so it has to stay the same even if the C++ class is renamed.
 */
#include "gameplay/hits/HitComponents.h"

#include "engine/reflect/ComponentRegistry.h"
#include "gameplay/hits/AP_BulletFollowFix.h"
#include "gameplay/hits/ApBulletFollowFix.h"
#include "gameplay/hits/BulletCameraLink.h"
#include "gameplay/hits/DistanceGUIManager.h"
#include "gameplay/hits/Hit_Barrier.h"
#include "gameplay/hits/Hit_Body.h"
#include "gameplay/hits/Hit_Bonus.h"
#include "gameplay/hits/Hit_Box.h"
#include "gameplay/hits/Hit_Chest.h"
#include "gameplay/hits/Hit_DoubleShot.h"
#include "gameplay/hits/Hit_Head.h"
#include "gameplay/hits/Hit_Normal.h"

void RegisterHitComponents(engine::ComponentRegistry& registry) {
  registry.Register<Behaviours::Hit_Head>("Hit_Head");
  registry.Register<Behaviours::Hit_Body>("Hit_Body");
  registry.Register<Behaviours::Hit_Box>("Hit_Box");
  registry.Register<Behaviours::Hit_Normal>("Hit_Normal");
  registry.Register<Behaviours::Hit_DoubleShot>("Hit_DoubleShot");
  registry.Register<Behaviours::Hit_Chest>("Hit_Chest");
  registry.Register<Behaviours::Hit_Barrier>("Hit_Barrier");
  registry.Register<Behaviours::Hit_Bonus>("Hit_Bonus");
  // This type and the next differ only by an underscore in class, header and key; they are
  // separate registrations, and swapping them would give content the other camera preset.
  registry.Register<Behaviours::ApBulletFollowFix>("ApBulletFollowFix");
  registry.Register<Behaviours::AP_BulletFollowFix>("AP_BulletFollowFix");
  registry.Register<Behaviours::BulletCameraLink>("BulletCameraLink");
  registry.Register<Managers::DistanceGUIManager>("DistanceGUIManager");
}
