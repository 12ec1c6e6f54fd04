target_sources(game PRIVATE
  gameplay/hazards/ExplosionMine.cpp
  gameplay/hazards/ExplosionMulti.cpp
  gameplay/hazards/ExplosionObjects.cpp
  gameplay/hazards/HazardComponents.cpp
)
