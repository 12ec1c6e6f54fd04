/*
 * Carries web requests from the calling thread to a libcurl multi handle on a worker thread and
 * posts the answers back to a queue. Send wraps each request in a heap-allocated Transfer and
 * leaves it in the worker's inbox; Run takes the inbox, lets Prepare set up each handle, drives
 * the transfers, and turns each finished one into a response with Finish and Deliver. The mutex
 * covers only the inbox and the stopping flag. A null multi handle marks a failed start, after
 * which Send answers with a failure and the destructor has nothing to join.
 */
#include "engine/platform/WebRequests.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/AppVersion.h"

// Sections: one transfer (a request on its way), the worker loop, and the
// public calls.

namespace engine {
namespace {

// The address as it may appear in a log: without user name and password,
// query or fragment, which can carry secrets.
std::string LoggedUrl(const std::string& url) {
  std::string shown = url.substr(0, url.find_first_of("?#"));
  const std::size_t hostStart = shown.find("://");
  if (hostStart != std::string::npos) {
    const std::size_t pathStart = shown.find('/', hostStart + 3);
    const std::size_t at = shown.rfind('@', pathStart);
    if (at != std::string::npos && at > hostStart) shown.erase(hostStart + 3, at - hostStart - 2);
  }
  return shown;
}

const char* MethodName(WebMethod method) {
  return method == WebMethod::Post ? "POST" : "GET";
}

bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

// ---- One transfer ---------------------------------------------------------

// A request with its libcurl handle and the answer gathered so far. Lives on
// the worker once started; the easy handle is removed from the multi handle
// before the transfer is destroyed.
struct Transfer {
  // Stays here for the whole transfer because libcurl does not copy the POST body; it reads it
  // from this string while sending.
  WebRequest request;
  IWebRequests::Callback onDone;
  std::size_t maxAnswerBytes = 0;

  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  // Grows only in CollectAnswer and is moved into the response by Finish when the transfer ends
  // well; a partial answer is dropped with the transfer.
  std::string answer;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  // Prepare gives libcurl pointers to this object and its error buffer, so it must keep its
  // address. Moving the unique_ptr that owns it is fine.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The handle goes before the header list it refers to. Both calls accept null, which is what a
    // transfer that was never prepared holds.
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

std::size_t CollectAnswer(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // The limit itself is still allowed: with a limit of 100 and 60 bytes held, a chunk of 40 is
  // kept and one of 41 ends the transfer. The flag lets Finish tell this case from other write
  // errors.
  if (transfer->answer.size() + bytes > transfer->maxAnswerBytes) {
    transfer->tooLarge = true;
    return 0;  // makes libcurl stop with a write error
  }
  transfer->answer.append(data, bytes);
  return bytes;
}

// Works from the worker and from Send alike, since it only posts. It moves the callback out of the
// transfer, so a transfer can be delivered once. Failures are logged even when there is no
// callback to tell.
void Deliver(MainThreadQueue& queue, Transfer& transfer, WebResponse response) {
  if (!response.Succeeded()) {
    Log::Warningf("[WebRequests]: {} {} failed: {}", MethodName(transfer.request.method),
                  LoggedUrl(transfer.request.url), response.error);
  }
  if (!transfer.onDone) return;
  queue.Post(
      [onDone = std::move(transfer.onDone), response = std::move(response)] { onDone(response); });
}

WebResponse FailedResponse(std::string error) {
  WebResponse response;
  response.outcome = WebOutcome::Failed;
  response.error = std::move(error);
  return response;
}

// Sets up the easy handle. Returns the reason when the request cannot start.
std::string Prepare(Transfer& t, const std::string& userAgent) {
  t.easy = curl_easy_init();
  if (t.easy == nullptr) return "cannot create a transfer";
  const WebRequest& r = t.request;
  // libcurl reads a timeout of 0 as its default or as no limit, so zero and negative durations
  // become 1 ms and expire almost at once.
  const auto clampMs = [](std::chrono::milliseconds ms) {
    return static_cast<long>(std::max<std::chrono::milliseconds::rep>(ms.count(), 1));
  };
  CURL* e = t.easy;
  bool ok = true;
  // Keeps the first failure: once `ok` is false it stays false, so one test at the end covers all
  // the options.
  const auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
  set(curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()));
  set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L));
  set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L));
  set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, clampMs(r.connectTimeout)));
  set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, clampMs(r.totalTimeout)));
  set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
  set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
  // Timeouts must not use signals: the worker is not the main thread.
  set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
  set(curl_easy_setopt(e, CURLOPT_USERAGENT, userAgent.c_str()));
  set(curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, ""));
  set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CollectAnswer));
  set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
  set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText));
  set(curl_easy_setopt(e, CURLOPT_PRIVATE, &t));
  // The size is given explicitly, so the body may contain zero bytes; otherwise libcurl would
  // measure it with strlen.
  if (r.method == WebMethod::Post) {
    set(curl_easy_setopt(e, CURLOPT_POST, 1L));
    set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size())));
    set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data()));
    t.headers = curl_slist_append(t.headers, ("Content-Type: " + r.contentType).c_str());
  }
  for (const std::string& line : r.headers) t.headers = curl_slist_append(t.headers, line.c_str());
  if (t.headers != nullptr) set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers));
  return ok ? std::string() : "cannot set up the transfer";
}

