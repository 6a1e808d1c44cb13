#pragma once
// The HTTPS client. Requests run on a network thread of the client's own (libcurl); the answer comes
// back through the main-thread queue, so the awaiting task resumes on the main thread during a frame:
//
//   HttpResponse r = co_await http.Get(url, {{"Authorization", "Bearer " + token}}, token);
//   if (r.Succeeded()) Parse(r.body);
//
// Certificates are verified, redirects are not followed, and the connect and total time-outs end a
// request as failed. Every finished request is logged with its method, address (without query) and
// status; headers and bodies never are, so a bearer token stays out of the log.
//
// Call Send, Get and Post on the main thread. A request whose cancellation token fires resumes its
// task at the next run of the queue with OperationCanceledException, and its transfer is dropped. As
// an engine system the client ends its requests with HttpError::Shutdown when the engine stops; used
// on its own it must be destroyed before its queue.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/Http.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/Task.h"

namespace eng::net {

class HttpClient : public EngineSystem {
 public:
  explicit HttpClient(MainThreadQueue& queue, HttpSettings settings = {});
  // Delivers through the main-thread queue of the running engine.
  explicit HttpClient(HttpSettings settings = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Applies to the requests sent from now on.
  void SetSettings(HttpSettings settings);
  HttpSettings settings() const;

  Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});
  Task<HttpResponse> Get(std::string url, std::vector<HttpHeader> headers = {},
                         CancellationToken token = {});
  Task<HttpResponse> Post(std::string url, std::vector<HttpHeader> headers, std::string body,
                          CancellationToken token = {});

  // Requests sent and not yet delivered.
  std::size_t InFlight() const;

  // Stops the network thread; requests still running end with HttpError::Shutdown, later ones at once.
  void Shutdown() override;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace eng::net
