target_sources(engine PRIVATE
  tween/Ease.cpp
  tween/ShakeTween.cpp
  tween/TransformTween.cpp
  tween/Tween.cpp
  tween/TweenHandle.cpp
  tween/TweenRunner.cpp
  tween/WaitTween.cpp
)
