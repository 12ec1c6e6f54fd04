target_sources(game PRIVATE
  gameplay/weapon/Gun.cpp
  gameplay/weapon/WeaponComponents.cpp
)
