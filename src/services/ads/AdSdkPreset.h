#pragma once
// How the simulated ad SDK behaves: whether and when it starts, and per ad
// kind whether loads fill and how long they take; its remote values.
//
// Named presets: "rewarded-only" (the players' default: rewarded ads fill,
// interstitials and banners never do), "always-fill", "no-fill", "flaky"
// (about half of the loads fill), "slow" (every load takes longer than the
// start-up wait), "init-fail" (the SDK reports that it could not start),
// "never-answers" (no callback at all, not even the start). A JSON file may
// give the same fields (every field optional, defaults of "rewarded-only"):
//
//   {"base": "always-fill", "startOk": true, "startSeconds": 0.3,
//    "answers": true, "seed": 7, "consentRequired": "GDPR",
//    "banner": {"fill": 1.0, "seconds": 0.5}, "interstitial": {...},
//    "rewarded": {...}, "remote": {"noInternetPopup": true}}
//
// `fill` is the chance that a load fills (0 … 1); `seconds` its latency on
// real time; a negative latency leaves every load waiting until a test
// answers it (SimulatedAdSdk::AnswerLoad).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace AdSettings {

struct AdFillSettings {
  double fill = 0.0;
  double seconds = 0.5;
};

struct AdSdkPreset {
  std::string name = "rewarded-only";
  bool answers = true;
  bool startOk = true;
  double startSeconds = 0.3;
  std::uint64_t seed = 1;
  std::string consentRequired;  // reported once after the start when not empty
  AdFillSettings banner;
  AdFillSettings interstitial;
  AdFillSettings rewarded{1.0, 0.5};
  nlohmann::json remote = nlohmann::json::object();

  // A named preset; nullopt for an unknown name.
  static std::optional<AdSdkPreset> Named(std::string_view name);
  // Parses the JSON form. nullopt with `error` set when the text is not an
  // object, a field has the wrong type, a fill lies outside 0 … 1 or the
  // base is unknown.
  static std::optional<AdSdkPreset> FromJson(std::string_view text, std::string& error);
  // A preset name, else a JSON file by path.
  static std::optional<AdSdkPreset> Resolve(const std::string& nameOrPath, std::string& error);
};

}  // namespace AdSettings
