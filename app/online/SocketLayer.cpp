// The socket layer over QTcpSocket. Sockets live in one table by number; a connection's
// events are posted to its owner through the event loop, the way window messages arrive, so
// the owner reads them in its own waiting loop and never from inside a socket call.
#include "online/SocketLayer.h"

#include <sys/socket.h>

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>
#include <QtEndian>
#include <cctype>
#include <map>
#include <memory>
#include <optional>

#include "platform/Events.h"
#include "platform/Numbers.h"
#include "platform/Text1252.h"

namespace sockets {
namespace {

constexpr int kLookupMs = 10000;
constexpr int kConnectMs = 10000;
constexpr const char* kAgent = "ZediDaza";

// The table does not keep the socket alive: the QPointer turns null when the object is destroyed,
// and CloseSocket is what schedules the deletion.
struct Connection {
  QPointer<QTcpSocket> socket;
  Notify notify;
};

bool g_started = false;
// Numbers count up from 1 and EndWinsock does not reset them, so a late event for a closed socket
// does not reach a newer connection. 0 and -1 stay free to mean "no socket".
int g_nextSocket = 1;

std::map<int, Connection>& table() {
  static std::map<int, Connection> connections;
  return connections;
}

// Tells the owner of `socket` about an event, from the event loop; the handler may close it.
void notifyLater(int socket) {
  auto found = table().find(socket);
  if (found == table().end() || !found->second.socket) return;
  // The socket is the context object, so Qt drops the queued call if the socket is destroyed
  // first.
  QMetaObject::invokeMethod(
      found->second.socket.data(),
      [socket] {
        // Looked up afresh, because CloseSocket may have removed the entry between posting and
        // delivery.
        auto again = table().find(socket);
        if (again == table().end() || !again->second.notify) return;
        // Called through a copy: a handler that closes its socket erases the table entry, and with
        // it the stored function, while it is still running.
        Notify notify = again->second.notify;
        notify();
      },
      Qt::QueuedConnection);
}

QTcpSocket* find(int socket) {
  auto found = table().find(socket);
  return found == table().end() ? nullptr : found->second.socket.data();
}

bool startsWithHttp(const std::string& text) {
  if (text.size() < 4) return false;
  std::string head = text.substr(0, 4);
  // The cast matters because std::tolower is undefined for negative char values other than EOF.
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return head == "http";
}

// A port as a whole number from -32768 to 32767, the only kind the layer holds.
std::optional<int16_t> portNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (start == text.size()) return std::nullopt;
  for (size_t i = start; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  // At most six digits reach std::stol, so it cannot throw for a number out of range.
  if (text.size() - start > 6) return std::nullopt;
  const long value = std::stol(text);
  // ConnectSock turns the value into an unsigned port, so a port above 32767 has to be written as
  // its negative 16-bit form: "-15536" connects to 50000, while "50000" itself is refused.
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int16_t>(value);
}

}  // namespace

// The description is filled only by the call that actually starts the layer; while it is running,
// later calls leave the argument untouched.
bool StartWinsock(std::string& description) {
  if (g_started) return true;
  g_started = true;
  description = "Qt TCP sockets";
  return g_started;
}

// Affects every connection in the table, not just the caller's. CloseSocket erases the entry it is
// given, so the loop takes the first one anew each time until none is left.
void EndWinsock() {
  auto& connections = table();
  while (!connections.empty()) CloseSocket(connections.begin()->first);
  g_started = false;
}

bool winsockStarted() { return g_started; }

int32_t GetHostByNameAlias(const std::string& host) {
  QHostAddress address;
  const QString name = text1252::toQString(host);
  if (address.setAddress(name) && address.protocol() == QAbstractSocket::IPv4Protocol &&
      address.toIPv4Address() != 0xFFFFFFFFu)
    return static_cast<int32_t>(qToBigEndian(address.toIPv4Address()));
  if (name.isEmpty()) return -1;
  bool answered = false;
  int32_t found = -1;
  // Ties the lookup to this call. If the wait times out, destroying the context keeps a late
  // answer from running the lambda, whose captured locals would be gone.
  QObject context;
  QHostInfo::lookupHost(name, &context, [&](const QHostInfo& info) {
    answered = true;
    // The first IPv4 address wins; IPv6 ones do not fit the 32-bit result. A failed lookup lists
    // no addresses and leaves -1.
    for (const QHostAddress& each : info.addresses()) {
      if (each.protocol() != QAbstractSocket::IPv4Protocol) continue;
      found = static_cast<int32_t>(qToBigEndian(each.toIPv4Address()));
      break;
    }
  });
  events::waitUntil([&] { return answered; }, kLookupMs);
  return found;
}

int ConnectSock(const std::string& host, int16_t port, Notify notify) {
  std::string description;
  StartWinsock(description);
  // -1 is kept as a failure value here too, so it is refused before any lookup. As with each
  // failure in this function, EndWinsock also closes all other open sockets.
  if (port == -1) {
    EndWinsock();
    return -1;
  }
  const int32_t address = GetHostByNameAlias(host);
  if (address == -1) {
    EndWinsock();
    return -1;
  }
  auto* socket = new QTcpSocket;
  const int number = g_nextSocket++;
  // Entered before connecting, because SetSockLinger and the CloseSocket of the failure path find
  // the socket by its number.
  table()[number] = Connection{socket, std::move(notify)};
  socket->connectToHost(QHostAddress(qFromBigEndian(static_cast<quint32>(address))),
                        static_cast<quint16>(port));
  // Falling back to UnconnectedState means the attempt failed, so a refused connection ends the
  // wait before the time limit.
  const bool connected = events::waitUntil(
      [socket] {
        return socket->state() == QAbstractSocket::ConnectedState ||
               socket->state() == QAbstractSocket::UnconnectedState;
      },
      kConnectMs);
  // Linger on with zero seconds makes closing drop unsent data and reset the connection instead of
  // finishing in the background.
  if (!connected || socket->state() != QAbstractSocket::ConnectedState ||
      SetSockLinger(number, 1, 0) == -1) {
    CloseSocket(number);
    EndWinsock();
    return -1;
  }
  // Both signals post the same notification; the owner learns from ReceiveData whether data came
  // or the peer closed. They are connected only now, so the connection attempt itself notifies
  // nobody.
  auto post = [number] { notifyLater(number); };
  QObject::connect(socket, &QTcpSocket::readyRead, socket, post);
  QObject::connect(socket, &QTcpSocket::disconnected, socket, post);
  // Data or a close that came with the connection itself is announced too.
  if (socket->bytesAvailable() > 0) notifyLater(number);
  return number;
}

int32_t SetSockLinger(int socket, int16_t onOff, int16_t seconds) {
  QTcpSocket* connection = find(socket);
  if (!connection || connection->socketDescriptor() < 0) return -1;
  const int descriptor = static_cast<int>(connection->socketDescriptor());
  linger wanted{onOff, seconds};
  if (setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &wanted, sizeof wanted) != 0) return -1;
  linger readBack{};
  socklen_t length = sizeof readBack;
  if (getsockopt(descriptor, SOL_SOCKET, SO_LINGER, &readBack, &length) != 0) return -1;
  return 0;
}

