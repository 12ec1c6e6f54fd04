#pragma once
// Web requests answered from a table instead of the network, for tests and
// the headless bot. Answers are delivered like real ones: posted to the
// queue, so they arrive when it is drained. A request with no entry in the
// table fails with "no scripted answer". Main thread only.

#include <map>
#include <utility>
#include <vector>

#include "engine/platform/IWebRequests.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

class ScriptedWebRequests final : public IWebRequests {
 public:
  // `queue` must outlive this object.
  explicit ScriptedWebRequests(MainThreadQueue& queue) : queue_(queue) {}

  // Every later request with this method and exact address gets `response`.
  void Answer(WebMethod method, std::string url, WebResponse response);

  void Send(WebRequest request, Callback onDone) override;

  // Every request sent so far, oldest first.
  const std::vector<WebRequest>& Sent() const { return sent_; }

 private:
  MainThreadQueue& queue_;
  std::map<std::pair<WebMethod, std::string>, WebResponse> answers_;
  std::vector<WebRequest> sent_;
};

}  // namespace engine
