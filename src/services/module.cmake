target_sources(game PRIVATE
  services/ads/AdControls.cpp
  services/analytics/AdjustZetControl.cpp
  services/analytics/CrashlyticsUtility.cpp
)
