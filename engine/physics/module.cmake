target_sources(engine PRIVATE
  physics/BoxCollider.cpp
  physics/CapsuleCollider.cpp
  physics/CharacterMover.cpp
  physics/Collider.cpp
  physics/HeightFieldField.cpp
  physics/MeshCollider.cpp
  physics/PhysicsComponents.cpp
  physics/PhysicsScene.cpp
  physics/PhysicsScenePlacement.cpp
  physics/PhysicsSceneQueries.cpp
  physics/PhysicsSceneStep.cpp
  physics/PhysicsWorld.cpp
  physics/RaycastHit.cpp
  physics/Rigidbody.cpp
  physics/SphereCollider.cpp
  physics/TriangleMeshField.cpp
)
target_link_libraries(engine PRIVATE PkgConfig::BULLET)
