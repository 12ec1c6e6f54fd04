target_sources(engine PRIVATE
  physics/CharacterMover.cpp
  physics/Collider.cpp
  physics/PhysicsScene.cpp
  physics/PhysicsWorld.cpp
  physics/RaycastHit.cpp
  physics/Rigidbody.cpp
)
target_link_libraries(engine PRIVATE PkgConfig::BULLET)
