target_sources(engine PRIVATE
  packages/bullettime/ActionCamera.cpp
  packages/bullettime/Bullet.cpp
  packages/bullettime/BulletTimeComponents.cpp
  packages/bullettime/BulletTimeEnvironment.cpp
  packages/bullettime/CameraPreset.cpp
  packages/bullettime/HitReceiver.cpp
  packages/bullettime/ImpactEffect.cpp
)