// The status is read for every outcome, so an answer cut off for its length can be Failed and
// still carry status 200.
WebResponse Finish(Transfer& t, CURLcode result) {
  WebResponse response;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
  // libcurl's own text for this transfer is more precise; the general one stands in when the
  // buffer was left empty.
  const std::string detail = t.errorText[0] != '\0' ? t.errorText : curl_easy_strerror(result);
  if (result == CURLE_OK) {
    const bool success = response.status >= 200 && response.status < 300;
    response.outcome = success ? WebOutcome::Success : WebOutcome::HttpError;
    if (!success) response.error = "HTTP status " + std::to_string(response.status);
    // An HTTP error keeps its body too, so a caller can read what the server said along with a
    // 404.
    response.body = std::move(t.answer);
  } else if (result == CURLE_OPERATION_TIMEDOUT) {
    response.outcome = WebOutcome::Timeout;
    response.error = detail;
  } else if (t.tooLarge) {
    response.outcome = WebOutcome::Failed;
    response.error = "answer longer than " + std::to_string(t.maxAnswerBytes) + " bytes";
  } else {
    response.outcome = WebOutcome::Failed;
    response.error = detail;
  }
  return response;
}

}  // namespace

// ---- The worker -----------------------------------------------------------

struct WebRequests::Worker {
  MainThreadQueue& queue;
  const std::size_t maxAnswerBytes;
  const std::string userAgent;
  // Created before the thread starts and cleaned up after it is joined; the
  // main thread only ever calls curl_multi_wakeup on it.
  CURLM* multi = nullptr;

  // Guards inbox and stopping, the two fields both threads change.
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> inbox;
  bool stopping = false;

  std::thread thread;

  Worker(MainThreadQueue& q, std::string_view appName, std::size_t maxBytes)
      : queue(q),
        maxAnswerBytes(maxBytes),
        userAgent(std::string(appName) + "/" + std::string(AppVersion::Text())) {}

  void Run();
};