int32_t SendData(int socket, std::string_view data) {
  // Checked before the socket is looked up, so empty data gives 0 even for an unknown number.
  if (data.empty()) return 0;
  QTcpSocket* connection = find(socket);
  const qint64 taken = connection && connection->state() == QAbstractSocket::ConnectedState
                           ? connection->write(data.data(), static_cast<qint64>(data.size()))
                           : -1;
  // A failed send ends the whole layer, so callers must treat their other sockets as closed too.
  if (taken < 0) {
    CloseSocket(socket);
    EndWinsock();
    return -1;
  }
  // Hands over what the system takes without blocking; the remainder leaves from the event loop.
  // The returned count is what the socket's buffer accepted, not what the peer received.
  connection->flush();
  return static_cast<int32_t>(taken);
}

Received ReceiveData(int socket, int maxBytes) {
  Received received;
  QTcpSocket* connection = find(socket);
  if (!connection) {
    received.count = -1;
    return received;
  }
  // Buffered bytes come before the connection state, so data that arrived ahead of a close is
  // still delivered. With 20000 bytes waiting and a limit of 8192, the reads give 8192, 8192 and
  // 3616.
  if (connection->bytesAvailable() > 0) {
    // At least one byte is asked for, since an empty read would give count 0, which means that the
    // peer has closed.
    const QByteArray bytes = connection->read(std::max(1, maxBytes));
    received.bytes = bytes.toStdString();
    received.count = static_cast<int32_t>(bytes.size());
    // What is left is announced again, as a readable socket keeps announcing itself.
    if (connection->bytesAvailable() > 0 || connection->state() != QAbstractSocket::ConnectedState)
      notifyLater(socket);
  } else if (connection->state() == QAbstractSocket::ConnectedState) {
    received.count = -1;
    received.wouldBlock = true;
  }
  // With nothing buffered and no connection left, the count is still its initial 0: the peer has
  // closed.
  return received;
}

