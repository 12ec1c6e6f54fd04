#include "GameApp.h"
#include "StorageNotice.h"

#include <fmt/core.h>

#include "startup/AppEnvironment.h"
#include "startup/AppManager.h"
#include "startup/LoadingPictures.h"
#include "startup/SceneNames.h"
#include "startup/StartupServices.h"
#include "persistence/PlayerData.h"
#include "persistence/PlayerDataStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasSystem.h"
#include "GameComponents.h"
#include "gameplay/links/GameplayCalls.h"
#include "audio/GameSounds.h"
#include "engine/content/ContentService.h"
#include "engine/EngineComponents.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FakeReachability.h"
#include "engine/platform/Reachability.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "gameplay/level/GameStateWhileAd.h"
#include "services/ads/AdControls.h"
#include "services/ads/AdLayer.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdZet.h"
#include "engine/log/Log.h"
#include "engine/platform/WebRequests.h"
#include "gameplay/level/GameManager.h"
#include "services/analytics/AdjustZetControl.h"
#include "services/analytics/AnalyticControl.h"
#include "services/analytics/AnalyticsFB.h"
#include "services/analytics/AnalyticsZet.h"
#include "services/analytics/AnalyticsZetEvents.h"
#include "services/analytics/EventLog.h"
#include "services/notifications/Dorvel.h"
#include "services/notifications/NotificationManager.h"
#include "engine/platform/DesktopNotifier.h"
#include "startup/scene/SplashUIManager.h"
#include "AppName.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string_view>

namespace app {
namespace {

std::uint64_t SeedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The ad layer's two start-up steps over the simulated SDK with the preset of
// --ads. A preset that cannot be read (checked on the command line already)
// falls back to the default one.
//
// The configuration step ("AdManager"): the ad manager's environment from
// AppManager (connectivity and the ad switches; AppManager is initialized
// before the steps run), the layer itself, and the game's pause while a
// full-screen ad shows. Ready once done.
class AdLayerStep final : public Startup::IStartupService {
 public:
  AdLayerStep(engine::World& world, const Options& options) : world_(world) {
    std::string error;
    preset_ = AdSettings::AdSdkPreset::Resolve(options.ads, error);
    if (!preset_) {
      engine::Log::Errorf("[Ads]: {}; using rewarded-only", error);
      preset_ = AdSettings::AdSdkPreset::Named("rewarded-only");
    }
    const std::string settingsPath =
        (std::filesystem::path(ContentDir(options)) / "ads" / "AdZetSettings.json").string();
    settings_ = AdSettings::ReadAdZetSettings(settingsPath, error);
    if (!settings_) {
      engine::Log::Errorf("[Ads]: {}; the identifiers stay empty", error);
      settings_.emplace();
    }
  }
  std::string_view Name() const override { return "AdManager"; }
  bool Ready() const override { return done_; }
  void Initialize() override {
    if (done_) return;
    done_ = true;
    Managers::AppManager* app = Managers::AppManager::Instance();
    const Models::AppSettings& switches = Managers::AppManager::Settings();
    Managers::AdEnvironment environment;
    environment.online = [] {
      const Managers::AppManager* manager = Managers::AppManager::FindInstance();
      return manager == nullptr || manager->State() == Enumerations::AppState::ONLINE;
    };
    environment.bannerEnabled = switches.BannerAdEnabled;
    environment.interstitialEnabled = switches.InterstitialAdEnabled;
    environment.rewardedEnabled = switches.RewardedAdEnabled;
    environment.stateChanged = &app->StateChanged;
    Managers::AdManager::SetEnvironment(std::move(environment));
    AdSettings::CreateAdLayer(world_, std::move(*preset_), nullptr, *settings_);
    // Full-screen ads pause the game the way the game's own pause does.
    AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
    zet->gameState = zet->Object().AddComponent<Miscellaneous::GameStateWhileAd>();
  }

