/*
 * Answers HTTP requests with canned responses on a loopback port, so a client under test needs no
 * outside network. The constructor starts an accepting thread, which gives each connection a
 * thread of its own; that thread reads the request head, counts it, waits while its path is held,
 * then sends the answer and closes. One mutex guards the maps shared with the test's thread, and
 * an atomic flag ends the loops and waits at destruction.
 */
#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

LoopbackHttpServer::LoopbackHttpServer() {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 makes the system pick a free port; getsockname below reads back which one, for Url().
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread(&LoopbackHttpServer::AcceptLoop, this);
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_ = true;
  {
    // Locking after the flag is set means a waiting Answer has either seen the flag or is already
    // asleep, so the notify cannot slip in between.
    std::lock_guard lock(mutex_);
    held_.clear();
  }
  released_.notify_all();
  // The acceptor goes first: it alone appends to connections_, so the vector is stable while the
  // loop joins its threads.
  acceptor_.join();
  for (std::thread& connection : connections_) connection.join();
  close(listener_);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::Serve(const std::string& path, std::string body, int status,
                               std::string headers) {
  std::lock_guard lock(mutex_);
  responses_[path] = Response{status, std::move(headers), std::move(body)};
}

void LoopbackHttpServer::Hold(const std::string& path) {
  std::lock_guard lock(mutex_);
  held_[path] = true;
}

void LoopbackHttpServer::Release() {
  {
    std::lock_guard lock(mutex_);
    held_.clear();
  }
  released_.notify_all();
}

int LoopbackHttpServer::Requests(const std::string& path) {
  std::lock_guard lock(mutex_);
  return requests_[path];
}

void LoopbackHttpServer::AcceptLoop() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The 20 ms timeout brings the loop back to check stopping_ even when nobody connects.
    if (poll(&waiting, 1, 20) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    connections_.emplace_back(&LoopbackHttpServer::Answer, this, connection);
  }
}

void LoopbackHttpServer::Answer(int connection) {
  std::string request;
  char chunk[4096];
  while (request.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
    if (got <= 0) break;
    request.append(chunk, static_cast<size_t>(got));
  }
  const size_t pathStart = request.find(' ') + 1;
  const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);

  Response response{404, "", "not found"};
  {
    std::unique_lock lock(mutex_);
    ++requests_[path];
    // The request is already counted here, so a test can see a held one arrive; the response is
    // looked up afterwards, so a Serve() made during the hold still counts.
    released_.wait(lock, [&] { return stopping_ || !held_[path]; });
    if (auto found = responses_.find(path); found != responses_.end()) response = found->second;
  }
  // The extra headers go in as they are, so each line in them must bring its own "\r\n".
  std::string reply = "HTTP/1.1 " + std::to_string(response.status) + " Fixture\r\n" +
                      "Content-Length: " + std::to_string(response.body.size()) + "\r\n" +
                      response.headers + "Connection: close\r\n\r\n" + response.body;
  for (size_t sent = 0; sent < reply.size() && !stopping_;) {
    const ssize_t put = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
    if (put <= 0) break;
    sent += static_cast<size_t>(put);
  }
  close(connection);
}
