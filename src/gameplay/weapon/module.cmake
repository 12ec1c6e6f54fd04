target_sources(game PRIVATE
  gameplay/weapon/FPSController.cpp
  gameplay/weapon/FPSInputController.cpp
  gameplay/weapon/Gun.cpp
  gameplay/weapon/GunHanddle.cpp
  gameplay/weapon/GunMecanim.cpp
  gameplay/weapon/GunRecoil.cpp
  gameplay/weapon/VisionController.cpp
  gameplay/weapon/WeaponComponents.cpp
)
