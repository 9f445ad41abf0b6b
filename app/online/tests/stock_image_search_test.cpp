// The stock-image keyword search: the keywords of a reply, the scan of the answer, the picture's
// file name and id, and whole searches against an endpoint on 127.0.0.1.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>

#include "loopback_server.h"
#include "online/StockImageSearch.h"
#include "online_fixture.h"

using namespace stockimage;

// Runs the keyword search in two ways: its separate steps on fixed text, then GoFotoliaSearch as a
// whole against a loopback server. A search posts the keywords, scans the answer for a picture
// address, fetches that picture and returns the path of the saved file. What it found on the way
// stays in state(), so the later tests read the id, file name and status there. The host comes
// from the services file, which has to be set before the search starts.
class StockImageSearchTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    // A fresh state keeps the id or answer of an earlier search from satisfying an expectation
    // here.
    state() = SearchState{};
  }
};

TEST_F(StockImageSearchTest, KeywordsAreTheRepliesAcceptedWords) {
  g.TrivialWords1 = "the\r\n";
  g.TrivialWords2 = "a\r\nis\r\n";
  g.TrivialWords3 = "";
  // Each kept word is lowercased and followed by "+", the last one included. A plus sign inside a
  // word becomes %2B so that it can't pass for a separator, and the single byte E9 goes out as
  // UTF-8, %C3%A9. In the last case WORKED drops out as a past tense, RED stays, and "it" is kept
  // twice.
  const std::pair<const char*, const char*> cases[] = {
      {"The cat is happy!", "cat+happy+"},
      {"He jumped, she walked, I fed it.", "she+fed+it+"},  // "he" ends "the"
      {"Wow ? , .", "wow+"},
      {"the is a", ""},
      {"C++ and caf\xe9", "c%2B%2B+and+caf%C3%A9+"},
      {"It WORKED and it is RED", "it+and+it+red+"},
  };
  for (const auto& [reply, keywords] : cases) {
    SCOPED_TRACE(reply);
    EXPECT_EQ(GetFotoliaWords(reply), keywords);
  }
}

TEST_F(StockImageSearchTest, TheAnswerIsScannedForPictureAddresses) {
  // An address runs from behind "src=" through ".jpg", so an opening quote stays part of it. The
  // extension comes back in lower case while the rest keeps its letters.
  EXPECT_EQ(candidateAddresses("<img src=http://h/a.jpg> <IMG SRC=\"http://h/B.JPG\">"),
            (std::vector<std::string>{"http://h/a.jpg", "\"http://h/B.jpg"}));
  // The second "src=" has no ".jpg" behind it and gives nothing.
  EXPECT_EQ(candidateAddresses("src=http://h/a.jpg src=http://h/b.png end"),
            (std::vector<std::string>{"http://h/a.jpg"}));
  EXPECT_TRUE(candidateAddresses("no pictures here").empty());
  std::string many;
  // Makes p0 to p10004; the cap of 10000 keeps the first ones, so the last kept is p9999.
  for (int i = 0; i < 10005; ++i) many += "src=p" + std::to_string(i) + ".jpg ";
  const auto capped = candidateAddresses(many);
  ASSERT_EQ(capped.size(), 10000u);
  EXPECT_EQ(capped.back(), "p9999.jpg");
}

TEST_F(StockImageSearchTest, ThePicturesFileNameAndId) {
  // The name starts behind the last slash or backslash, and "?", ":" and "*" turn into "_". The id
  // is the number between "F_" and the next "_", or empty without one.
  struct Case {
    const char* address;
    const char* file;
    const char* id;
  } cases[] = {
      {"http://h/pics/400_F_12345_abc.jpg", "400_F_12345_abc.jpg", "12345"},
      {"http://h/a\\b\\F_7_x.jpg", "F_7_x.jpg", "7"},
      {"http://h/q?x=1:2*3.jpg", "q_x=1_2_3.jpg", ""},
      {"plain.jpg", "plain.jpg", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.address);
    EXPECT_EQ(pictureFileName(each.address), each.file);
    EXPECT_EQ(pictureId(each.address), each.id);
  }
  EXPECT_TRUE(IsPastTense("jumped"));
  EXPECT_TRUE(IsPastTense("LIVED"));
  // Ending in "ed" is not enough, or the colour would be lost as a keyword.
  EXPECT_FALSE(IsPastTense("red"));
  EXPECT_FALSE(IsPastTense("jump"));
}

