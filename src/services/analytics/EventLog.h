#pragma once
// What the outside analytics services would be sent, written down: the
// recording stand-ins of the attribution and social services append every
// call as one JSON line to the data folder's "events.jsonl":
//   {"time": "2027-01-01T06:40:00.123Z", "sdk": "attribution", "call": "trackEvent",
//    "params": {...}}
// flushed per line and rotated at 1 MB with one older file kept
// ("events.jsonl.1"). A file that cannot be opened drops the lines after
// one warning. Main thread only.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {
class RotatingFile;
}

namespace Analytics {

class EventLog {
 public:
  static constexpr std::string_view kFileName = "events.jsonl";

  explicit EventLog(const std::filesystem::path& file);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  void Record(std::string_view sdk, std::string_view call,
              nlohmann::json params = nlohmann::json::object());

  const std::filesystem::path& File() const { return path_; }

 private:
  std::filesystem::path path_;
  std::unique_ptr<engine::RotatingFile> file_;
};

}  // namespace Analytics
