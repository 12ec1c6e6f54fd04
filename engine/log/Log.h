#pragma once
// The engine's one log sink. Every line of the game and the engine goes
// through Log::Write; the sink prints to standard error and appends to the
// log file once one is opened (the data folder's "sniper.log", rotated at
// 1 MB with one older file kept: RotatingFile).
//
// Tests that expect errors capture them with LogCapture, which records every
// line and keeps them off standard error while it lives.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  // Writes one line at the given level. Thread-safe: workers may log.
  static void Write(LogLevel level, std::string_view text);

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <typename... Args>
  static void Infof(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warningf(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }

  // Appends every later line to the file at `path` (created if missing).
  // Returns false, and logs a warning, when the file cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();

  // Lines below this level are dropped before they reach any output.
  static void SetMinimumLevel(LogLevel level);

  // Whether lines go to standard error (on by default).
  static void SetEchoToStderr(bool echo);

  // Trace lines (Utilities.Print and the like) are emitted only when on.
  static void SetTraceEnabled(bool enabled);
  static bool TraceEnabled();
};

// Records every line written while it lives, and by default keeps them off
// standard error. Captures nest; the innermost one receives the lines.
class LogCapture {
 public:
  explicit LogCapture(bool silence = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  // True when some line at `level` contains `fragment`.
  bool Contains(LogLevel level, std::string_view fragment) const;
  // Number of lines at `level`.
  std::size_t Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
  bool silence_;
  LogCapture* outer_;
};

}  // namespace engine
