target_sources(game PRIVATE
  gameplay/enemies/AnimationController.cpp
  gameplay/enemies/DamageManager.cpp
  gameplay/enemies/EnemyAdvanced.cpp
  gameplay/enemies/EnemyBullet.cpp
  gameplay/enemies/EnemyComponents.cpp
  gameplay/enemies/EnemyController.cpp
  gameplay/enemies/EnemyManager.cpp
  gameplay/enemies/EnemySpawner.cpp
  gameplay/enemies/LiveTarget.cpp
)
