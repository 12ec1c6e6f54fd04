#pragma once
// The answer to one web request, as delivered to the caller's callback.

#include <string>

namespace engine {

enum class WebOutcome {
  Success,    // answered with a 2xx status
  HttpError,  // answered, with another status
  Timeout,    // no complete answer within the request's timeouts
  Failed,     // no answer: refused, name not found, TLS not verified, bad request
};

struct WebResponse {
  WebOutcome outcome = WebOutcome::Failed;
  // The HTTP status of the answer; 0 when there was none.
  long status = 0;
  std::string body;
  // Why the request failed, for logs; empty on success.
  std::string error;

  bool Succeeded() const { return outcome == WebOutcome::Success; }
};

}  // namespace engine
