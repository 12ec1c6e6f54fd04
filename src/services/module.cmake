target_sources(game PRIVATE
  services/ads/AdControls.cpp
  services/ads/AdLayer.cpp
  services/ads/AdManager.cpp
  services/ads/AdSdkPreset.cpp
  services/ads/AdZet.cpp
  services/ads/AdZetHelpers.cpp
  services/ads/AdmostMediation.cpp
  services/ads/SimulatedAdSdk.cpp
  services/ads/TestAdView.cpp
  services/analytics/AdjustZetControl.cpp
  services/analytics/AnalyticControl.cpp
  services/analytics/AnalyticsFB.cpp
  services/analytics/AnalyticsZet.cpp
  services/analytics/AnalyticsZetEvents.cpp
  services/analytics/CrashlyticsUtility.cpp
  services/analytics/EventLog.cpp
)
