#pragma once
// The analytics facade's switches and app tokens, as placed in the service
// template. Nothing reads them: the services this build records stand in
// for all of them.

#include <string>

#include "engine/core/Component.h"
#include "services/analytics/AnalyticsZetEvents.h"

namespace Analytics {

class AnalyticsZetSettings final : public engine::Component {
 public:
  bool isFirebaseEnabled = false;
  bool isAdjustEnabled = false;
  bool isAdmostEnabled = false;
  bool isFBAnalyticsEnabled = false;
  AnalyticsZetEvents analyticsEvent;
  std::string adjustIOSAppToken;
  std::string adjustAndroidAppToken;
};

}  // namespace Analytics