void WebRequests::Worker::Run() {
  // Owns the transfers libcurl is working on, keyed by easy handle because that is what a finished
  // message names.
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  for (;;) {
    std::vector<std::unique_ptr<Transfer>> incoming;
    {
      // The lock is held just long enough to swap the vectors, so Send never waits for a transfer
      // to be set up or carried out.
      std::lock_guard lock(mutex);
      if (stopping) break;
      incoming.swap(inbox);
    }
    for (std::unique_ptr<Transfer>& transfer : incoming) {
      std::string problem = Prepare(*transfer, userAgent);
      // Reached only if Prepare succeeded. On either failure `incoming` still owns the transfer
      // and frees it, and the multi handle never holds it.
      if (problem.empty() && curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        problem = "cannot start the transfer";
      }
      if (!problem.empty()) {
        Deliver(queue, *transfer, FailedResponse(problem));
        continue;
      }
      CURL* easy = transfer->easy;
      running.emplace(easy, std::move(transfer));
    }

    int stillRunning = 0;
    const CURLMcode performed = curl_multi_perform(multi, &stillRunning);
    if (performed != CURLM_OK) {
      Log::Errorf("[WebRequests]: transfer loop failed: {}", curl_multi_strerror(performed));
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The message is gone once its handle is removed: read it first.
      CURL* easy = message->easy_handle;
      const CURLcode result = message->data.result;
      // The handle must leave the multi handle before erase destroys the transfer and cleans the
      // handle up.
      curl_multi_remove_handle(multi, easy);
      auto it = running.find(easy);
      if (it == running.end()) continue;
      Deliver(queue, *it->second, Finish(*it->second, result));
      running.erase(it);
    }

    // Sleeps until a socket is ready, a timeout is due, or Send or the
    // destructor wakes it.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Shutting down: what is still running is abandoned without a callback.
  for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
}

// ---- Public calls ---------------------------------------------------------

WebRequests::WebRequests(MainThreadQueue& queue, std::string_view appName,
                         std::size_t maxAnswerBytes)
    : worker_(std::make_unique<Worker>(queue, appName, maxAnswerBytes)) {
  // Each successful global init is paired with one cleanup: here if the multi handle cannot be
  // made, otherwise in the destructor.
  const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (init != CURLE_OK) {
    Log::Errorf("[WebRequests]: cannot start libcurl: {}", curl_easy_strerror(init));
    return;
  }
  worker_->multi = curl_multi_init();
  if (worker_->multi == nullptr) {
    Log::Error("[WebRequests]: cannot create the transfer loop");
    curl_global_cleanup();
    return;
  }
  // Started last, so the worker sees a finished multi handle. The raw pointer stays good because
  // the destructor joins the thread before worker_ is released.
  worker_->thread = std::thread([worker = worker_.get()] { worker->Run(); });
}

WebRequests::~WebRequests() {
  if (worker_->multi == nullptr) return;
  {
    std::lock_guard lock(worker_->mutex);
    worker_->stopping = true;
  }
  // Without the wake-up the worker could sleep out the rest of its one-second poll before it sees
  // the flag.
  curl_multi_wakeup(worker_->multi);
  worker_->thread.join();
  // Requests the worker never picked up are dropped without a callback. After the join no lock is
  // needed.
  worker_->inbox.clear();
  curl_multi_cleanup(worker_->multi);
  curl_global_cleanup();
}

void WebRequests::Send(WebRequest request, Callback onDone) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->onDone = std::move(onDone);
  transfer->maxAnswerBytes = worker_->maxAnswerBytes;

  const WebRequest& r = transfer->request;
  // Header lines go out as given, so a line break inside one would start another header. The check
  // comes before the transfer is queued, and the refusal is posted like any other answer.
  bool lineBreak = HasLineBreak(r.contentType);
  for (const std::string& line : r.headers) lineBreak = lineBreak || HasLineBreak(line);
  if (lineBreak) {
    Deliver(worker_->queue, *transfer, FailedResponse("a header line contains a line break"));
    return;
  }
  if (worker_->multi == nullptr) {
    Deliver(worker_->queue, *transfer, FailedResponse("web requests are not available"));
    return;
  }
  {
    std::lock_guard lock(worker_->mutex);
    worker_->inbox.push_back(std::move(transfer));
  }
  // A wake-up sent while the worker is not polling makes its next poll return at once, so a
  // request added just after the swap is not left waiting.
  curl_multi_wakeup(worker_->multi);
}

}  // namespace engine
