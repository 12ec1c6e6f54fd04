target_sources(game PRIVATE
  gameplay/mounted/AllAutoGunControl.cpp
  gameplay/mounted/ExplodingProjectile.cpp
  gameplay/mounted/GunControl.cpp
  gameplay/mounted/GunInfo.cpp
  gameplay/mounted/ImpactBlast.cpp
  gameplay/mounted/MortarAutoFire.cpp
  gameplay/mounted/MountedComponents.cpp
  gameplay/mounted/ProjectilePredictor.cpp
  gameplay/mounted/destroyMe.cpp
)
