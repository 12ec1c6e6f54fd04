/*
 * Turns each call into one time-stamped JSON object and appends it to the rotating file.
 */
#include "services/analytics/EventLog.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

#include "engine/log/Log.h"
#include "engine/log/RotatingFile.h"

namespace Analytics {
namespace {

std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  // The remainder keeps only the part below a second: 1500123 ms gives 123, and 7 prints as "007".
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z",
                     std::chrono::time_point_cast<std::chrono::seconds>(now), millis);
}

}  // namespace

EventLog::EventLog(const std::filesystem::path& file)
    : path_(file), file_(std::make_unique<engine::RotatingFile>(file)) {
  if (!file_->IsOpen()) {
    engine::Log::Warningf("[Analytics]: cannot open the event log {}; events are not recorded",
                          file.string());
  }
}

// Defined here because unique_ptr needs the complete RotatingFile, which the header only
// forward-declares.
EventLog::~EventLog() = default;

void EventLog::Record(std::string_view sdk, std::string_view call, nlohmann::json params) {
  nlohmann::json line;
  line["time"] = UtcNow();
  line["sdk"] = sdk;
  line["call"] = call;
  line["params"] = std::move(params);
  // Indent -1 keeps the record on one line; replace substitutes invalid UTF-8 instead of throwing.
  file_->AppendLine(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace Analytics