 private:
  engine::World& world_;
  std::optional<AdSettings::AdSdkPreset> preset_;
  std::optional<AdSettings::AdZetSettings> settings_;
  bool done_ = false;
};

// The user-data step ("AdControls"): starts the SDK; ready once it reported
// that it started and no counted ad type is still settling (the start-up
// polls it for at most 7 s).
class AdControlsStep final : public Startup::IStartupService {
 public:
  std::string_view Name() const override { return "AdControls"; }
  void Initialize() override { Controls::AdControls::Instance()->Initialize(); }
  bool Ready() const override {
    const Controls::AdControls* controls = Controls::AdControls::FindInstance();
    return controls != nullptr && controls->Done();
  }
};

// The analytics settings of content (analytics/AnalyticsSettings.json:
// "appToken", "consentEndpoint", "consentTimeoutMs"), with the command
// line's overrides. A file that cannot be read is logged; the defaults hold.
struct AnalyticsSettings {
  std::string appToken;
  Controls::ConsentSettings consent;
};

AnalyticsSettings ReadAnalyticsSettings(const Options& options) {
  AnalyticsSettings settings;
  const std::filesystem::path path =
      std::filesystem::path(ContentDir(options)) / "analytics" / "AnalyticsSettings.json";
  std::ifstream in(path);
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  if (!in || root.is_discarded() || !root.is_object()) {
    engine::Log::Errorf("[Analytics]: cannot read {}; no consent request", path.string());
  } else {
    settings.appToken = root.value("appToken", std::string());
    settings.consent.endpoint = root.value("consentEndpoint", std::string());
    settings.consent.timeout = std::chrono::milliseconds(root.value("consentTimeoutMs", 10'000));
  }
  if (options.consentEndpoint) settings.consent.endpoint = *options.consentEndpoint;
  if (options.consentTimeoutMs) {
    settings.consent.timeout = std::chrono::milliseconds(*options.consentTimeoutMs);
  }
  return settings;
}

// The analytics facade with its event log in the data folder, the social
// service's own starter, and the attribution event table of content.
void CreateAnalytics(engine::World& world, const Options& options, const engine::DataFolder& folder,
                     const AnalyticsSettings& settings) {
  engine::SceneObject* object = world.CreateObject("AnalyticsZet");
  auto* zet = object->AddComponent<Analytics::AnalyticsZet>();
  zet->eventLog = std::make_shared<Analytics::EventLog>(
      folder.File(std::string(Analytics::EventLog::kFileName)));
  zet->appToken = settings.appToken;
  auto* social = object->AddComponent<Analytics::AnalyticsFB>();
  social->gamePaused = [] {
    const auto* game =
        engine::World::Current() != nullptr
            ? engine::World::Current()->FindFirstObjectOfType<Managers::GameManager>()
            : nullptr;
    return game != nullptr && game->Paused.Value();
  };
  std::string error;
  const std::string tablePath =
      (std::filesystem::path(ContentDir(options)) / "analytics" / "AnalyticsZetEvents.json")
          .string();
  std::optional<Analytics::AnalyticsZetEvents> table =
      Analytics::AnalyticsZetEvents::Read(tablePath, error);
  if (!table) {
    engine::Log::Errorf("[Analytics]: {}; no event is sent", error);
    table.emplace();
  }
  Controls::AdjustZetControl::Instance()->adjustZetEvents = std::move(*table);
}

// The re-engagement plan, run once the settings have been read: the
// messaging component takes the plan kept in the data folder (settling what
// fell due while the game was closed), and the entries not yet scheduled on
// this install are added to it. Only a run with a window has a desktop to
// show them on.
void RunNotificationPlan(engine::World& world, const std::filesystem::path& folder,
                         bool desktop) {
  auto* progress = world.GetService<Persistence::PlayerDataStore>();
  if (progress == nullptr) return;
  Notifications::Dorvel* dorvel = Notifications::Dorvel::Instance();
  if (dorvel == nullptr) return;
  dorvel->planFile = folder / std::string(Notifications::NotificationManager::kPlanFile);
  if (desktop) {
    dorvel->makeDesktop = [] {
      return std::make_unique<engine::DesktopNotifier>(std::string(kAppTitle),
                                                       std::string(kAppName));
    };
  }
  dorvel->Initialize();
  const Models::AppSettings& settings = Managers::AppManager::Settings();
  Notifications::NotificationTexts texts;
  texts.LocalNotificationsEnabled = settings.LocalNotificationsEnabled;
  texts.LocalNotification = {settings.LocalNotification0, settings.LocalNotification1,
                             settings.LocalNotification2, settings.LocalNotification3,
                             settings.LocalNotification4, settings.LocalNotification5,
                             settings.LocalNotification6};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  for (const Notifications::ScheduledNotification& n :
       Notifications::NotificationManager::ScheduleLocalNotifications(texts, local,
                                                                      progress->Store())) {
    dorvel->ScheduleNotification(n.due, n.title, n.body, n.key);
  }
}

// The user-data step's first half ("AnalyticControl"): consent is settled
// (asked of the consent address when one is set, through web requests made
// for it), the consent popup opened in the start-up scene when it applies,
// and then the analytics services start.
class AnalyticsStep final : public Startup::IStartupService {
 public:
  AnalyticsStep(engine::World& world, Controls::ConsentSettings consent,
                std::filesystem::path folder, bool desktop)
      : world_(world), consent_(std::move(consent)), folder_(std::move(folder)), desktop_(desktop) {}
  std::string_view Name() const override { return "AnalyticControl"; }
  void Initialize() override {
    Controls::AnalyticControl* control = Controls::AnalyticControl::Instance();
    if (control == nullptr) return;
    RunNotificationPlan(world_, folder_, desktop_);
    if (!consent_.endpoint.empty() && !requests_) {
      requests_ = std::make_unique<engine::WebRequests>(world_.GetMainThreadQueue(), kAppName);
    }
    control->consent = consent_;
    control->webRequests = requests_.get();
    control->showConsentPopup = [](std::function<void()> closed) {
      Managers::SplashUIManager* splash = Managers::SplashUIManager::FindInstance();
      if (splash == nullptr) {
        closed();
        return;
      }
      splash->ShowGDPRPopup(std::move(closed));
    };
    control->Initialize();
  }
  bool Ready() const override {
    const Controls::AnalyticControl* control = Controls::AnalyticControl::FindInstance();
    return control != nullptr && control->Initialized;
  }

 private:
  engine::World& world_;
  Controls::ConsentSettings consent_;
  std::filesystem::path folder_;
  bool desktop_;
  std::unique_ptr<engine::WebRequests> requests_;
};

}  // namespace

std::unique_ptr<engine::World> CreateGameWorld(const Options& options, bool realTime,
                                               const engine::DataFolder& folder) {
  const auto passPhrase = Persistence::PassPhraseSetting::Resolve(options.passPhraseFile);
  if (!passPhrase) {
    fmt::print(stderr, "sniper: cannot use the pass phrase file; see the log\n");
    return nullptr;
  }
  std::unique_ptr<engine::Clock> clock;
  if (realTime) {
    clock = std::make_unique<engine::SystemClock>();
  } else {
    clock = std::make_unique<engine::VirtualClock>();
  }
  auto world = std::make_unique<engine::World>(std::move(clock), options.seed.value_or(SeedFromClock()));
  world->AddService(std::make_unique<engine::Input>());
  // Headless runs, screenshots and benchmarks (the virtual clock) make no sound.
  engine::AudioSettings audio;
  audio.forceSilent = !realTime || options.noSound;
  auto& audioSystem = world->AddService(std::make_unique<engine::AudioSystem>(audio));
  // The game's sounds, by name, for the audio sources set up in content files.
  for (const engine::AudioClipPtr& clip :
       Audio::GameSounds::Shared(audioSystem.GetMixer().SampleRate()).All()) {
    audioSystem.RegisterClip(clip->name, clip);
  }
  // The desktop has no haptic actuator: pulses are recorded for tests and the bot.
  world->AddService(std::make_unique<engine::RecordingHaptics>());
  // Interface and gameplay tweens; added here so no later code adds it lazily
  // from inside another service's frame hook.
  engine::Tweens(*world);
  // The interface canvas, with the shipped fonts; it takes its touches from
  // the input service added above. The window tells it its size.
  engine::ui::CanvasSettings canvas;
  canvas.fontFolder = (std::filesystem::path(ContentDir(options)) / "fonts").string();
  auto& canvasSystem = world->AddService(std::make_unique<engine::ui::CanvasSystem>(*world, canvas));
  Startup::AddLoadingPictures(canvasSystem.Pictures());
  auto registry = std::make_unique<engine::ComponentRegistry>();
  engine::RegisterEngineComponents(*registry);
  RegisterGameComponents(*registry);
  auto& content = world->AddService(
      std::make_unique<engine::ContentService>(*world, std::move(registry), ContentDir(options)));
  world->AddService(std::make_unique<engine::PhysicsWorld>(*world));
  world->AddService(std::make_unique<engine::NavigationWorld>());

  Persistence::StashContext settingsStore(folder.Path(), *passPhrase);
  settingsStore.mainThread = &world->GetMainThreadQueue();
  std::unique_ptr<engine::IReachability> reachability;
  if (realTime) {
    reachability = std::make_unique<engine::Reachability>();
  } else {
    reachability = std::make_unique<engine::FakeReachability>();
  }
  reachability->SetForcedOffline(options.offline);
  auto& environment = world->AddService(std::make_unique<Managers::AppEnvironment>(
      std::move(settingsStore), std::move(reachability)));
  environment.SetDevelopmentKeys(options.dev);
  // The player's progress, kept in the data folder; the aim settings given
  // on the command line are stored there (until the settings popup sets them).
  auto& progress = world->AddService(Persistence::PlayerDataStore::Open(folder.Path()));
  if (!progress.Persistent()) ShowUnsavedProgressNotice(*world);
  if (options.aimSensitivity) Managers::PlayerData::SetAimSensitivity(*options.aimSensitivity);
  if (options.invertY) Managers::PlayerData::SetAimInvertY(*options.invertY);
  // The services the start-up steps bring up: the ad layer's two steps, and
  // a stand-in for the analytics and notification layers. Without a window to
  // show it (the virtual clock, apart from screenshots) the start-up takes
  // no game time: its frames run at pause factor 0 from the first on, and
  // the start-up scene puts it back to 1 as it requests the game scene.
  auto& startup = world->AddService(Startup::StartupServices::StandIns());
  startup.adManager = std::make_unique<AdLayerStep>(*world, options);
  startup.adControls = std::make_unique<AdControlsStep>();
  const AnalyticsSettings analytics = ReadAnalyticsSettings(options);
  CreateAnalytics(*world, options, folder, analytics);
  // Desktop notifications only in real-time play, not in headless runs.
  startup.analytics =
      std::make_unique<AnalyticsStep>(*world, analytics.consent, folder.Path(), realTime);
  startup.skipWindowWaits = !realTime && options.screenshot.empty();
  const bool startupScene =
      !options.benchScene &&
      (options.scene.empty() || options.scene == ProjectConstants::SceneNames::kStartupScene);
  if (startupScene && startup.skipWindowWaits) world->GetTime().SetPauseFactor(0.0f);
  // The screens' door into gameplay, for every scene (it survives scene loads).
  Managers::GameplayCalls::Instance();
  // The start-up scene, loaded at the first frame, runs the start-up steps
  // (the settings store among them) and then loads the game scene. A scene
  // asked for by name (--scene) skips the start-up: the settings are read
  // here instead. A name that is not a plain content name is refused by the
  // library. The renderer's benchmark scene is built in code by the window.
  if (options.benchScene) {
    world->CreateScene("BenchScene", true);
  } else if (startupScene) {
    content.LoadSceneAsync(std::string(ProjectConstants::SceneNames::kStartupScene));
  } else {
    Managers::AppManager::Instance()->Initialize();
    // Without the start-up scene the ad layer starts here, without the wait,
    // and the banner is switched on at once.
    startup.adManager->Initialize();
    startup.analytics->Initialize();
    startup.adControls->Initialize();
    Controls::AdControls::Instance()->ToggleBannerAd();
    content.LoadSceneAsync(options.scene);
  }
  return world;
}

FrameStats ComputeFrameStats(std::vector<double> frameMs) {
  FrameStats s;
  if (frameMs.empty()) return s;
  std::sort(frameMs.begin(), frameMs.end());
  auto at = [&](double q) {
    std::size_t i = static_cast<std::size_t>(q * static_cast<double>(frameMs.size() - 1) + 0.5);
    return frameMs[std::min(i, frameMs.size() - 1)];
  };
  s.averageMs = std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / static_cast<double>(frameMs.size());
  s.p90Ms = at(0.90);
  s.p99Ms = at(0.99);
  s.worstMs = frameMs.back();
  return s;
}

}  // namespace app
