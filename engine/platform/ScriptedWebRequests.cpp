/*
 * Looks up each request by method and exact address, and posts a copy of the scripted response, or
 * a failure, to the queue.
 */
#include "engine/platform/ScriptedWebRequests.h"

namespace engine {

void ScriptedWebRequests::Answer(WebMethod method, std::string url, WebResponse response) {
  answers_.insert_or_assign({method, std::move(url)}, std::move(response));
}

void ScriptedWebRequests::Send(WebRequest request, Callback onDone) {
  WebResponse response;
  auto it = answers_.find({request.method, request.url});
  if (it != answers_.end()) {
    response = it->second;
  } else {
    response.outcome = WebOutcome::Failed;
    response.error = "no scripted answer for " + request.url;
  }
  // Recorded before the callback check, so a request sent without a callback still counts.
  sent_.push_back(std::move(request));
  if (!onDone) return;
  queue_.Post([onDone = std::move(onDone), response = std::move(response)] { onDone(response); });
}

}  // namespace engine
