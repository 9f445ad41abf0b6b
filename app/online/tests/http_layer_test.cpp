// The program's HTTP requests against servers on 127.0.0.1: what arrives, and what each kind
// of bad server (slow, closed, oversized, garbage, redirecting elsewhere) gives.
#include <gtest/gtest.h>

#include <QTimer>

#include "loopback_server.h"
#include "platform/Http.h"

namespace {

// Sets the idle limit equal to the total limit, so a silent server is cut off by the same time a
// test passes in. With the defaults a request may take 5 seconds and bring 1 MiB.
http::Request get(const std::string& url, int totalMs = 5000, int64_t maxBytes = 1 << 20) {
  http::Request request;
  request.url = url;
  request.limits.totalMs = totalMs;
  request.limits.idleMs = totalMs;
  request.limits.maxBytes = maxBytes;
  return request;
}

// One row of the bad-server table. A row whose expected outcome is NoAnswer is checked more
// loosely than the others: the test asks just that the response is not done.
struct BadServerCase {
  const char* name;
  ServerReply reply;
  int totalMs;
  int64_t maxBytes;
  http::Outcome expected;
};

// The 3000 ms delay lies far beyond the 400 ms its table row allows, so the limit is sure to
// strike first.
ServerReply slowReply() {
  ServerReply reply = httpReply("late");
  reply.delayMs = 3000;
  return reply;
}
ServerReply closedReply() {
  ServerReply reply;
  reply.closeAtOnce = true;
  return reply;
}
ServerReply garbageReply() {
  ServerReply reply;
  reply.bytes = std::string("\x01\xff\x13garbage\r\n\r\n\x7f", 16);
  return reply;
}
// Without a Content-Length the client learns the size only as the bytes arrive, so the limit has
// to be kept while reading and not from the header.
ServerReply unannouncedLargeReply() {
  ServerReply reply;
  reply.bytes = "HTTP/1.0 200 OK\r\n\r\n" + std::string(300000, 'x');
  return reply;
}
// Announces 1000 bytes and sends 10. ServerReply closes after sending by default, which is what
// ends the body early.
ServerReply cutOffReply() {
  ServerReply reply;
  reply.bytes = "HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(10, 'x');
  return reply;
}

}  // namespace

TEST(HttpLayer, BringsTheBodyOfAGoodAnswerAndOfAnErrorPage) {
  LoopbackServer server([](const std::string& request) {
    return request.find("/missing") != std::string::npos ? httpReply("no such page", 404)
                                                         : httpReply("hello there");
  });
  const http::Response good = http::fetch(get(server.url("/page")));
  EXPECT_TRUE(good.whole());
  EXPECT_EQ(good.status, 200);
  EXPECT_EQ(good.body, "hello there");
  const http::Response missing = http::fetch(get(server.url("/missing")));
  // An error page counts as done: its status and body come through like those of a good answer.
  EXPECT_TRUE(missing.done());
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "no such page");
}

TEST(HttpLayer, EndsEveryBadServerWithItsOwnOutcome) {
  const BadServerCase cases[] = {
      {"slow", slowReply(), 400, 1 << 20, http::Outcome::TimedOut},
      {"closed", closedReply(), 5000, 1 << 20, http::Outcome::NoAnswer},
      {"garbage", garbageReply(), 5000, 1 << 20, http::Outcome::NoAnswer},
      {"announced too large", httpReply(std::string(5000, 'y')), 5000, 4000,
       http::Outcome::TooLarge},
      {"unannounced too large", unannouncedLargeReply(), 5000, 100000, http::Outcome::TooLarge},
  };
  for (const BadServerCase& each : cases) {
    SCOPED_TRACE(each.name);
    // Each row gets its own server, whose handler refers to the row by reference; both live until
    // the end of the loop's turn.
    LoopbackServer server([&](const std::string&) { return each.reply; });
    const http::Response response = http::fetch(get(server.url("/x"), each.totalMs, each.maxBytes));
    if (each.expected == http::Outcome::NoAnswer)
      EXPECT_FALSE(response.done());
    else
      EXPECT_EQ(response.outcome, each.expected);
    EXPECT_FALSE(response.whole());
  }
}

TEST(HttpLayer, ABodyCutShortOfItsAnnouncedLengthIsNotWhole) {
  LoopbackServer server([](const std::string&) { return cutOffReply(); });
  const http::Response response = http::fetch(get(server.url("/x")));
  EXPECT_FALSE(response.whole());
  // Ten body bytes were sent, so the count has to stay below the announced 1000.
  EXPECT_LT(response.received, 1000);
}

TEST(HttpLayer, FollowsOnlyHttpAndHttps) {
  // These three need no server, because the address itself is refused.
  EXPECT_EQ(http::fetch(get("ftp://127.0.0.1/file")).outcome, http::Outcome::BadAddress);
  EXPECT_EQ(http::fetch(get("file:///etc/hostname")).outcome, http::Outcome::BadAddress);
  EXPECT_EQ(http::fetch(get("no address")).outcome, http::Outcome::BadAddress);

  // The space after each path ends it in the request line, so a longer path would not match. The
  // redirect to /target matches neither test and gets "arrived".
  LoopbackServer server([](const std::string& request) {
    if (request.find("GET /away ") != std::string::npos)
      return httpReply("", 302, "Location: file:///etc/hostname\r\n");
    if (request.find("GET /moved ") != std::string::npos)
      return httpReply("", 302, "Location: /target\r\n");
    return httpReply("arrived");
  });
  // The target of a redirect is held to the same schemes as the first address, and gives the same
  // outcome.
  EXPECT_EQ(http::fetch(get(server.url("/away"))).outcome, http::Outcome::BadAddress);
  const http::Response moved = http::fetch(get(server.url("/moved")));
  EXPECT_TRUE(moved.whole());
  EXPECT_EQ(moved.body, "arrived");
}

// The 10 ms timer could tick about 30 times in the 300 ms delay; asking for more than 5 leaves
// room for a slow machine. The server needs those serviced events too, as it shares this thread.
TEST(HttpLayer, ServicesEventsWhileItWaits) {
  ServerReply late = httpReply("late");
  late.delayMs = 300;
  LoopbackServer server([&](const std::string&) { return late; });
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(10);
  const http::Response response = http::fetch(get(server.url("/x")));
  EXPECT_TRUE(response.whole());
  EXPECT_GT(ticks, 5);
}

TEST(HttpLayer, StreamsTheBodyInPiecesAndStopsWhenTheReceiverRefuses) {
  LoopbackServer server([](const std::string&) { return httpReply(std::string(50000, 'z')); });
  std::vector<size_t> pieces;
  const http::Response all = http::stream(get(server.url("/x")), [&](std::string_view piece) {
    pieces.push_back(piece.size());
    return true;
  });
  EXPECT_TRUE(all.whole());
  EXPECT_EQ(all.received, 50000);
  // With at most 4096 bytes a piece, the 50000 bytes need at least 13 pieces, so the refusal below
  // has a second piece to refuse.
  for (size_t size : pieces) EXPECT_LE(size, 4096u);

  // The first piece gives 1 < 2 and is accepted, the second gives 2 < 2 and is refused. A count
  // still at 2 afterwards shows that no piece followed the refusal.
  int taken = 0;
  const http::Response stopped =
      http::stream(get(server.url("/x")), [&](std::string_view) { return ++taken < 2; });
  EXPECT_EQ(stopped.outcome, http::Outcome::Refused);
  EXPECT_EQ(taken, 2);
}
