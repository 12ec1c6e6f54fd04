#pragma once
// Web requests over the network (libcurl), run on one worker thread that
// carries every request at once, so a slow server holds up no other request
// and the frame never waits. TLS peers and host names are always verified;
// only http and https are spoken, redirects included.
//
// Answers are posted to the MainThreadQueue given at construction, which
// must outlive this object. Requests name the application in their user
// agent ("<appName>/<version>"). Destroying the object abandons requests still
// running (their callbacks never run) and joins the worker.

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/platform/IWebRequests.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

class WebRequests final : public IWebRequests {
 public:
  // Answers longer than this fail rather than fill memory.
  static constexpr std::size_t kDefaultMaxAnswerBytes = 8 * 1024 * 1024;

  WebRequests(MainThreadQueue& queue, std::string_view appName,
              std::size_t maxAnswerBytes = kDefaultMaxAnswerBytes);
  ~WebRequests() override;
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;

  // Main thread. A request that cannot be made (a header line with a line
  // break) fails through its callback like any other.
  void Send(WebRequest request, Callback onDone) override;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
