// The socket layer: how a request is taken apart and written, and connections to servers on
// 127.0.0.1 (what they receive, and -1 for every failure).
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include "loopback_server.h"
#include "online/SocketLayer.h"
#include "platform/Events.h"

namespace {

// Checks first, without a connection, how address, method, proxy and body become a host, a port
// and a request text, and then how real sockets behave against a server on the loopback address.
// Incoming data and the close are announced through a callback that runs while the test waits for
// events. The layer also keeps a started state, and the tests check that failures and closing
// leave it ended.
struct RequestCase {
  const char* address;
  const char* method;
  const char* proxy;
  const char* body;
  const char* host;
  int port;
  // Only the request line; the loop adds the headers that all cases share.
  const char* text;
};

}  // namespace

TEST(SocketLayer, TakesTheAddressApartAndWritesTheRequest) {
  const std::string head = "Accept: */*\r\nUser-Agent: ZediDaza\r\n";
  // A colon in the query, as in time=10:30, is not taken for a port. Through a proxy, host and
  // port are the proxy's and the request line carries the full address, with a slash added if
  // there is no path. A method written "post" keeps its case and gets neither body nor content
  // headers.
  const RequestCase cases[] = {
      {"http://example.org", "GET", "", "", "example.org", 80, "GET / HTTP/1.0\r\n"},
      {"http://example.org:8080/a/b?q=1", "GET", "", "", "example.org", 8080,
       "GET /a/b?q=1 HTTP/1.0\r\n"},
      {"example.org/pics/x", "GET", "", "", "example.org", 80, "GET /pics/x HTTP/1.0\r\n"},
      {"example.org/t?time=10:30", "GET", "", "", "example.org", 80,
       "GET /t?time=10:30 HTTP/1.0\r\n"},
      {"https://example.org/s", "GET", "", "", "example.org", 80, "GET /s HTTP/1.0\r\n"},
      {"example.org/p", "GET", "proxy.local:3128", "", "proxy.local", 3128,
       "GET http://example.org/p HTTP/1.0\r\n"},
      {"http://example.org", "GET", "proxy.local:3128", "", "proxy.local", 3128,
       "GET http://example.org/ HTTP/1.0\r\n"},
      {"http://example.org/f/p1.php?keywords=sky+", "post", "", "ignored", "example.org", 80,
       "post /f/p1.php?keywords=sky+ HTTP/1.0\r\n"},
  };
  for (const RequestCase& each : cases) {
    SCOPED_TRACE(each.address);
    const sockets::PreparedRequest prepared =
        sockets::prepareRequest(each.address, each.method, each.proxy, each.body);
    ASSERT_TRUE(prepared.ok);
    EXPECT_EQ(prepared.host, each.host);
    EXPECT_EQ(prepared.port, each.port);
    EXPECT_EQ(prepared.text, std::string(each.text) + head + "Host: " + each.host + "\r\n\r\n");
  }
}

TEST(SocketLayer, APostCarriesItsBodyWithItsLength) {
  const auto empty = sockets::prepareRequest("http://h/p", "POST", "", "");
  // An empty body still gets its type and a length of 0.
  EXPECT_EQ(empty.text,
            "POST /p HTTP/1.0\r\nAccept: */*\r\nUser-Agent: ZediDaza\r\nHost: h\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 0\r\n\r\n");
  const auto filled = sockets::prepareRequest("http://h/p", "POST", "", "a=1&b=2");
  EXPECT_NE(filled.text.find("Content-Length: 7\r\n\r\na=1&b=2"), std::string::npos);
  // Nothing may follow the body: the text ends with exactly the seven bytes that Content-Length
  // counts.
  EXPECT_EQ(filled.text.substr(filled.text.size() - 7), "a=1&b=2");
}

TEST(SocketLayer, RefusesWhatCannotBeTakenApart) {
  // In turn: no port, a port that is not a number, one above 65535, and an empty one.
  const char* proxies[] = {"proxy.local", "proxy.local:port", "proxy.local:99999", "proxy:"};
  for (const char* proxy : proxies) {
    SCOPED_TRACE(proxy);
    EXPECT_FALSE(sockets::prepareRequest("http://h/", "GET", proxy, "").ok);
  }
  EXPECT_FALSE(sockets::prepareRequest("http://h:abc/", "GET", "", "").ok);
  EXPECT_FALSE(sockets::prepareRequest("httpnothing", "GET", "", "").ok);

  std::string description;
  // Started by hand first, so the last check shows that the refused request ended the layer, not
  // merely that it was never started.
  sockets::StartWinsock(description);
  EXPECT_EQ(sockets::HTTPRequest("http://h/", "GET", {}, "proxy.local", ""), -1);
  EXPECT_FALSE(sockets::winsockStarted());
}

