target_sources(game PRIVATE
  gameplay/hits/AP_BulletFollowFix.cpp
  gameplay/hits/ApBulletFollowFix.cpp
  gameplay/hits/BulletCameraLink.cpp
  gameplay/hits/DistanceGUIManager.cpp
  gameplay/hits/HitComponents.cpp
  gameplay/hits/HitHandling.cpp
  gameplay/hits/Hit_Barrier.cpp
  gameplay/hits/Hit_Body.cpp
  gameplay/hits/Hit_Bonus.cpp
  gameplay/hits/Hit_Box.cpp
  gameplay/hits/Hit_Chest.cpp
  gameplay/hits/Hit_DoubleShot.cpp
  gameplay/hits/Hit_Head.cpp
  gameplay/hits/Hit_Normal.cpp
)