TEST_F(StockImageSearchTest, ASearchPostsTheKeywordsAndSavesThePickedPicture) {
  const std::string picture = "\xff\xd8 picture bytes";
  // Declared before it is made because the handler needs the server's own address, which is known
  // by the time a request arrives.
  std::unique_ptr<LoopbackServer> server;
  server = std::make_unique<LoopbackServer>([&](const std::string& request) {
    if (request.rfind("GET /pics/", 0) == 0) return httpReply(picture);
    return httpReply("<html><img src=" + server->url("/pics/400_F_99_sky.jpg") + "></html>");
  });
  setServices("ImageSearchHost=" + server->host() + "\r\n");
  g.TrivialWords1 = "the\r\n";

  const QString path = GoFotoliaSearch(QStringLiteral("The sky."));
  ASSERT_FALSE(path.isEmpty());
  EXPECT_EQ(QFileInfo(path).fileName(), "400_F_99_sky.jpg");
  EXPECT_EQ(read("Data/Fotolia/400_F_99_sky.jpg"), picture);
  EXPECT_EQ(state().FotoliaID, "99");
  EXPECT_EQ(state().lblStatus, "Ready");
  ASSERT_EQ(server->requests().size(), 2u);
  EXPECT_EQ(server->requests()[0].substr(0, server->requests()[0].find("\r\n")),
            "POST /fotolia/p1.php?keywords=sky+ HTTP/1.0");
  EXPECT_TRUE(messages().empty());
}

TEST_F(StockImageSearchTest, BadEndpointsFindNothingQuicklyAndSilently) {
  struct Case {
    const char* name;
    ServerReply reply;
  };
  ServerReply closed;
  closed.closeAtOnce = true;
  ServerReply garbage;
  // The explicit length keeps the leading zero byte from ending the string; nine counts the
  // literal's terminator too.
  garbage.bytes = std::string("\x00\x01src=\x02\xff", 9);
  ServerReply oversized;
  // The address lies beyond the size cap and the connection stays open, so the search has to stop
  // by itself at the cap.
  oversized.bytes = std::string(kMaxAnswerBytes + 100000, 'x') + "src=http://h/late.jpg";
  oversized.close = false;
  const Case cases[] = {{"closed", closed}, {"garbage", garbage}, {"oversized", oversized}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    LoopbackServer server([&](const std::string&) { return each.reply; });
    setServices("ImageSearchHost=" + server.host() + "\r\n");
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(GoFotoliaSearch(QStringLiteral("a green field")).isEmpty());
    EXPECT_LT(clock.elapsed(), 9000);
    EXPECT_LE(state().DataArrival.size(), kMaxAnswerBytes);
  }
  // No server at all: no wait.
  setServices("ImageSearchHost=" + closedLoopbackHost() + "\r\n");
  EXPECT_TRUE(GoFotoliaSearch(QStringLiteral("a green field")).isEmpty());
  EXPECT_EQ(state().Sock, -1);
  EXPECT_TRUE(messages().empty());
}

TEST_F(StockImageSearchTest, ASlowEndpointIsScannedAfterTenSeconds) {
  // The answer is complete but the connection stays open, so the wait has to run out before the
  // scan.
  ServerReply open = httpReply("src=http://127.0.0.1:1/none/4_F_5_x.jpg");
  open.close = false;
  LoopbackServer server([&](const std::string&) { return open; });
  setServices("ImageSearchHost=" + server.host() + "\r\n");
  QElapsedTimer clock;
  clock.start();
  // The picture itself cannot be fetched: found, but no file to show.
  EXPECT_TRUE(GoFotoliaSearch(QStringLiteral("waiting room")).isEmpty());
  EXPECT_GE(clock.elapsed(), 9500);
  // Id and file name are set although the fetch failed and the returned path is empty.
  EXPECT_EQ(state().FotoliaID, "5");
  EXPECT_EQ(state().FotoliaFile, "4_F_5_x.jpg");
}

TEST_F(StockImageSearchTest, NamesFromTheServerNeverLeaveThePictureFolder) {
  std::unique_ptr<LoopbackServer> server;
  server = std::make_unique<LoopbackServer>([&](const std::string& request) {
    if (request.rfind("GET ", 0) == 0) return httpReply("evil");
    return httpReply("src=" + server->url("/pics/..jpg"));
  });
  setServices("ImageSearchHost=" + server->host() + "\r\n");
  EXPECT_TRUE(GoFotoliaSearch(QStringLiteral("escape")).isEmpty());
  EXPECT_EQ(server->requests().size(), 1u);  // the picture is not even fetched
  EXPECT_TRUE(filesIn("Data").contains("Services.dat"));
  EXPECT_EQ(filesIn("Data").size(), 1);
}

TEST_F(StockImageSearchTest, WithoutAHostTheSearchSaysSoOnceAndDoesNothing) {
  EXPECT_TRUE(GoFotoliaSearch(QStringLiteral("hello there")).isEmpty());
  EXPECT_TRUE(GoFotoliaSearch(QStringLiteral("hello again")).isEmpty());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("ImageSearchHost="), std::string::npos);
  // No address was even built.
  EXPECT_TRUE(state().txtURL.empty());
}