TEST(SocketLayer, ResolvesDottedAddressesAndNames) {
  EXPECT_EQ(sockets::GetHostByNameAlias("127.0.0.1"), static_cast<int32_t>(htonl(0x7F000001)));
  EXPECT_EQ(sockets::GetHostByNameAlias("localhost"), static_cast<int32_t>(htonl(0x7F000001)));
  // The bits of this address are those of -1, so it cannot be told from a failure.
  EXPECT_EQ(sockets::GetHostByNameAlias("255.255.255.255"), -1);
  EXPECT_EQ(sockets::GetHostByNameAlias("no-such-host.invalid"), -1);
}

TEST(SocketLayer, SendsARequestAndAnnouncesTheReplyAndTheClose) {
  LoopbackServer server([](const std::string&) { return httpReply("picture list"); });
  std::string reply;
  // Declared ahead because the callback needs the number that HTTPRequest returns only once it is
  // done; the callback captures it by reference and reads it later.
  int socket = 0;
  bool closed = false;
  socket = sockets::HTTPRequest(
      server.url("/fotolia/p1.php?keywords=cat+"), "POST",
      [&] {
        // Takes at most eight bytes per call. A count above 0 is data, 0 means the other side has
        // closed, and a negative count is ignored.
        const sockets::Received got = sockets::ReceiveData(socket, 8);
        if (got.count > 0) reply += got.bytes;
        if (got.count == 0) closed = true;
      },
      "", "");
  ASSERT_GT(socket, 0);
  EXPECT_TRUE(events::waitUntil([&] { return closed; }, 5000));
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0],
            "POST /fotolia/p1.php?keywords=cat+ HTTP/1.0\r\nAccept: */*\r\n"
            "User-Agent: ZediDaza\r\nHost: 127.0.0.1\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 0\r\n\r\n");
  // Read eight bytes at a time: what is left keeps being announced.
  EXPECT_EQ(reply, httpReply("picture list").bytes);
  sockets::CloseSocket(socket);
  sockets::EndWinsock();
}

TEST(SocketLayer, EveryFailedConnectionIsMinusOneWithTheLibraryEnded) {
  const std::string host = closedLoopbackHost();
  // The cast keeps the low 16 bits, so a port above 32767 turns negative: 50000 becomes -15536.
  const auto port = static_cast<int16_t>(std::stoi(host.substr(host.find(':') + 1)));
  EXPECT_EQ(sockets::ConnectSock("127.0.0.1", port, {}), -1);
  EXPECT_FALSE(sockets::winsockStarted());
  EXPECT_EQ(sockets::ConnectSock("127.0.0.1", -1, {}), -1);
  EXPECT_EQ(sockets::ConnectSock("no-such-host.invalid", 80, {}), -1);
  EXPECT_FALSE(sockets::winsockStarted());
}

TEST(SocketLayer, SendingNothingSendsNothingAndAClosedSocketFails) {
  LoopbackServer server([](const std::string&) { return ServerReply{}; });
  const int socket = sockets::ConnectSock("127.0.0.1", static_cast<int16_t>(server.port()), {});
  ASSERT_GT(socket, 0);
  EXPECT_EQ(sockets::SetSockLinger(socket, 1, 0), 0);
  // Empty data gives 0, which is a count of bytes and not a failure; only -1 reports one.
  EXPECT_EQ(sockets::SendData(socket, ""), 0);
  EXPECT_EQ(sockets::SendData(socket, "abc"), 3);
  sockets::CloseSocket(socket);
  EXPECT_EQ(sockets::SendData(socket, "abc"), -1);
  // The layer has ended here without a call of EndWinsock.
  EXPECT_FALSE(sockets::winsockStarted());
}

TEST(SocketLayer, TheSystemsHttpProxyIsHostColonPort) {
  qputenv("http_proxy", "http://proxy.local:3128");
  EXPECT_EQ(sockets::systemHttpProxy("http://example.org/x"), "proxy.local:3128");
  // Removed again so that later tests see no proxy; without the variable the result is empty.
  qunsetenv("http_proxy");
  EXPECT_EQ(sockets::systemHttpProxy("http://example.org/x"), "");
}
