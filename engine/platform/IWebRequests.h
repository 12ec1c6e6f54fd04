#pragma once
// Web requests on behalf of the game (the consent region, remote settings).
//
// Send returns at once. The callback runs later on the main thread, when the
// MainThreadQueue the implementation was given is drained, and exactly once
// per request, never inside Send itself; requests still running when the
// implementation is destroyed are abandoned without a callback.

#include <functional>
#include <string>
#include <utility>

#include "engine/platform/WebRequest.h"
#include "engine/platform/WebResponse.h"

namespace engine {

class IWebRequests {
 public:
  using Callback = std::function<void(const WebResponse&)>;

  virtual ~IWebRequests() = default;

  virtual void Send(WebRequest request, Callback onDone) = 0;

  void Get(std::string url, Callback onDone) {
    WebRequest request;
    request.url = std::move(url);
    Send(std::move(request), std::move(onDone));
  }
  void Post(std::string url, std::string body, std::string contentType, Callback onDone) {
    WebRequest request;
    request.method = WebMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    Send(std::move(request), std::move(onDone));
  }
};

}  // namespace engine
