#include "startup/StartupServices.h"

#include "engine/log/Log.h"

namespace Startup {

void ReadyAtOnceService::Initialize() {
  initialized_ = true;
  if (engine::Log::TraceEnabled()) engine::Log::Infof("[{}]: stand-in: ready at once", name_);
}

// The result keeps skipWindowWaits at false; a run without a window sets it afterwards.
std::unique_ptr<StartupServices> StartupServices::StandIns() {
  auto services = std::make_unique<StartupServices>();
  services->adManager = std::make_unique<ReadyAtOnceService>("AdManager");
  services->analytics = std::make_unique<ReadyAtOnceService>("AnalyticControl");
  services->adControls = std::make_unique<ReadyAtOnceService>("AdControls");
  return services;
}

}  // namespace Startup
