target_sources(game PRIVATE
  gameplay/enemies/AnimationController.cpp
  gameplay/enemies/DamageManager.cpp
  gameplay/enemies/Enemy.cpp
  gameplay/enemies/EnemyAdvanced.cpp
  gameplay/enemies/EnemyBullet.cpp
  gameplay/enemies/EnemyComponents.cpp
  gameplay/enemies/EnemyController.cpp
  gameplay/enemies/EnemyManager.cpp
  gameplay/enemies/EnemySpawner.cpp
  gameplay/enemies/EnemyUIController.cpp
  gameplay/enemies/LiveTarget.cpp
  gameplay/enemies/OpenGroupMarker.cpp
  gameplay/enemies/SetRenderQueue.cpp
  gameplay/enemies/TargetIndicatorView.cpp
)
