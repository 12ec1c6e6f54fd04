/*
 * Turns a preset name or a JSON text into an AdSdkPreset. Resolve tries Named first and, for an
 * unknown name, reads the argument as a file and passes its text to FromJson. FromJson in turn
 * starts from a Named preset and overwrites just the fields the text gives. A failure is nullopt;
 * Resolve and FromJson also fill `error`, while Named leaves the wording to its caller. Nothing is
 * kept between calls.
 */
#include "services/ads/AdSdkPreset.h"

#include <fstream>
#include <sstream>

namespace AdSettings {
namespace {

constexpr AdFillSettings kNever{0.0, 0.5};
constexpr AdFillSettings kAlways{1.0, 0.5};

// Lays one ad kind's object over the values `out` already holds, so a missing key or subkey keeps
// the base value: with base "slow", {"fill": 0.5} gives fill 0.5 and still 9.0 seconds. `out` may
// be half changed on failure, as fill is stored before seconds is checked; the caller then drops
// the whole preset.
bool ReadFill(const nlohmann::json& object, const char* key, AdFillSettings& out,
              std::string& error) {
  if (!object.contains(key)) return true;
  const nlohmann::json& v = object.at(key);
  if (!v.is_object()) {
    error = std::string("\"") + key + "\" must be an object";
    return false;
  }
  if (v.contains("fill")) {
    if (!v["fill"].is_number() || v["fill"].get<double>() < 0.0 || v["fill"].get<double>() > 1.0) {
      error = std::string("\"") + key + ".fill\" must be a number from 0 to 1";
      return false;
    }
    out.fill = v["fill"].get<double>();
  }
  if (v.contains("seconds")) {
    if (!v["seconds"].is_number()) {
      error = std::string("\"") + key + ".seconds\" must be a number";
      return false;
    }
    // Not limited to a range, unlike fill: a negative latency has a meaning of its own.
    out.seconds = v["seconds"].get<double>();
  }
  return true;
}

}  // namespace

// The match is exact, and a branch sets just what differs from the field defaults.
std::optional<AdSdkPreset> AdSdkPreset::Named(std::string_view name) {
  AdSdkPreset p;
  p.name = std::string(name);
  if (name == "rewarded-only") return p;
  if (name == "always-fill") {
    p.banner = p.interstitial = p.rewarded = kAlways;
  } else if (name == "no-fill") {
    p.banner = p.interstitial = p.rewarded = kNever;
  } else if (name == "flaky") {
    p.banner = p.interstitial = p.rewarded = AdFillSettings{0.5, 0.8};
  } else if (name == "slow") {
    p.startSeconds = 1.5;
    p.banner = p.interstitial = p.rewarded = AdFillSettings{1.0, 9.0};
  } else if (name == "init-fail") {
    p.startOk = false;
    p.banner = p.interstitial = p.rewarded = kAlways;
  } else if (name == "never-answers") {
    p.answers = false;
    p.banner = p.interstitial = p.rewarded = kAlways;
  } else {
    return std::nullopt;
  }
  return p;
}

std::optional<AdSdkPreset> AdSdkPreset::FromJson(std::string_view text, std::string& error) {
  // The last argument turns exceptions off; malformed text comes back as a discarded value.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  std::string base = "rewarded-only";
  if (j.contains("base")) {
    if (!j["base"].is_string()) {
      error = "\"base\" must be a preset name";
      return std::nullopt;
    }
    base = j["base"].get<std::string>();
  }
  std::optional<AdSdkPreset> p = Named(base);
  if (!p) {
    error = "unknown base preset \"" + base + "\"";
    return std::nullopt;
  }
  // Replaces the base's name, so the result can't pass for the built-in preset.
  p->name = "file";
  // Same contract as ReadFill: an absent key succeeds and leaves `out` alone.
  auto readBool = [&](const char* key, bool& out) {
    if (!j.contains(key)) return true;
    if (!j[key].is_boolean()) {
      error = std::string("\"") + key + "\" must be true or false";
      return false;
    }
    out = j[key].get<bool>();
    return true;
  };
  if (!readBool("answers", p->answers) || !readBool("startOk", p->startOk)) return std::nullopt;
  if (j.contains("startSeconds")) {
    if (!j["startSeconds"].is_number()) {
      error = "\"startSeconds\" must be a number";
      return std::nullopt;
    }
    p->startSeconds = j["startSeconds"].get<double>();
  }
  if (j.contains("seed")) {
    // Accepts 7 but refuses -1 and 7.0, which the parser stores as signed and floating numbers.
    if (!j["seed"].is_number_unsigned()) {
      error = "\"seed\" must be a whole number";
      return std::nullopt;
    }
    p->seed = j["seed"].get<std::uint64_t>();
  }
  if (j.contains("consentRequired")) {
    if (!j["consentRequired"].is_string()) {
      error = "\"consentRequired\" must be a text";
      return std::nullopt;
    }
    p->consentRequired = j["consentRequired"].get<std::string>();
  }
  if (!ReadFill(j, "banner", p->banner, error) ||
      !ReadFill(j, "interstitial", p->interstitial, error) ||
      !ReadFill(j, "rewarded", p->rewarded, error)) {
    return std::nullopt;
  }
  if (j.contains("remote")) {
    if (!j["remote"].is_object()) {
      error = "\"remote\" must be an object";
      return std::nullopt;
    }
    p->remote = j["remote"];
  }
  return p;
}

// Preset names win over files: a file called "slow" is reached only by a path such as "./slow".
std::optional<AdSdkPreset> AdSdkPreset::Resolve(const std::string& nameOrPath, std::string& error) {
  if (std::optional<AdSdkPreset> named = Named(nameOrPath)) return named;
  std::ifstream in(nameOrPath);
  if (!in) {
    error = "\"" + nameOrPath +
            "\" is neither a preset (rewarded-only, always-fill, no-fill, flaky, slow, "
            "init-fail, never-answers) nor a readable file";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::optional<AdSdkPreset> p = FromJson(text.str(), error);
  if (!p) error = nameOrPath + ": " + error;
  return p;
}

}  // namespace AdSettings
