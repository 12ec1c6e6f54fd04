/*
 * Answers HTTP requests for tests from a single background thread, over plain POSIX sockets. The
 * constructor binds and listens before it starts the thread, so a client may connect as soon as
 * the object exists. Run accepts a connection and hands it to Serve, which reads the whole
 * request, records its first line and picks an answer by path. The test's thread and the server
 * thread share the routes and the recorded lines under one mutex, and the atomic stop flag ends
 * both loops.
 */
#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace engine::testing {
namespace {

// Returns a bound socket that the caller must close, or -1, in which case `port` is left unset.
// Binding to port 0 lets the kernel pick a free port, and getsockname reads back which one it
// chose.
int BindLoopback(int* port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    return -1;
  }
  *port = ntohs(address.sin_port);
  return fd;
}

// Waits at most until `deadline` for `fd` to become readable.
bool WaitReadable(int fd, std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0) return false;
  pollfd p{fd, POLLIN, 0};
  // Each wait is cut to 50 ms so that the callers' loops soon notice `stopping_`. False therefore
  // means either that the slice ran out or that the deadline passed, and the caller has to tell
  // which.
  return poll(&p, 1, static_cast<int>(std::min<long>(left.count(), 50))) > 0;
}

// Finds a header by name, ignoring case, and returns its value without leading spaces, or an empty
// string if it is absent. The search starts after the first line break, which skips the request
// line.
std::string HeaderValue(std::string_view head, std::string_view name) {
  std::size_t at = 0;
  while ((at = head.find("\r\n", at)) != std::string_view::npos) {
    at += 2;
    const std::string_view line = head.substr(at, head.find("\r\n", at) - at);
    if (line.size() > name.size() && line[name.size()] == ':' &&
        std::equal(name.begin(), name.end(), line.begin(),
                   [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
      std::string_view value = line.substr(name.size() + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      return std::string(value);
    }
  }
  return {};
}

void Answer(int fd, int status, const char* reason, const std::string& body) {
  const std::string text = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                           "\r\nContent-Length: " + std::to_string(body.size()) +
                           "\r\nConnection: close\r\n\r\n" + body;
  std::size_t sent = 0;
  while (sent < text.size()) {
    // MSG_NOSIGNAL turns a client that has already hung up into an error return; a SIGPIPE would
    // end the whole test program.
    const ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

TestHttpServer::TestHttpServer(std::chrono::seconds lifetime) {
  listener_ = BindLoopback(&port_);
  if (listener_ < 0 || listen(listener_, 16) != 0) std::abort();
  thread_ = std::thread([this, lifetime] { Run(std::chrono::steady_clock::now() + lifetime); });
}

TestHttpServer::~TestHttpServer() {
  // The thread polls and accepts on `listener_`, so it must be joined before the socket is closed.
  stopping_ = true;
  thread_.join();
  close(listener_);
}

std::string TestHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> TestHttpServer::RequestLines() const {
  std::lock_guard lock(mutex_);
  return requestLines_;
}

void TestHttpServer::Run(std::chrono::steady_clock::time_point deadline) {
  while (!stopping_ && std::chrono::steady_clock::now() < deadline) {
    if (!WaitReadable(listener_, deadline)) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    // One connection gets at most five seconds, since no other is served meanwhile.
    Serve(connection,
          std::min(deadline, std::chrono::steady_clock::now() + std::chrono::seconds(5)));
  }
  for (int fd : held_) close(fd);
}

void TestHttpServer::Serve(int fd, std::chrono::steady_clock::time_point deadline) {
  std::string request;
  std::size_t headEnd = std::string::npos;
  std::size_t wanted = 0;
  char buffer[4096];
  while (!stopping_) {
    if (headEnd == std::string::npos) {
      headEnd = request.find("\r\n\r\n");
      if (headEnd != std::string::npos) {
        // The request is complete after the head, its four-byte blank line and the body: a head of
        // 100 bytes with Content-Length 9 needs 113. Without that header the number parses as 0
        // and no body is awaited.
        wanted = headEnd + 4 +
                 std::strtoul(HeaderValue(request.substr(0, headEnd), "Content-Length").c_str(),
                              nullptr, 10);
      }
    }
    if (headEnd != std::string::npos && request.size() >= wanted) break;
    if (!WaitReadable(fd, deadline)) {
      if (std::chrono::steady_clock::now() >= deadline) break;
      continue;
    }
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  if (headEnd == std::string::npos) {
    close(fd);
    return;
  }
  const std::string head = request.substr(0, headEnd);
  const std::string line = head.substr(0, head.find("\r\n"));
  {
    std::lock_guard lock(mutex_);
    // Recorded before any answer goes out, so a client that has its answer also finds its line in
    // RequestLines.
    requestLines_.push_back(line);
  }
  const std::string method = line.substr(0, line.find(' '));
  const std::size_t pathStart = line.find(' ') + 1;
  // For "GET /ok HTTP/1.1" the path starts at 4 and the next space is at 7, which gives "/ok". A
  // query string would stay part of the path.
  const std::string path = line.substr(pathStart, line.find(' ', pathStart) - pathStart);
  if (path == "/silent") {
    held_.push_back(fd);
    return;
  }
  std::optional<std::pair<int, std::string>> routed;
  {
    std::lock_guard lock(mutex_);
    auto found = routes_.find(path);
    // Copied out so that the lock is not held while sending. Routes come before the built-in paths
    // below and can replace them, but not "/silent", which has already returned.
    if (found != routes_.end()) routed = found->second;
  }
  if (routed) {
    Answer(fd, routed->first, routed->first / 100 == 2 ? "OK" : "Error", routed->second);
  } else if (path == "/ok") {
    Answer(fd, 200, "OK", "hello");
  } else if (path == "/echo") {
    Answer(fd, 200, "OK",
           method + "|" + HeaderValue(head, "Content-Type") + "|" + request.substr(headEnd + 4));
  } else if (path == "/agent") {
    Answer(fd, 200, "OK", HeaderValue(head, "User-Agent"));
  } else {
    Answer(fd, 404, "Not Found", "not here");
  }
  close(fd);
}

void TestHttpServer::Route(const std::string& path, int status, std::string body) {
  std::lock_guard lock(mutex_);
  routes_[path] = {status, std::move(body)};
}

RefusingPort::RefusingPort() {
  // The socket stays bound without listening, so connecting fails while the port cannot be handed
  // to anyone else.
  socket_ = BindLoopback(&port_);
  if (socket_ < 0) std::abort();
}

RefusingPort::~RefusingPort() {
  close(socket_);
}

}  // namespace engine::testing
