/*
 * Builds the ad layer in two independent steps. ReadAdZetSettings turns a JSON file into
 * AdZetSettings, leaving defaults where a field is absent and stopping at the first wrong type
 * with a message that names the file and field. CreateAdLayer puts the simulated SDK and AdZet on
 * one object, hands them the preset, settings and pause object, and then has AdManager subscribe.
 * The SDK is not started here, which leaves time for the remaining handlers to be attached.
 */
#include "services/ads/AdLayer.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdZet.h"
#include "services/ads/AdZetSettings.h"
#include "services/ads/SimulatedAdSdk.h"

namespace AdSettings {

namespace {

// Copies the text fields named in `keys` from `object` into `fields`.
template <typename T>
bool ReadTexts(const nlohmann::json& j, const char* asset,
               std::initializer_list<std::pair<const char*, T*>> fields, std::string& error) {
  // An absent section is no error: its fields keep their defaults.
  if (!j.contains(asset)) return true;
  const nlohmann::json& object = j.at(asset);
  if (!object.is_object()) {
    error = std::string("\"") + asset + "\" must be an object";
    return false;
  }
  // Fields are written as they are read, so a failure can leave the earlier ones filled in; the
  // caller drops the whole result in that case.
  for (const auto& [key, out] : fields) {
    if (!object.contains(key)) continue;
    const nlohmann::json& v = object.at(key);
    // Resolved at compile time, so each T builds only its own conversion; the types are checked
    // first because get throws on a mismatch.
    if constexpr (std::is_same_v<T, std::string>) {
      if (!v.is_string()) {
        error = std::string("\"") + asset + "." + key + "\" must be a text";
        return false;
      }
      *out = v.get<std::string>();
    } else {
      // An empty list passes, since all_of is true when there is nothing to test. A list such as
      // ["a", 1] is refused whole.
      if (!v.is_array() ||
          !std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_string(); })) {
        error = std::string("\"") + asset + "." + key + "\" must be a list of texts";
        return false;
      }
      *out = v.get<std::vector<std::string>>();
    }
  }
  return true;
}

}  // namespace

std::optional<AdZetSettings> ReadAdZetSettings(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The arguments after the text mean no callback, no exceptions and comments allowed. A syntax
  // error therefore comes back as a discarded value, tested below, and an empty file ends up there
  // too.
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false, true);
  if (j.is_discarded() || !j.is_object()) {
    error = path + ": not a JSON object";
    return std::nullopt;
  }
  AdZetSettings s;
  if (j.contains("isAdmostEnabled")) {
    // The contains test has to come first: operator[] on a non-const object would insert a null
    // for a missing key, which would then be refused as not boolean.
    if (!j["isAdmostEnabled"].is_boolean()) {
      error = path + ": \"isAdmostEnabled\" must be true or false";
      return std::nullopt;
    }
    s.isAdmostEnabled = j["isAdmostEnabled"].get<bool>();
  }
  // These are references into s, so the reads below fill the result directly.
  AdmostSettings& a = s.admostSettings;
  AppLovinMaxSettings& l = s.appLovingSettings;
  IronSourceSettings& i = s.ironSourceSettings;
  MoPubSettings& m = s.moPubSettings;
  using S = std::string;
  using L = std::vector<std::string>;
  // The && chain stops at the first section that fails, so the error text describes that one and
  // is not overwritten by a later section.
  const bool ok = ReadTexts<S>(j, "admostSettings",
                               {{"ApplicationIdIOS", &a.ApplicationIdIOS},
                                {"BannerIdIOS", &a.BannerIdIOS},
                                {"InterstitialIdIOS", &a.InterstitialIdIOS},
                                {"RewardedVideoIdIOS", &a.RewardedVideoIdIOS},
                                {"ApplicationIdAndroid", &a.ApplicationIdAndroid},
                                {"BannerIdAndroid", &a.BannerIdAndroid},
                                {"InterstitialIdAndroid", &a.InterstitialIdAndroid},
                                {"RewardedVideoIdAndroid", &a.RewardedVideoIdAndroid}},
                               error) &&
                  ReadTexts<S>(j, "appLovingSettings",
                               {{"AppLovinSDKKey", &l.AppLovinSDKKey},
                                {"BannerIdIOS", &l.BannerIdIOS},
                                {"InterstitialIdIOS", &l.InterstitialIdIOS},
                                {"RewardedVideoIdIOS", &l.RewardedVideoIdIOS},
                                {"BannerIdAndroid", &l.BannerIdAndroid},
                                {"InterstitialIdAndroid", &l.InterstitialIdAndroid},
                                {"RewardedVideoIdAndroid", &l.RewardedVideoIdAndroid}},
                               error) &&
                  ReadTexts<S>(j, "ironSourceSettings",
                               {{"ApplicationIdIOS", &i.ApplicationIdIOS},
                                {"ApplicationIdAndroid", &i.ApplicationIdAndroid}},
                               error) &&
                  ReadTexts<L>(j, "moPubSettings",
                               {{"bannerIdIOS", &m.bannerIdIOS},
                                {"interstitialIdIOS", &m.interstitialIdIOS},
                                {"rewardedVideoIdIOS", &m.rewardedVideoIdIOS},
                                {"bannerIdAndroid", &m.bannerIdAndroid},
                                {"interstitialIdAndroid", &m.interstitialIdAndroid},
                                {"rewardedVideoIdAndroid", &m.rewardedVideoIdAndroid}},
                               error);
  if (!ok) {
    // ReadTexts knows only the section and field, so the file is put in front, giving for example:
    // path: "admostSettings.BannerIdIOS" must be a text.
    error = path + ": " + error;
    return std::nullopt;
  }
  return s;
}

SimulatedAdSdk& CreateAdLayer(engine::World& world, AdSdkPreset preset, IAdPause* pause,
                              const AdZetSettings& settings) {
  // On a repeat call the new preset, pause object and settings are ignored. An AdZet whose object
  // has no SimulatedAdSdk does not count as set up, and a new object is made.
  if (AdZet* existing = AdZet::Instance()) {
    if (auto* sdk = existing->Object().GetComponent<SimulatedAdSdk>()) return *sdk;
  }
  engine::SceneObject* object = world.CreateObject("AdZet");
  world.MarkSurvivesSceneLoads(*object);
  auto* sdk = object->AddComponent<SimulatedAdSdk>();
  sdk->SetPreset(std::move(preset));
  auto* zet = object->AddComponent<AdZet>();
  zet->adZetSettings = settings;
  zet->gameState = pause;
  // Must follow the creation of AdZet: AdManager::Initialize returns without subscribing when
  // there is no AdZet instance. It must also precede AdControls::Initialize, which starts the SDK.
  Managers::AdManager::Instance()->Initialize();
  return *sdk;
}

}  // namespace AdSettings
