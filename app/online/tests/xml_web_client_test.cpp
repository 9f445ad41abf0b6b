// The web client against a server on 127.0.0.1: GET, form POST and query, the stored address,
// and what a failure leaves.
#include <gtest/gtest.h>

#include "loopback_server.h"
#include "online/XmlWebClient.h"
#include "online_fixture.h"

// Checks what clsXMLWeb sends by letting the server echo it: request line, body and a form marker
// come back joined by "|", so one returned string proves both directions. URL() is compared after
// the calls because the client stores the address it last used. Failures show up as dialogs, which
// reports() counts, while the call itself still returns text.
class XmlWebClientTest : public OnlineFixture {
 protected:
  // The server answers each request with its own request line and body.
  LoopbackServer echo{[](const std::string& request) {
    const std::string line = request.substr(0, request.find("\r\n"));
    // The body starts behind the blank line, four characters after the headers end.
    const std::string body = request.substr(request.find("\r\n\r\n") + 4);
    const bool form =
        request.find("Content-Type: application/x-www-form-urlencoded") != std::string::npos;
    if (line.find("/gone") != std::string::npos) return httpReply("gone page", 404);
    return httpReply(line + "|" + body + "|" + (form ? "form" : "plain"));
  }};
  // How many error reports were shown.
  size_t reports() const {
    size_t count = 0;
    for (const auto& shown : dialogs->shown())
      if (shown.text.rfind("Error ", 0) == 0 && shown.text.find("clsXMLWeb") != std::string::npos)
        ++count;
    return count;
  }
};

TEST_F(XmlWebClientTest, GetTrimsTheAddressAndReturnsTheBodyWhateverTheStatus) {
  clsXMLWeb client;
  EXPECT_EQ(client.URL(), "");
  const std::string address = echo.url("/feed?x=1");
  // The empty middle part means that no body was sent.
  EXPECT_EQ(client.GetDataAsString("  " + address + "  "), "GET /feed?x=1 HTTP/1.1||plain");
  EXPECT_EQ(client.URL(), address);
  EXPECT_EQ(client.GetDataAsString(echo.url("/gone")), "gone page");
  EXPECT_EQ(reports(), 0u);
}

TEST_F(XmlWebClientTest, FormPostAndQuerySendThePairsUnchanged) {
  clsXMLWeb client;
  const std::string address = echo.url("/submit");
  EXPECT_EQ(client.SubmitDataAsString(address, 1, {"a", "b"}, {"1", "2"}),
            "POST /submit HTTP/1.1|a=1&b=2|form");
  EXPECT_EQ(client.URL(), address);
  // Method 2 puts the pairs into the address, stores that as the URL and also sends the full
  // address as the body.
  const std::string full = address + "?a=1&b=2";
  EXPECT_EQ(client.SubmitDataAsString(address, 2, {"a", "b"}, {"1", "2"}),
            "GET /submit?a=1&b=2 HTTP/1.1|" + full + "|form");
  EXPECT_EQ(client.URL(), full);
  // Nothing is escaped: "x&y" and "=" join to "x&y==", and the empty pair adds "&=".
  EXPECT_EQ(client.SubmitDataAsString(address, 1, {"x&y", ""}, {"=", ""}),
            "POST /submit HTTP/1.1|x&y==&=|form");
}

TEST_F(XmlWebClientTest, AnotherMethodSendsNothingAndReturnsThePreviousResponse) {
  clsXMLWeb client;
  const std::string previous = client.GetDataAsString(echo.url("/first"));
  const size_t requests = echo.requests().size();
  // Methods other than 1 and 2 leave both the last response and the stored address alone.
  EXPECT_EQ(client.SubmitDataAsString(echo.url("/second"), 3, {"a"}, {"1"}), previous);
  EXPECT_EQ(client.SubmitDataAsString(echo.url("/second"), 0, {"a"}, {"1"}), previous);
  EXPECT_EQ(echo.requests().size(), requests);
  EXPECT_EQ(client.URL(), echo.url("/first"));

  clsXMLWeb fresh;
  // This client has no earlier response, so reading one gives empty text and the single report.
  EXPECT_EQ(fresh.SubmitDataAsString(echo.url("/x"), 0, {"a"}, {"1"}), "");
  EXPECT_EQ(reports(), 1u);
}

TEST_F(XmlWebClientTest, FailuresAreReportedAndGiveEmptyText) {
  clsXMLWeb client;
  QTcpServer gone;
  gone.listen(QHostAddress::LocalHost, 0);
  const std::string address = "http://127.0.0.1:" + std::to_string(gone.serverPort()) + "/";
  gone.close();
  EXPECT_EQ(client.GetDataAsString(address), "");
  EXPECT_EQ(client.URL(), address);  // the address tried stays
  EXPECT_EQ(reports(), 2u);          // the send and the response read

  dialogs->clear();
  EXPECT_EQ(client.SubmitDataAsString(echo.url("/s"), 1, {}, {}),
            "POST /s HTTP/1.1||form");  // the join fails; Ignore goes on with no pairs
  EXPECT_EQ(reports(), 1u);
  dialogs->clear();
  // Two names with one value also fail in the join, again with one report.
  client.SubmitDataAsString(echo.url("/s"), 1, {"a", "b"}, {"1"});
  EXPECT_EQ(reports(), 1u);
}
