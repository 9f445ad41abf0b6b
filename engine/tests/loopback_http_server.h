// A small HTTP/1.1 server on 127.0.0.1 for tests of the engine's downloads: it serves fixed
// responses by path, counts requests, and can hold a path's answer back until released (to
// watch a download in progress) or forever (to run into a time limit).
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // "http://127.0.0.1:<port>" + path.
  std::string Url(const std::string& path) const;

  // Answers GET `path` (query included) with `status`, the body and extra header lines
  // ("Location: ..."). Paths without a response get 404.
  void Serve(const std::string& path, std::string body, int status = 200, std::string headers = "");

  // Answers to `path` wait until Release() (or the server's end).
  void Hold(const std::string& path);
  void Release();

  // Requests received for `path` so far.
  int Requests(const std::string& path);

 private:
  struct Response {
    int status = 200;
    std::string headers;
    std::string body;
  };
  void AcceptLoop();
  void Answer(int connection);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::string, Response> responses_;
  std::map<std::string, int> requests_;
  std::map<std::string, bool> held_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};
