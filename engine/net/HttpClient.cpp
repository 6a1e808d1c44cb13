/*
 * Runs HTTPS requests on one network thread with a curl multi handle and hands each result back on
 * the main thread. Send queues a Transfer and suspends; Run picks it up, wraps it in a Job for
 * curl, fills in the response and posts a delivery, and Deliver resumes the waiting coroutine. The
 * mutex covers the incoming list, the settings and the stop flag. Network failures come back in
 * HttpResponse::error, while cancellation is thrown to the awaiting caller. Stopping joins the
 * thread, after it has posted an answer for the transfers it still held.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <coroutine>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"

namespace eng::net {

std::string_view ToString(HttpMethod method) { return method == HttpMethod::Post ? "POST" : "GET"; }

std::string_view ToString(HttpError error) {
  switch (error) {
    case HttpError::None: return "none";
    case HttpError::InvalidRequest: return "invalid request";
    case HttpError::ConnectFailed: return "connect failed";
    case HttpError::Certificate: return "certificate refused";
    case HttpError::Timeout: return "timed out";
    case HttpError::Redirect: return "redirect not followed";
    case HttpError::TooLarge: return "answer too large";
    case HttpError::Transfer: return "transfer failed";
    case HttpError::Shutdown: return "client stopped";
  }
  return "unknown";
}

namespace {

using SteadyClock = std::chrono::steady_clock;

// curl's global set-up must be done before its other calls and must not race with itself, so
// clients created on different threads share this one call.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// scheme://host[:port]/path: enough to tell requests apart in the log, without credentials, query
// or fragment.
std::string LogTarget(const std::string& url) {
  std::string out = "<invalid address>";
  CURLU* u = curl_url();
  if (!u) return out;
  // CURLU_NON_SUPPORT_SCHEME also lets schemes curl cannot transfer be parsed, so a request that
  // will be refused still shows its target in the log.
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    char* path = nullptr;
    curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(u, CURLUPART_HOST, &host, 0);
    curl_url_get(u, CURLUPART_PORT, &port, 0);
    curl_url_get(u, CURLUPART_PATH, &path, 0);
    if (scheme && host) {
      out = std::string(scheme) + "://" + host;
      if (port) out += std::string(":") + port;
      if (path) out += path;
    }
    // Parts the address lacks, such as an explicit port, are still null here, which curl_free
    // accepts.
    for (char* p : {scheme, host, port, path}) curl_free(p);
  }
  curl_url_cleanup(u);
  return out;
}

// A header that cannot smuggle a second header or request into the exchange.
bool IsSafeHeader(const HttpHeader& h) {
  if (h.name.empty()) return false;
  // A name must be visible ASCII without a colon, since the colon ends the name on the wire.
  for (unsigned char c : h.name)
    if (c <= ' ' || c == ':' || c >= 127) return false;
  // Values may hold spaces and non-ASCII bytes. A zero byte is refused because the header line
  // goes to curl as a C string and would be cut there.
  for (char c : h.value)
    if (c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

HttpError Classify(CURLcode rc) {
  switch (rc) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpError::InvalidRequest;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
      return HttpError::ConnectFailed;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      return HttpError::Certificate;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::Timeout;
    case CURLE_TOO_MANY_REDIRECTS:
      return HttpError::Redirect;
    default:
      return HttpError::Transfer;
  }
}

// One request on its way. The network thread writes `response` before it posts the delivery; the
// main thread reads it only after the delivery ran, so the queue's lock orders the two.
struct Transfer {
  HttpRequest request;
  HttpSettings settings;
  std::string target;
  HttpResponse response;
  // Set on the main thread and read by the network thread, hence atomic; the main thread has its
  // own flag in `cancelled`.
  std::atomic<bool> abandoned{false};
  SteadyClock::time_point started = SteadyClock::now();
  // Shared with the client rather than referenced, because a delivery may run after the client has
  // been destroyed.
  std::shared_ptr<std::atomic<std::size_t>> inFlight;
  // Main thread only.
  std::coroutine_handle<> waiter;
  bool delivered = false;
  bool cancelled = false;
  CancellationToken token;
  int cancelCallback = 0;
};

void Deliver(const std::shared_ptr<Transfer>& t) {
  // A transfer can be posted twice, when it is cancelled just after the network thread posted its
  // result. The first delivery wins and the second does nothing.
  if (t->delivered) return;
  t->delivered = true;
  t->token.Unregister(t->cancelCallback);
  t->inFlight->fetch_sub(1);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - t->started).count();
  const std::string_view method = ToString(t->request.method);
  const HttpResponse& r = t->response;
  // This case is tested first and leaves the response unread: after a cancellation the network
  // thread may still be writing it.
  if (t->cancelled) {
    log::Debug("HTTP {} {} cancelled after {} ms", method, t->target, ms);
  } else if (r.error == HttpError::None) {
    log::Info("HTTP {} {} -> {} ({} ms)", method, t->target, r.status, ms);
  } else {
    log::Warn("HTTP {} {} failed after {} ms: {}{}{}", method, t->target, ms, ToString(r.error),
              r.message.empty() ? "" : ": ", r.message);
  }
  // The handle is taken out before resuming, so it cannot be resumed again, and the counter and
  // log are already up to date when the caller's code continues.
  if (auto h = std::exchange(t->waiter, {})) h.resume();
}

void PostDelivery(MainThreadQueue& queue, std::shared_ptr<Transfer> t) {
  queue.Post([t = std::move(t)] { Deliver(t); });
}

struct TransferAwaiter {
  std::shared_ptr<Transfer> t;
  // If the delivery has already run, nothing would resume the coroutine later, so it must not
  // suspend.
  bool await_ready() const noexcept { return t->delivered; }
  void await_suspend(std::coroutine_handle<> h) noexcept { t->waiter = h; }
  void await_resume() const {
    if (t->cancelled) throw OperationCanceledException();
  }
};

// The network thread's view of a transfer: the curl handle and what it points into.
struct Job {
  std::shared_ptr<Transfer> t;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  ~Job() {
    // The easy handle goes first because it still refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<Job*>(user);
  const size_t n = size * count;
  std::string& body = job->t->response.body;
  // Counts the whole body so far, not just this piece. With a limit of 1000 and 900 bytes stored,
  // 100 more are accepted and 101 end the transfer.
  if (body.size() + n > job->t->settings.maxResponseBytes) {
    job->tooLarge = true;
    return 0;  // ends the transfer with CURLE_WRITE_ERROR
  }
  body.append(data, n);
  return n;
}

// Sets a curl handle up for the transfer; false when curl refuses it.
bool Configure(Job& job) {
  const HttpRequest& req = job.t->request;
  const HttpSettings& s = job.t->settings;
  CURL* e = job.easy;
  bool ok = true;
  // After the first option curl refuses, the remaining ones are skipped and the final result is
  // false.
  auto set = [&](CURLoption opt, auto value) { ok = ok && curl_easy_setopt(e, opt, value) == CURLE_OK; };

  set(CURLOPT_URL, req.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!s.trustedCertificates.empty()) set(CURLOPT_CAINFO, s.trustedCertificates.c_str());
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.connectTimeout.count()));
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(s.totalTimeout.count()));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_ERRORBUFFER, job.error);
  set(CURLOPT_WRITEFUNCTION, &OnBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&job));
  set(CURLOPT_PRIVATE, static_cast<void*>(&job));

  bool hasContentType = false;
  for (const HttpHeader& h : req.headers) {
    hasContentType = hasContentType || curl_strequal(h.name.c_str(), "Content-Type");
    // curl copies the line but not the list, so the temporary string may go while the list stays
    // in the Job until the handle is cleaned up.
    job.headers = curl_slist_append(job.headers, (h.name + ": " + h.value).c_str());
  }
  // curl would add "Expect: 100-continue" to larger bodies and a form content type to a POST.
  job.headers = curl_slist_append(job.headers, "Expect:");
  if (req.method == HttpMethod::Post && !hasContentType)
    job.headers = curl_slist_append(job.headers, "Content-Type:");
  set(CURLOPT_HTTPHEADER, job.headers);

  // curl does not copy the body given with CURLOPT_POSTFIELDS; the Job's shared Transfer keeps it
  // alive. The explicit size lets the body contain zero bytes.
  if (req.method == HttpMethod::Post) {
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
    set(CURLOPT_POSTFIELDS, req.body.data());
  } else {
    set(CURLOPT_HTTPGET, 1L);
  }
  return ok && job.headers;
}

// Turns curl's result into the response, on the network thread. An HTTP status is not a transfer
// failure: 404 keeps HttpError::None, while 302 becomes Redirect because redirects are not
// followed.
void Complete(Job& job, CURLcode rc) {
  HttpResponse& r = job.t->response;
  long status = 0;
  curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = static_cast<int>(status);
  if (rc == CURLE_OK) {
    if (status >= 300 && status < 400) r.error = HttpError::Redirect;
    return;
  }
  // OnBody ends an oversized answer by refusing data, which curl reports as a plain write error;
  // the flag tells that case from others.
  r.error = (rc == CURLE_WRITE_ERROR && job.tooLarge) ? HttpError::TooLarge : Classify(rc);
  // The error buffer usually says more than the generic text for the code, but curl may leave it
  // empty.
  r.message = job.error[0] ? job.error : curl_easy_strerror(rc);
}

}  // namespace

struct HttpClient::Impl : std::enable_shared_from_this<Impl> {
  // The thread starts in the constructor body, when all members are initialised. It can use a bare
  // `this` because the destructor joins it.
  explicit Impl(MainThreadQueue& q, HttpSettings s) : queue(q), settings(std::move(s)) {
    InitCurlOnce();
    multi = curl_multi_init();
    if (multi) thread = std::thread([this] { Run(); });
    else log::Error("HTTP: the network layer could not start; every request will fail");
  }
  ~Impl() {
    // The thread must be joined before the multi handle it works on is cleaned up.
    Stop();
    if (multi) curl_multi_cleanup(multi);
  }

  // Hands a request to the network thread. A refused request is delivered through the queue too,
  // so the caller sees one path for success and failure.
  std::shared_ptr<Transfer> Submit(HttpRequest request, const CancellationToken& token) {
    auto t = std::make_shared<Transfer>();
    t->target = LogTarget(request.url);
    t->request = std::move(request);
    t->token = token;
    t->inFlight = inFlight;
    inFlight->fetch_add(1);

    bool queued = false;
    {
      std::lock_guard<std::mutex> lock(mutex);
      // Each transfer keeps the settings of the moment it was submitted; a later SetSettings does
      // not touch it.
      t->settings = settings;
      bool safe = true;
      for (const HttpHeader& h : t->request.headers) safe = safe && IsSafeHeader(h);
      if (!safe) {
        t->response.error = HttpError::InvalidRequest;
        // The stop flag is read under the same lock that guards the push, so a transfer is either
        // seen by the thread's last pass or refused here, and none is left unanswered.
        t->response.message = "a header name or value that cannot be sent";
      } else if (stopping || !multi) {
        t->response.error = HttpError::Shutdown;
      } else {
        incoming.push_back(t);
        queued = true;
      }
    }
    if (!queued) {
      PostDelivery(queue, t);
      return t;
    }
    // Ends the thread's wait in curl_multi_poll, so the request need not wait for that call's
    // time-out. A wake-up sent between two polls is kept for the next one.
    curl_multi_wakeup(multi);
    if (token.CanBeCanceled()) {
      // The weak pointers keep a registered callback from holding the client or a finished
      // transfer alive.
      t->cancelCallback = token.Register([self = weak_from_this(), weak = std::weak_ptr<Transfer>(t)] {
        auto t = weak.lock();
        if (!t || t->delivered || t->cancelled) return;
        t->cancelled = true;
        // The flag makes the network thread drop the transfer without posting it. The delivery is
        // posted from here, so the caller need not wait for curl to let go.
        t->abandoned = true;
        // Once the client is gone its shutdown has already posted every delivery.
        if (auto impl = self.lock()) {
          curl_multi_wakeup(impl->multi);
          PostDelivery(impl->queue, t);
        }
      });
    }
    return t;
  }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (stopping) return;
      stopping = true;
    }
    if (multi) curl_multi_wakeup(multi);
    // Joined outside the lock, because Run needs the mutex once more to see the stop flag.
    if (thread.joinable()) thread.join();
  }

  // The network thread: moves new transfers into the multi handle, drops abandoned ones, runs curl
  // and posts what finished.
  void Run() {
    // TLS writes to a peer that hung up raise SIGPIPE in this thread: keep it blocked here so the
    // write just fails.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    std::unordered_map<CURL*, std::unique_ptr<Job>> active;
    // Takes the handle out of the multi handle first, since erasing the entry destroys the Job and
    // with it the easy handle. Returns the next entry for the loops that erase as they go.
    auto drop = [&](auto it) {
      curl_multi_remove_handle(multi, it->first);
      return active.erase(it);
    };
    for (;;) {
      std::vector<std::shared_ptr<Transfer>> batch;
      bool stop = false;
      {
        std::lock_guard<std::mutex> lock(mutex);
        // The batch and the stop flag are taken in one locked step: once `stop` is seen, Submit
        // adds nothing more, so this batch is the last.
        batch.swap(incoming);
        stop = stopping;
      }
      for (auto& t : batch) {
        if (t->abandoned) continue;
        auto job = std::make_unique<Job>();
        job->t = t;
        job->easy = curl_easy_init();
        // `stop` is tested first, so the last batch is answered with Shutdown without being set up
        // in curl. A Job that fails here is freed at the end of this pass.
        if (stop || !job->easy || !Configure(*job) || curl_multi_add_handle(multi, job->easy) != CURLM_OK) {
          t->response.error = stop ? HttpError::Shutdown : HttpError::InvalidRequest;
          if (!stop) t->response.message = "the request could not be set up";
          PostDelivery(queue, t);
          continue;
        }
        CURL* e = job->easy;
        active.emplace(e, std::move(job));
      }
      if (stop) break;
      for (auto it = active.begin(); it != active.end();)
        it = it->second->t->abandoned ? drop(it) : std::next(it);

      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      // The message is valid only until its handle is removed, so Complete reads the result before
      // drop, and `t` is copied because drop destroys the Job.
      while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        auto it = active.find(m->easy_handle);
        if (it == active.end()) continue;
        Complete(*it->second, m->data.result);
        std::shared_ptr<Transfer> t = it->second->t;
        drop(it);
        if (!t->abandoned) PostDelivery(queue, std::move(t));
      }
      // Sleeps until a socket is ready, a curl timer is due or a wake-up arrives, for at most 1000
      // ms.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Transfers cut off by the stop are answered with Shutdown; the abandoned ones got their
    // delivery from the cancel callback.
    for (auto it = active.begin(); it != active.end();) {
      std::shared_ptr<Transfer> t = it->second->t;
      it = drop(it);
      t->response.error = HttpError::Shutdown;
      if (!t->abandoned) PostDelivery(queue, std::move(t));
    }
  }

  // Held by reference, so the queue must outlive the client and its network thread.
  MainThreadQueue& queue;
  mutable std::mutex mutex;
  HttpSettings settings;
  std::vector<std::shared_ptr<Transfer>> incoming;
  bool stopping = false;
  CURLM* multi = nullptr;
  std::thread thread;
  std::shared_ptr<std::atomic<std::size_t>> inFlight = std::make_shared<std::atomic<std::size_t>>(0);
};

HttpClient::HttpClient(MainThreadQueue& queue, HttpSettings settings)
    : impl_(std::make_shared<Impl>(queue, std::move(settings))) {}

HttpClient::HttpClient(HttpSettings settings) : HttpClient(Engine::Get().mainThread(), std::move(settings)) {}

HttpClient::~HttpClient() = default;

void HttpClient::SetSettings(HttpSettings settings) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->settings = std::move(settings);
}

HttpSettings HttpClient::settings() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->settings;
}

// Throws before submitting anything when the token is already cancelled. A cancellation while
// waiting is thrown from the co_await, so the response is moved out only when the network thread
// has finished with it.
Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  std::shared_ptr<Transfer> t = impl_->Submit(std::move(request), token);
  TransferAwaiter delivery{t};
  co_await delivery;
  co_return std::move(t->response);
}

Task<HttpResponse> HttpClient::Get(std::string url, std::vector<HttpHeader> headers, CancellationToken token) {
  HttpRequest r;
  r.method = HttpMethod::Get;
  r.url = std::move(url);
  r.headers = std::move(headers);
  return Send(std::move(r), std::move(token));
}

Task<HttpResponse> HttpClient::Post(std::string url, std::vector<HttpHeader> headers, std::string body,
                                    CancellationToken token) {
  HttpRequest r;
  r.method = HttpMethod::Post;
  r.url = std::move(url);
  r.headers = std::move(headers);
  r.body = std::move(body);
  return Send(std::move(r), std::move(token));
}

// Counts a request until its delivery has run on the main thread, so an answer that arrived but is
// still queued is included.
std::size_t HttpClient::InFlight() const { return impl_->inFlight->load(); }

void HttpClient::Shutdown() { impl_->Stop(); }

}  // namespace eng::net
