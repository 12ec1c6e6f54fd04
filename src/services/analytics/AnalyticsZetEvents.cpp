/*
 * Reads the event table from JSON and finds codes in it by name. Read loads the file and hands its
 * text to Parse, which fills both lists through ParseList and stops at the first bad entry. Errors
 * travel back as text in `error`, without exceptions from the JSON parser. Both lookups share
 * LastCode and differ in their list and in the text that stands for a miss.
 */
#include "services/analytics/AnalyticsZetEvents.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Analytics {
namespace {

std::string LastCode(const std::vector<CustomEvent>& events, std::string_view name,
                     std::string_view missing) {
  const CustomEvent* found = nullptr;
  for (const CustomEvent& event : events) {
    // No early exit: with duplicate names the later entry replaces the earlier one. The match is
    // exact, including case.
    if (event.Name == name) found = &event;
  }
  // A found entry may have an empty code, which is returned as it is and differs from a miss.
  return found != nullptr ? found->eventCode() : std::string(missing);
}

bool ParseList(const nlohmann::json& root, const char* key, std::vector<CustomEvent>& out,
               std::string& error) {
  // A missing list is allowed and stays empty. The check must come before the lookup below,
  // because indexing a const JSON object with an absent key is undefined.
  if (!root.contains(key)) return true;
  const nlohmann::json& list = root[key];
  if (!list.is_array()) {
    error = fmt::format("\"{}\" is not a list", key);
    return false;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& entry = list[i];
    CustomEvent event;
    const char* fields[] = {"Name", "eventCodeIOS", "eventCodeAndroid"};
    // Paired with `fields` by position: a field added to one array must be added to the other at
    // the same index, and the loop bound of 3 raised.
    std::string* targets[] = {&event.Name, &event.eventCodeIOS, &event.eventCodeAndroid};
    if (!entry.is_object()) {
      error = fmt::format("{}[{}] is not an object", key, i);
      return false;
    }
    for (int f = 0; f < 3; ++f) {
      auto it = entry.find(fields[f]);
      // An absent field keeps its empty string, while an explicit null is present and fails the
      // text check.
      if (it == entry.end()) continue;
      if (!it->is_string()) {
        error = fmt::format("{}[{}].{} is not a text", key, i, fields[f]);
        return false;
      }
      *targets[f] = it->get<std::string>();
    }
    // Checked after the loop, so an absent Name and an empty one are both refused. The index in
    // the message counts from 0.
    if (event.Name.empty()) {
      error = fmt::format("{}[{}] has no Name", key, i);
      return false;
    }
    out.push_back(std::move(event));
  }
  return true;
}

}  // namespace

std::string AnalyticsZetEvents::GetEventCode(std::string_view currentEvent) const {
  return LastCode(adjustEvents, currentEvent, kNoEvent);
}

std::string AnalyticsZetEvents::GetClickEventCode(std::string_view clickEvent) const {
  return LastCode(adjustClickEvents, clickEvent, kNoClickEvent);
}

std::optional<AnalyticsZetEvents> AnalyticsZetEvents::Parse(std::string_view text,
                                                            std::string& error) {
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  // Filled locally, so a failure in the second list discards the first as well and no half-read
  // table gets out.
  AnalyticsZetEvents table;
  if (!ParseList(root, "adjustEvents", table.adjustEvents, error)) return std::nullopt;
  if (!ParseList(root, "adjustClickEvents", table.adjustClickEvents, error)) return std::nullopt;
  return table;
}

std::optional<AnalyticsZetEvents> AnalyticsZetEvents::Read(const std::string& path,
                                                           std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = fmt::format("cannot read {}", path);
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto table = Parse(text.str(), error);
  // Puts the path before Parse's message, as in "events.json: adjustEvents[2] has no Name".
  if (!table) error = fmt::format("{}: {}", path, error);
  return table;
}

}  // namespace Analytics
