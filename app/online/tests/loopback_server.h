// A small HTTP server on 127.0.0.1 for the network tests. It runs on the test's own thread
// (the code under test services events while it waits), records every request as it arrived
// and answers each with what the test's handler gives: a whole reply, a reply held back, a
// connection closed at once, a reply cut off, or raw bytes that are no HTTP at all.
#pragma once

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ServerReply {
  std::string bytes;         // sent as they are
  int delayMs = 0;           // held back this long before sending
  bool close = true;         // close the connection after sending
  bool closeAtOnce = false;  // close without sending anything
};

inline ServerReply httpReply(const std::string& body, int status = 200,
                             const std::string& extraHeaders = {}) {
  ServerReply reply;
  reply.bytes = "HTTP/1.0 " + std::to_string(status) +
                " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraHeaders +
                "\r\n" + body;
  return reply;
}

class LoopbackServer {
 public:
  using Handler = std::function<ServerReply(const std::string& request)>;

  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    // A port the socket layer can name: it holds ports as 16-bit signed numbers.
    static quint16 next = static_cast<quint16>(20000 + QCoreApplication::applicationPid() % 9000);
    for (int tries = 0; tries < 2000 && !server_.isListening(); ++tries) {
      server_.listen(QHostAddress::LocalHost, next);
      next = next >= 32000 ? 20000 : next + 1;
    }
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) accept(socket);
    });
  }

  std::string host() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }
  std::string url(const std::string& path) const { return "http://" + host() + path; }
  int port() const { return server_.serverPort(); }
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  // A request is whole when its header has ended and its announced body has arrived.
  static bool whole(const std::string& request) {
    const size_t end = request.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    const size_t length = request.find("Content-Length: ");
    if (length == std::string::npos || length > end) return true;
    return request.size() - end - 4 >= std::stoul(request.substr(length + 16));
  }

  void accept(QTcpSocket* socket) {
    auto received = std::make_shared<std::string>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
      received->append(socket->readAll().toStdString());
      if (!whole(*received) || received->empty()) return;
      requests_.push_back(*received);
      const ServerReply reply = handler_(*received);
      received->clear();
      auto send = [socket, reply] {
        if (reply.closeAtOnce) {
          socket->abort();
          return;
        }
        socket->write(reply.bytes.data(), static_cast<qint64>(reply.bytes.size()));
        if (reply.close) socket->disconnectFromHost();
      };
      if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, socket, send);
      else
        send();
    });
  }

  QTcpServer server_;
  Handler handler_;
  std::vector<std::string> requests_;
};

// host ":" port of a loopback port where nothing listens any more.
inline std::string closedLoopbackHost() {
  LoopbackServer gone([](const std::string&) { return ServerReply{}; });
  return gone.host();
}