void CloseSocket(int socket) {
  auto found = table().find(socket);
  if (found == table().end()) return;
  QPointer<QTcpSocket> connection = found->second.socket;
  // Erased first, so notifications already queued find no entry and do nothing.
  table().erase(found);
  if (!connection) return;
  // This is QObject's disconnect, which detaches the signal handlers, not the network close. It
  // precedes abort so that the abort announces nothing to the owner.
  connection->disconnect();
  connection->abort();
  // Deferred, because the call may come from a handler running on behalf of this very socket.
  connection->deleteLater();
}

// Without a proxy, "host:8080/a?b=1" gives host "host", port 8080 and target "/a?b=1". Each early
// return leaves ok false, which is set only once the text is complete.
PreparedRequest prepareRequest(const std::string& address, const std::string& method,
                               const std::string& proxy, const std::string& body) {
  PreparedRequest prepared;
  std::string target;
  if (proxy.empty()) {
    std::string rest = address;
    if (startsWithHttp(rest)) {
      const size_t slashes = rest.find("//", 4);
      // "http" with no "//" after it names no host we could trust: refused.
      if (slashes == std::string::npos) return prepared;
      rest = rest.substr(slashes + 2);
    }
    const size_t slash = rest.find('/');
    const std::string hostPart = rest.substr(0, slash);
    target = slash == std::string::npos ? "/" : rest.substr(slash);
    const size_t colon = hostPart.find(':');
    prepared.host = hostPart.substr(0, colon);
    if (colon != std::string::npos) {
      auto port = portNumber(hostPart.substr(colon + 1));
      if (!port) return prepared;
      prepared.port = *port;
    }
  } else {
    target = startsWithHttp(address) ? address : "http://" + address;
    // Searching from position 8 skips the two slashes of the scheme, so a slash found there begins
    // the path. An address without a path gets "/".
    if (target.size() <= 8 || target.find('/', 8) == std::string::npos) target += "/";
    const size_t colon = proxy.find(':');
    if (colon == std::string::npos) return prepared;
    prepared.host = proxy.substr(0, colon);
    auto port = portNumber(proxy.substr(colon + 1));
    if (!port) return prepared;
    prepared.port = *port;
  }
  const bool post = method == "POST";
  std::string& text = prepared.text;
  // Under HTTP/1.0 with no keep-alive asked for, the server closes the connection after its
  // answer, and that close marks the answer's end for the reader.
  text = method + " " + target + " HTTP/1.0\r\n";
  text += "Accept: */*\r\n";
  text += std::string("User-Agent: ") + kAgent + "\r\n";
  text += "Host: " + prepared.host + "\r\n";
  if (post) {
    text += "Content-Type: application/x-www-form-urlencoded\r\n";
    text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  }
  text += "\r\n";
  if (post) text += body;
  prepared.ok = true;
  return prepared;
}

int HTTPRequest(const std::string& address, const std::string& method, Notify notify,
                const std::string& proxy, const std::string& body) {
  const PreparedRequest prepared = prepareRequest(address, method, proxy, body);
  if (!prepared.ok) {
    EndWinsock();
    return -1;
  }
  const int socket = ConnectSock(prepared.host, prepared.port, std::move(notify));
  if (socket == -1) return -1;
  // SendData has already closed the socket and ended the layer when it fails, so nothing is left
  // to clean up.
  if (SendData(socket, prepared.text) == -1) return -1;
  return socket;
}

std::string systemHttpProxy(const std::string& address) {
  std::string url = startsWithHttp(address) ? address : "http://" + address;
  const QNetworkProxyQuery query(QUrl(text1252::toQString(url)));
  // The system's list is in order of preference. The first HTTP proxy with a host name is taken,
  // and direct or SOCKS entries are passed over. The result has the form that prepareRequest
  // splits at its colon.
  for (const QNetworkProxy& proxy : QNetworkProxyFactory::systemProxyForQuery(query)) {
    if (proxy.type() != QNetworkProxy::HttpProxy && proxy.type() != QNetworkProxy::HttpCachingProxy)
      continue;
    if (proxy.hostName().isEmpty()) continue;
    return text1252::fromQString(proxy.hostName()) + ":" + std::to_string(proxy.port());
  }
  return {};
}

}  // namespace sockets
