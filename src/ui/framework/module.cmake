target_sources(game PRIVATE
  ui/framework/AnimatedView.cpp
  ui/framework/ScaleAnimation.cpp
  ui/framework/SimpleView.cpp
  ui/framework/UIModule.cpp
  ui/framework/View.cpp
  ui/framework/ViewModel.cpp
)
