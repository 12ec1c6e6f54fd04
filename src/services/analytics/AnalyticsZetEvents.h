#pragma once
// The attribution event table: the game's event names and the attribution
// service's codes for them, read from content ("analytics/AnalyticsZetEvents.json":
// {"adjustEvents": [{"Name", "eventCodeIOS", "eventCodeAndroid"}...],
//  "adjustClickEvents": [...]}). A value type.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Analytics {

struct CustomEvent {
  std::string Name;
  std::string eventCodeIOS;
  std::string eventCodeAndroid;
  const std::string& eventCode() const { return eventCodeAndroid; }
};

class AnalyticsZetEvents {
 public:
  static constexpr std::string_view kNoEvent = "No Event Found!";
  static constexpr std::string_view kNoClickEvent = "No other Event Found!";

  std::vector<CustomEvent> adjustEvents;
  std::vector<CustomEvent> adjustClickEvents;

  const std::vector<CustomEvent>& AdjustEvents() const { return adjustEvents; }
  const std::vector<CustomEvent>& AdjustClickEvents() const { return adjustClickEvents; }

  // The code of the last level event named `currentEvent`, else kNoEvent.
  std::string GetEventCode(std::string_view currentEvent) const;
  // The code of the last click event named `clickEvent`, else kNoClickEvent.
  std::string GetClickEventCode(std::string_view clickEvent) const;

  // Parses the table's JSON text; nullopt with `error` set (naming the entry)
  // when it is not such a table.
  static std::optional<AnalyticsZetEvents> Parse(std::string_view text, std::string& error);
  // Reads and parses the file at `path`.
  static std::optional<AnalyticsZetEvents> Read(const std::string& path, std::string& error);
};

}  // namespace Analytics
