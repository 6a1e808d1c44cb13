#pragma once
// Plain data of an HTTPS exchange: the request, the answer and what can go wrong on the way.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng::net {

enum class HttpMethod { Get, Post };
std::string_view ToString(HttpMethod method);

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;  // https only
  std::vector<HttpHeader> headers;
  std::string body;  // sent with POST, as given
};

enum class HttpError {
  None,            // an answer arrived; its status tells the rest
  InvalidRequest,  // not an https address, or a header that could split the request
  ConnectFailed,   // no connection or no TLS session could be set up
  Certificate,     // the server's certificate is not trusted, or not for this host
  Timeout,         // the connect or the total time-out ran out
  Redirect,        // the answer sends us elsewhere; redirects are never followed
  TooLarge,        // the answer's body passed the size limit
  Transfer,        // the connection broke while sending or receiving
  Shutdown,        // the client stopped before the request ended
};
std::string_view ToString(HttpError error);

struct HttpResponse {
  HttpError error = HttpError::None;
  int status = 0;       // HTTP status when an answer arrived
  std::string body;     // the answer's body as received
  std::string message;  // what went wrong, for the log

  // Reached the server and got an answer below 400 that is not a redirect.
  bool Succeeded() const { return error == HttpError::None && status > 0 && status < 400; }
};

struct HttpSettings {
  // A PEM file of certificates to trust instead of the system's (our server's self-signed one, or
  // the CA that issued it). Empty: the system's trusted authorities.
  std::string trustedCertificates;
  std::chrono::milliseconds connectTimeout{10'000};  // name look-up, TCP and TLS handshake
  std::chrono::milliseconds totalTimeout{20'000};    // the whole exchange
  std::size_t maxResponseBytes = 1 << 20;
};

}  // namespace eng::net
