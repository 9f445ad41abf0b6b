// The socket layer: plain functions over TCP connections whose events reach the caller as
// notifications, one HTTP/1.0 request builder, and the proxy lookup. A socket is a number
// above 0; -1 is the failure result of every call that returns one. Calls run on the window
// thread; a call that waits (name lookup, connecting) services events meanwhile and ends at a
// time limit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sockets {

// What a connection's owner is told: data can be read, or the peer closed the connection.
using Notify = std::function<void()>;

// Starts the socket library once; `description` receives its name. True when started.
bool StartWinsock(std::string& description);
// Ends the socket library and with it every socket still open. Harmless when none was started.
void EndWinsock();
bool winsockStarted();

// The host's IPv4 address in network byte order, or -1 (also for 255.255.255.255 that is
// no name either).
int32_t GetHostByNameAlias(const std::string& host);

// An open TCP connection to host:port whose read and close events call `notify`; -1 on any
// failure, the socket library then ended.
int ConnectSock(const std::string& host, int16_t port, Notify notify);

// Linger on or off with a time-out in seconds: 0 when set and read back, -1 when not.
int32_t SetSockLinger(int socket, int16_t onOff, int16_t seconds);

// Sends the bytes; their count, 0 for none (nothing sent), -1 on failure (the socket then
// closed and the library ended).
int32_t SendData(int socket, std::string_view data);

// The result of one receive.
struct Received {
  int32_t count = 0;        // bytes received; 0 when the peer has closed; -1 on failure
  bool wouldBlock = false;  // with -1: nothing has arrived yet, the connection stands
  std::string bytes;
};
// Takes up to `maxBytes` of what has arrived.
Received ReceiveData(int socket, int maxBytes);
// Closes one socket at once; unsent data is dropped.
void CloseSocket(int socket);

// One HTTP/1.0 request to `address` (directly, or through `proxy` given as host ":" port),
// sent over a new connection; the connected socket, or -1. The body goes only with the
// method "POST" exactly.
int HTTPRequest(const std::string& address, const std::string& method, Notify notify,
                const std::string& proxy, const std::string& body);

// The request text HTTPRequest would send and where it would connect; `ok` false when the
// address or proxy cannot be taken apart.
struct PreparedRequest {
  bool ok = false;
  std::string host;
  int16_t port = 80;
  std::string text;
};
PreparedRequest prepareRequest(const std::string& address, const std::string& method,
                               const std::string& proxy, const std::string& body);

// The proxy the system sets for http addresses, as host ":" port; empty for none.
std::string systemHttpProxy(const std::string& address);

}  // namespace sockets
