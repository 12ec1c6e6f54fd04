/*
 * Turns the text of a promotions file into checked items and three lists of them. Parse first
 * gathers the valid entries of "promotions" by name, then fills each list by looking its names up
 * there, so the entries must be read before the lists. A bad entry or name is reported in errors
 * and skipped while the rest is kept; only a file without a usable "promotions" array ends the
 * parse early. A caller can therefore get items and errors together.
 */
#include "ui/screens/crosspromo/CrossPromoItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/platform/UrlOpener.h"

namespace Models {
namespace {

bool IsKeyName(std::string_view name) {
  // Plain range comparisons keep the test to ASCII whatever the locale, and accept a char of
  // negative value as input, simply refusing it.
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

}  // namespace

CrossPromotions CrossPromotions::Parse(std::string_view text, std::string_view fileName) {
  CrossPromotions out;
  auto error = [&](std::string_view where, std::string_view problem) {
    // Gives lines such as "promos.json: promotions[2]: promoImage is missing".
    out.errors.push_back(fmt::format("{}: {}: {}", fileName, where, problem));
  };
  // The last two arguments turn exceptions off, so bad syntax yields a discarded value, and let
  // the file contain comments.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, true);
  // The order matters: doc is const, so operator[] may be used only once contains has confirmed
  // the key.
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("promotions") ||
      !doc["promotions"].is_array()) {
    error("file", "is not an object with a \"promotions\" array");
    return out;
  }
  std::map<std::string, CrossPromoItem, std::less<>> known;
  std::size_t index = 0;
  for (const nlohmann::json& entry : doc["promotions"]) {
    // The index advances before any check can skip the entry, so reported positions match the
    // file, counted from 0.
    const std::string where = fmt::format("promotions[{}]", index++);
    if (!entry.is_object()) {
      error(where, "is not an object");
      continue;
    }
    // A missing key and a value that is not a string both give an empty string, so the checks
    // below handle them alike and get never throws on a wrong type.
    auto textOf = [&](const char* key) {
      auto it = entry.find(key);
      return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    CrossPromoItem item;
    item.promoName = textOf("promoName");
    item.promoAndroidUrl = textOf("promoAndroidUrl");
    item.promoIosUrl = textOf("promoIosUrl");
    item.impressionAndroidUrl = textOf("impressionAndroidUrl");
    item.impressionIosUrl = textOf("impressionIosUrl");
    item.promoImage = textOf("promoImage");
    item.promoTitle = textOf("promoTitle");
    if (!IsKeyName(item.promoName)) {
      error(where, "promoName must be 1 to 64 letters, digits, '_' or '-'");
      continue;
    }
    // The first valid entry keeps the name. An entry refused by a check below never enters
    // `known`, so a later one may still use its name.
    if (known.contains(item.promoName)) {
      error(where, fmt::format("promoName '{}' is used twice", item.promoName));
      continue;
    }
    if (!engine::UrlOpener::IsOpenable(item.promoAndroidUrl)) {
      error(where, "promoAndroidUrl must be an http or https address");
      continue;
    }
    if (item.promoImage.empty()) {
      error(where, "promoImage is missing");
      continue;
    }
    const auto ratio = entry.find("oddRatio");
    // Accepts 0 to 2147483647, and refuses 2.0 because it is not an integer in JSON. An unsigned
    // value too large for int64 turns negative in the conversion, as 18446744073709551615 becomes
    // -1, and so fails the first comparison.
    if (ratio == entry.end() || !ratio->is_number_integer() || ratio->get<std::int64_t>() < 0 ||
        ratio->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
      error(where, "oddRatio must be a whole number of 0 or more");
      continue;
    }
    item.oddRatio = ratio->get<std::int32_t>();
    if (item.promoTitle.empty()) item.promoTitle = item.promoName;
    known.emplace(item.promoName, std::move(item));
  }
  // A list that is absent stays empty without an error. Items are copied out of `known`, so one
  // promotion may appear in several lists, or twice in one.
  auto slot = [&](const char* key, std::vector<CrossPromoItem>& items) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_array()) {
      error(key, "is not a list of promotion names");
      return;
    }
    std::size_t at = 0;
    for (const nlohmann::json& name : *it) {
      const std::string where = fmt::format("{}[{}]", key, at++);
      auto found = name.is_string() ? known.find(name.get<std::string>()) : known.end();
      if (found == known.end()) {
        error(where, "names no promotion of the file");
        continue;
      }
      items.push_back(found->second);
    }
  };
  slot("promoSmallWinItems", out.promoSmallWinItems);
  slot("promoLargeWinItems", out.promoLargeWinItems);
  slot("promoSmallMapItems", out.promoSmallMapItems);
  // Optional: when the key is absent or its address is refused, out.downloadUrl keeps its initial
  // value, and only the refusal is reported.
  if (auto url = doc.find("downloadUrl"); url != doc.end()) {
    if (url->is_string() && engine::UrlOpener::IsOpenable(url->get<std::string>())) {
      out.downloadUrl = url->get<std::string>();
    } else {
      error("downloadUrl", "must be an http or https address");
    }
  }
  return out;
}

}  // namespace Models
