// Web requests against a server the test runs on 127.0.0.1, and the
// scripted stand-in that answers from a table.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "TestHttpServer.h"
#include "engine/log/Log.h"
#include "engine/platform/AppVersion.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/ScriptedWebRequests.h"
#include "engine/platform/WebRequests.h"

namespace engine {
namespace {

using engine::testing::RefusingPort;
using engine::testing::TestHttpServer;
using namespace std::chrono_literals;

// Drains the queue, as the frame loop would, until `done` holds or a generous
// limit passes (a failing test ends instead of hanging).
template <typename Done>
bool DrainUntil(MainThreadQueue& queue, Done done) {
  const auto limit = std::chrono::steady_clock::now() + 10s;
  // The condition is tested before the time limit and before draining, so one that already holds
  // returns true without running anything from the queue.
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    queue.Drain();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// Gives each test its own server, queue and client. Members are destroyed in reverse order, so
// `web_` goes first, while the queue it was given and the server it talks to still exist; keep it
// declared after them.
class WebRequestsTest : public ::testing::Test {
 protected:
  // Sends `request` and drains until its answer arrives.
  std::optional<WebResponse> Fetch(WebRequest request) {
    std::optional<WebResponse> answer;
    web_.Send(std::move(request), [&answer](const WebResponse& r) { answer = r; });
    // This is an EXPECT because ASSERT cannot be used in a function that returns a value. On a
    // timeout the result is empty, so callers assert has_value before they read it.
    EXPECT_TRUE(DrainUntil(queue_, [&] { return answer.has_value(); })) << "no answer";
    return answer;
  }

  LogCapture capture_;  // failures log warnings; kept off the test output
  TestHttpServer server_;
  MainThreadQueue queue_;
  WebRequests web_{queue_, "engine-test"};
};

TEST_F(WebRequestsTest, AnswerIsDeliveredOnlyWhenTheQueueIsDrained) {
  std::optional<WebResponse> answer;
  web_.Get(server_.Url("/ok"), [&answer](const WebResponse& r) { answer = r; });

  const auto limit = std::chrono::steady_clock::now() + 10s;
  // Only watches the pending count and never drains, so the finished answer stays in the queue and
  // the check below can show that the callback has not run yet.
  while (queue_.Pending() == 0 && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_EQ(queue_.Pending(), 1u);
  EXPECT_FALSE(answer.has_value()) << "the callback ran off the main thread's drain";

  EXPECT_EQ(queue_.Drain(), 1u);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->outcome, WebOutcome::Success);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "hello");
  EXPECT_TRUE(answer->error.empty());
}

TEST_F(WebRequestsTest, AnswersCarryStatusAndBody) {
  struct Case {
    WebMethod method;
    const char* path;
    const char* body;
    WebOutcome outcome;
    long status;
    const char* answer;
  };
  // A 404 is an HttpError but still carries its status and body, unlike a request that got no
  // answer at all. The POST rows set no content type, so the echoed one is the default; with an
  // empty body nothing follows the last bar.
  const Case cases[] = {
      {WebMethod::Get, "/ok", "", WebOutcome::Success, 200, "hello"},
      {WebMethod::Get, "/missing", "", WebOutcome::HttpError, 404, "not here"},
      {WebMethod::Post, "/echo", "a=1&b='x'", WebOutcome::Success, 200,
       "POST|application/x-www-form-urlencoded|a=1&b='x'"},
      {WebMethod::Post, "/echo", "", WebOutcome::Success, 200,
       "POST|application/x-www-form-urlencoded|"},
  };
  for (const Case& c : cases) {
    WebRequest request;
    request.method = c.method;
    request.url = server_.Url(c.path);
    request.body = c.body;
    const auto answer = Fetch(request);
    ASSERT_TRUE(answer.has_value()) << c.path;
    EXPECT_EQ(answer->outcome, c.outcome) << c.path;
    EXPECT_EQ(answer->status, c.status) << c.path;
    EXPECT_EQ(answer->body, c.answer) << c.path;
  }
  // The capture lasts for the whole test, so the warning from the second case can still be checked
  // after the loop.
  EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "/missing failed: HTTP status 404"));
}

TEST_F(WebRequestsTest, UserAgentNamesTheApplicationAndItsVersion) {
  WebRequest request;
  request.url = server_.Url("/agent");
  const auto answer = Fetch(request);
  ASSERT_TRUE(answer.has_value());
  // The first part is the name the fixture passes to `web_`, joined to the version by a slash.
  EXPECT_EQ(answer->body, "engine-test/" + std::string(AppVersion::Text()));
}

TEST_F(WebRequestsTest, SilentServerTimesOutWithoutHoldingUpOtherRequests) {
  std::optional<WebResponse> silent;
  std::optional<WebResponse> ok;
  WebRequest request;
  request.url = server_.Url("/silent");
  // Far shorter than the ten seconds DrainUntil allows, so the timeout is what ends this request
  // and not the test's own limit.
  request.totalTimeout = 400ms;
  web_.Send(request, [&silent](const WebResponse& r) { silent = r; });
  // The server puts the silent connection aside and is free to answer this one. The check runs
  // inside the callback because that is the moment that shows the order: the silent request must
  // not have finished yet.
  web_.Get(server_.Url("/ok"), [&](const WebResponse& r) {
    ok = r;
    EXPECT_FALSE(silent.has_value()) << "the quick answer waited for the silent one";
  });

  ASSERT_TRUE(DrainUntil(queue_, [&] { return silent.has_value() && ok.has_value(); }));
  EXPECT_EQ(ok->outcome, WebOutcome::Success);
  EXPECT_EQ(silent->outcome, WebOutcome::Timeout);
  EXPECT_TRUE(silent->body.empty());
  EXPECT_FALSE(silent->error.empty());
  EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "/silent failed"));
}

