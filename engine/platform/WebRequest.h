#pragma once
// One web request as the game asks for it: a GET, or a POST with a body.
// Timeouts are on real (wall-clock) time.

#include <chrono>
#include <string>
#include <vector>

namespace engine {

enum class WebMethod { Get, Post };

struct WebRequest {
  WebMethod method = WebMethod::Get;
  // Only http and https addresses are fetched; others fail.
  std::string url;
  // Sent with a POST; ignored for a GET.
  std::string body;
  // Content type of the POST body.
  std::string contentType = "application/x-www-form-urlencoded";
  // Further header lines, each "Name: value" without a line break.
  std::vector<std::string> headers;
  // Time allowed to connect (name lookup and TLS included), and for the whole request.
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};
};

}  // namespace engine
