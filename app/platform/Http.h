// The program's HTTP requests, over Qt Network. A request runs on the window thread and returns
// when it has ended, servicing events while it waits, so windows repaint and the chat goes on.
// Every request has a time limit and a size limit, and only http and https addresses are
// followed (also when a server redirects). The system's proxy settings are used.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace http {

struct Limits {
  int totalMs = 30000;                 // the whole request, from sending to the last byte
  int idleMs = 15000;                  // the longest stretch without a byte arriving
  int64_t maxBytes = 8 * 1024 * 1024;  // the most body bytes taken
};

struct Request {
  std::string method = "GET";
  std::string url;  // Windows-1252 text, as the program holds it
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // sent only when not empty, or always for "POST"
  Limits limits;
};

enum class Outcome {
  Done,        // the whole body arrived (whatever the status)
  BadAddress,  // not an http or https address, or a redirect to one that is not
  NoAnswer,    // no connection, the host not found, or the connection broke off
  TimedOut,    // a time limit passed
  TooLarge,    // the body passed the size limit
  Refused,     // the receiver of a streamed body refused a piece
};

struct Response {
  Outcome outcome = Outcome::NoAnswer;
  int status = 0;              // the HTTP status, 0 when none arrived
  int64_t contentLength = -1;  // the announced length, -1 when none was announced
  int64_t received = 0;        // body bytes received
  std::string body;            // the body (empty for a streamed request)
  std::string error;           // what went wrong, in words
  bool done() const { return outcome == Outcome::Done; }
  // Ended whole: done and, when a length was announced, exactly that many bytes.
  bool whole() const { return done() && (contentLength < 0 || contentLength == received); }
};

// True for an address whose scheme is http or https and that names a host.
bool isWebAddress(std::string_view url);

// Sends the request and collects the whole body.
Response fetch(const Request& request);

// Sends the request and hands the body to `sink` as it arrives, piece by piece (a piece is at
// most `pieceBytes`); `sink` answers false to stop the transfer. The response's body stays
// empty.
Response stream(const Request& request, const std::function<bool(std::string_view)>& sink,
                int pieceBytes = 4096);

}  // namespace http
