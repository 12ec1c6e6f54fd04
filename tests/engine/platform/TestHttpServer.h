#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for web-request tests. One thread
// accepts and answers connections one at a time; it stops by itself after a
// time limit, or when the object is destroyed.
//
// Paths: "/ok" answers 200 "hello"; "/missing" answers 404 "not here";
// "/echo" answers 200 with "<method>|<content type>|<body>"; "/agent" answers
// 200 with the request's user agent; "/silent" reads
// the request and never answers (the connection is held until the server stops).
// Further paths answer as set with Route.

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

class TestHttpServer {
 public:
  explicit TestHttpServer(std::chrono::seconds lifetime = std::chrono::seconds(20));
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& path) const;
  // Later requests for `path` get `status` with `body`.
  void Route(const std::string& path, int status, std::string body);
  // The request lines ("GET /ok HTTP/1.1") seen so far.
  std::vector<std::string> RequestLines() const;

 private:
  void Run(std::chrono::steady_clock::time_point deadline);
  void Serve(int connection, std::chrono::steady_clock::time_point deadline);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::vector<int> held_;  // "/silent" connections, server thread only
  mutable std::mutex mutex_;
  std::vector<std::string> requestLines_;
  std::map<std::string, std::pair<int, std::string>> routes_;
  std::thread thread_;
};

// A local port that refuses connections: a socket bound to it that never
// listens, held for as long as the object lives.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  int Port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace engine::testing
