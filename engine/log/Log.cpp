/*
 * Sends each log line, under one mutex, to the current capture, standard error and the rotating
 * file. The settings, the open file and the head of the capture chain live in a single Sink, which
 * callers lock before touching. Captures link themselves in on construction and out on
 * destruction, so Write only needs to look at the head.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>

#include "engine/log/RotatingFile.h"

namespace engine {
namespace {

// The sink's state. Guarded by one mutex because workers (file writes, web
// requests) log from their own threads.
struct Sink {
  std::mutex mutex;
  std::unique_ptr<RotatingFile> file;
  LogLevel minimum = LogLevel::Info;
  bool echo = true;
  bool trace = false;
  LogCapture* capture = nullptr;
};

Sink& TheSink() {
  // Built on first use, so logging works even during static initialisation.
  static Sink sink;
  return sink;
}

}  // namespace

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  // Checked before the capture: with the minimum at Warning, an Info line is not recorded either.
  if (level < sink.minimum) return;
  bool echo = sink.echo;
  if (sink.capture != nullptr) {
    sink.capture->lines_.push_back({level, std::string(text)});
    // Silencing affects standard error only; the file below still gets the line.
    if (sink.capture->silence_) echo = false;
  }
  if (echo) {
    fmt::print(stderr, "{}: {}\n", ToString(level), text);
  }
  if (sink.file != nullptr) sink.file->AppendLine(fmt::format("{}: {}", ToString(level), text));
}

bool Log::OpenFile(const std::string& path) {
  auto file = std::make_unique<RotatingFile>(path);
  if (!file->IsOpen()) {
    // Logged before the lock is taken: Write locks the same non-recursive mutex and would
    // deadlock.
    Warningf("[Log]: cannot open log file {}", path);
    return false;
  }
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  sink.file = std::move(file);
  return true;
}

void Log::CloseFile() {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  sink.file.reset();
}

void Log::SetMinimumLevel(LogLevel level) {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  sink.minimum = level;
}

void Log::SetEchoToStderr(bool echo) {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  sink.echo = echo;
}

void Log::SetTraceEnabled(bool enabled) {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  sink.trace = enabled;
}

bool Log::TraceEnabled() {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  return sink.trace;
}

LogCapture::LogCapture(bool silence) : silence_(silence) {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  outer_ = sink.capture;
  sink.capture = this;
}

LogCapture::~LogCapture() {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  // Puts the enclosing capture back, so captures must end in the reverse order of their creation,
  // as nested scopes do.
  sink.capture = outer_;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const LogLine& line : lines_) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
  std::size_t n = 0;
  for (const LogLine& line : lines_) n += line.level == level ? 1 : 0;
  return n;
}

}  // namespace engine