TEST_F(WebRequestsTest, RequestsThatCannotBeMadeFail) {
  // Must outlive the loop below, since the port refuses connections only while this object holds
  // it.
  RefusingPort refusing;
  WebRequest refused;
  refused.url = "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/ok";
  WebRequest fileScheme;
  fileScheme.url = "file:///etc/passwd";
  WebRequest injectedHeader;
  injectedHeader.url = server_.Url("/ok");
  // Sent as it stands, this value would become two header lines, with X-Injected as a header of
  // its own.
  injectedHeader.headers = {"X-Note: a\r\nX-Injected: b"};

  for (const WebRequest& request : {refused, fileScheme, injectedHeader}) {
    const auto answer = Fetch(request);
    ASSERT_TRUE(answer.has_value()) << request.url;
    EXPECT_EQ(answer->outcome, WebOutcome::Failed) << request.url;
    // Status 0 goes with an outcome in which no HTTP answer was received; the reason is then found
    // in `error`.
    EXPECT_EQ(answer->status, 0) << request.url;
    EXPECT_TRUE(answer->body.empty()) << request.url;
    EXPECT_FALSE(answer->error.empty()) << request.url;
  }
  // The header with a line break never reached the server.
  EXPECT_TRUE(server_.RequestLines().empty());
}

TEST_F(WebRequestsTest, LoggedAddressesLeaveOutCredentialsAndQuery) {
  RefusingPort refusing;
  const std::string host = "127.0.0.1:" + std::to_string(refusing.Port());
  WebRequest request;
  // The word "secret" stands both as the password and in the query, so the single search below
  // covers both places. The refusing port makes the request fail, which is what produces a log
  // line to inspect.
  request.url = "http://user:secret@" + host + "/path?key=secret#frag";
  ASSERT_TRUE(Fetch(request).has_value());
  EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "GET http://" + host + "/path failed"));
  for (const LogLine& line : capture_.Lines()) {
    EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
  }
}

TEST(WebRequestsShutdown, InFlightRequestsAreAbandonedAndTheWorkerJoins) {
  LogCapture capture;
  // Lives as long as the requests' timeout. With the default of 20 seconds the server could stop
  // and close the held connections itself, ending the requests early.
  TestHttpServer server(60s);
  MainThreadQueue queue;
  bool called = false;
  // Held by pointer so that the test can destroy the client at a chosen moment while the queue and
  // the server live on.
  auto web = std::make_unique<WebRequests>(queue, "engine-test");
  WebRequest request;
  request.url = server.Url("/silent");
  request.totalTimeout = 60s;
  web->Send(request, [&called](const WebResponse&) { called = true; });
  web->Send(request, [&called](const WebResponse&) { called = true; });
  // Wait until the server holds both requests, so they really are in flight.
  const auto limit = std::chrono::steady_clock::now() + 10s;
  // The server records a request line only after it has read the request, so two lines mean that
  // both requests have arrived.
  while (server.RequestLines().size() < 2 && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_EQ(server.RequestLines().size(), 2u);

  const auto start = std::chrono::steady_clock::now();
  web.reset();
  // Far below the requests' own timeout: the worker did not wait them out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  // Drained after the client is gone, to show that its destruction left no callback behind in the
  // queue.
  queue.Drain();
  EXPECT_FALSE(called);
}

TEST(ScriptedWebRequests, AnswersFromItsTableOnDrain) {
  LogCapture capture;
  MainThreadQueue queue;
  ScriptedWebRequests web(queue);
  // The answer is tied to the method as well as the address, so the POST to the same address below
  // finds none.
  web.Answer(WebMethod::Get, "https://example.test/region",
             {WebOutcome::Success, 200, R"({"is_request_in_eea_or_unknown":false})", ""});

  std::vector<WebResponse> answers;
  const auto keep = [&answers](const WebResponse& r) { answers.push_back(r); };
  web.Get("https://example.test/region", keep);
  web.Post("https://example.test/region", "x=1", "text/plain", keep);  // POST is not scripted
  web.Get("https://example.test/other", keep);
  // Even a scripted answer waits for the drain, so code under test sees the same delayed callbacks
  // as with real requests.
  EXPECT_TRUE(answers.empty());

  // Requests without a scripted answer are queued too and get a Failed response, which makes three
  // callbacks, run in the order of sending.
  EXPECT_EQ(queue.Drain(), 3u);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].outcome, WebOutcome::Success);
  EXPECT_EQ(answers[0].body, R"({"is_request_in_eea_or_unknown":false})");
  EXPECT_EQ(answers[1].outcome, WebOutcome::Failed);
  EXPECT_EQ(answers[2].outcome, WebOutcome::Failed);
  EXPECT_NE(answers[2].error.find("no scripted answer"), std::string::npos);

  // Sent keeps the unanswered requests as well, so a test can inspect what was asked for whatever
  // the outcome.
  ASSERT_EQ(web.Sent().size(), 3u);
  EXPECT_EQ(web.Sent()[1].method, WebMethod::Post);
  EXPECT_EQ(web.Sent()[1].body, "x=1");
  EXPECT_EQ(web.Sent()[1].contentType, "text/plain");
}

}  // namespace
}  // namespace engine
