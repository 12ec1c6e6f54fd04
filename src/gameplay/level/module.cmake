target_sources(game PRIVATE
  gameplay/level/GameManager.cpp
  gameplay/level/GameStateWhileAd.cpp
  gameplay/level/Level.cpp
  gameplay/level/LevelBehaviour.cpp
  gameplay/level/LevelComponents.cpp
  gameplay/level/LevelManager.cpp
  gameplay/level/ReplayButton.cpp
  gameplay/level/SniperTutorialBehaviour.cpp
  gameplay/level/ThemeLooks.cpp
  gameplay/level/ThemeGrading.cpp
  gameplay/level/TutorialBaseBehaviour.cpp
  gameplay/level/TutorialManager.cpp
)
