target_sources(engine PRIVATE
  animation/AnimationComponents.cpp
  animation/AnimationSystem.cpp
  animation/Animator.cpp
  animation/AnimatorController.cpp
  animation/AnimatorControllerField.cpp
  animation/AnimatorControllerJson.cpp
  animation/ClipPlayer.cpp
  animation/Pose.cpp
)
target_link_libraries(engine PUBLIC nlohmann_json::nlohmann_json)
