// The word-relations library: the switch and multiplier reaching the engine (the recording
// engine stand-in), the update check and the download against servers on 127.0.0.1.
#include <gtest/gtest.h>

#include <functional>

#include "core/EngineLibrary.h"
#include "loopback_server.h"
#include "online/WordRelationsLibrary.h"
#include "online_fixture.h"

namespace {

class RecordingLibraryWindow : public LibraryWindow {
 public:
  // Takes a reference to the pointer because window and library need each other: the window is
  // built first, and the pointer is filled in later by SetUp.
  explicit RecordingLibraryWindow(WordRelationsLibrary*& library) : library_(library) {}
  void setStatus(const std::string& text) override {
    statuses.push_back(text);
    if (onStatus) onStatus();
  }
  void setSwitch(bool checked) override {
    // Setting the present state again runs no handler. This also ends the recursion when the
    // library switches itself off from inside switchChanged.
    if (checked == switchOn) return;
    switchOn = checked;
    library_->switchChanged(checked);  // as the check box runs its handler
  }
  void enableSwitch(bool enabled) override { switchEnabled.push_back(enabled); }

  std::vector<std::string> statuses;
  std::vector<bool> switchEnabled;
  bool switchOn = false;
  std::function<void()> onStatus;  // runs at every status, as events may during a download

 private:
  WordRelationsLibrary*& library_;
};

// The update and download hosts: the published version and size, and the library.
struct Publisher {
  std::string version = "5";
  std::string size;
  std::string library;
  ServerReply libraryReply;
  bool libraryReplySet = false;
  // Declared last, so the members its handler reads exist before the server starts and outlive it.
  // The handler holds this object's address, so a Publisher must stay where it was built. The
  // blank after each path makes the match exact; other paths get a 404.
  LoopbackServer server{[this](const std::string& request) {
    if (request.find("GET /ecvnew.txt ") != std::string::npos) return httpReply(version);
    if (request.find("GET /ecsize.txt ") != std::string::npos) return httpReply(size);
    if (request.find("GET /EC1/tdat1.dt4 ") != std::string::npos)
      return libraryReplySet ? libraryReply : httpReply(library);
    return httpReply("", 404);
  }};
  int libraryRequests() const {
    int count = 0;
    for (const auto& request : server.requests())
      count += request.find("/EC1/tdat1.dt4") != std::string::npos;
    return count;
  }
};

}  // namespace

class WordRelationsLibraryTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    // The path must be set before resetLog, which looks up an export of that library.
    engine::setLibraryPath(QStringLiteral(TURN_FIXTURE_ENGINE_PATH));
    resetLog();
    libraryPointer = &library;
  }
  void TearDown() override { engine::setLibraryPath({}); }

  void resetLog() {
    reinterpret_cast<void (*)(const char*)>(engine::exportAddress("FixtureReset"))("");
  }
  // The first call, without a buffer, asks for the length. The second copies the text into a
  // buffer with one more byte for the terminator, and the last resize cuts that byte off.
  std::string log() {
    auto copy = reinterpret_cast<int32_t (*)(char*, int32_t)>(engine::exportAddress("FixtureLog"));
    std::string text(static_cast<size_t>(copy(nullptr, 0)) + 1, '\0');
    text.resize(static_cast<size_t>(copy(text.data(), static_cast<int32_t>(text.size()))));
    return text;
  }
  void publish(Publisher& publisher) {
    setServices("LibraryUpdateHost=" + publisher.server.host() +
                "\r\nLibraryDownloadHost=" + publisher.server.host() + "\r\n");
  }
  // The data folder holds nothing but these files.
  void expectDataFiles(QStringList names) {
    names << "Services.dat";
    names.sort();
    EXPECT_EQ(filesIn("Data"), names);
  }

  // Members are built in this order: the window binds to the pointer, then the library takes the
  // window.
  WordRelationsLibrary* libraryPointer = nullptr;
  RecordingLibraryWindow window{libraryPointer};
  WordRelationsLibrary library{window};
};

TEST_F(WordRelationsLibraryTest, TheSwitchHandsTheLibraryToTheEngineEveryTime) {
  write("Data/tdat1.dt4", "sky|blue\r\n");
  library.switchChanged(true);
  library.switchChanged(false);
  library.switchChanged(true);
  // Switching on passes the text again each time, without its final line break, and then
  // RelType:1. Switching off sends just RelType:0.
  EXPECT_EQ(log(), "WW3:sky|blue;RelType:1;RelType:0;WW3:sky|blue;RelType:1;");
  EXPECT_TRUE(g.DizevirEdodOn);
  EXPECT_EQ(g.WordRelationsText, "sky|blue");
  library.multiplierClicked(0);
  EXPECT_EQ(g.ECValue, 0);
  EXPECT_NE(log().find("WW3Mult:0;"), std::string::npos);
}

TEST_F(WordRelationsLibraryTest, SwitchingOnWithoutTheLibraryExplainsAndSwitchesBackOff) {
  // The box is already ticked when its handler runs. Without this line the switch back to off
  // would be no change and would not reach the library.
  window.switchOn = true;
  library.switchChanged(true);
  EXPECT_FALSE(window.switchOn);
  EXPECT_FALSE(g.DizevirEdodOn);
  // One entry comes from the nested switchChanged(false), the other from the outer call.
  EXPECT_EQ(log(), "RelType:0;RelType:0;");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("Dizevir Edod is missing.", 0), 0u);
}

TEST_F(WordRelationsLibraryTest, TheCheckOffersTheLibraryOnlyWhenItIsNewerOrMissing) {
  // A missing library is offered even at the same version, 5 against 5, and a missing version file
  // makes even version 1 an offer.
  struct Case {
    const char* name;
    const char* localVersion;  // nullptr: no "Data\ecv.txt"
    bool libraryPresent;
    const char* published;
    bool offered;
  } cases[] = {
      {"no local version", nullptr, true, "1", true},
      {"same version, library missing", "5", false, "5", true},
      {"up to date", "5", true, "5", false},
      {"local newer", "7.9", true, "7", false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Removes what the previous case left. The services file goes with it, so publish has to come
    // afterwards.
    QDir(root.path() + "/Data").removeRecursively();
    QDir(root.path()).mkpath("Data");
    Publisher publisher;
    publisher.version = each.published;
    publisher.size = "10";
    publish(publisher);
    if (each.localVersion) write("Data/ecv.txt", each.localVersion);
    if (each.libraryPresent) write("Data/tdat1.dt4", "old library");
    dialogs->clear();
    window.statuses.clear();
    // Cancel shows the offer without a download: the library is not requested and the files stay
    // as they were.
    dialogs->answerMessage(vbCancel);
    library.Check4Update();
    const bool asked = !messages().empty() && messages()[0].rfind("There is a new update.", 0) == 0;
    EXPECT_EQ(asked, each.offered);
    if (!each.offered) {
      EXPECT_EQ(window.statuses, std::vector<std::string>{"Chip is up to date."});
    }
    // An absent file reads as "<missing>", so this also shows that a declined offer writes no
    // version.
    EXPECT_EQ(read("Data/ecv.txt"), each.localVersion ? each.localVersion : "<missing>");
    EXPECT_EQ(publisher.libraryRequests(), 0);
    QStringList left;
    if (each.localVersion) left << "ecv.txt";
    if (each.libraryPresent) left << "tdat1.dt4";
    expectDataFiles(left);
  }
}

TEST_F(WordRelationsLibraryTest, AnAgreedDownloadReplacesTheLibraryAndItsVersionWhenWhole) {
  Publisher publisher;
  // That is 3145745 bytes, enough for several progress steps, with an odd size so that a last
  // partial block counts too.
  publisher.library = std::string(3 * 1024 * 1024 + 17, 'w');
  publisher.size = std::to_string(publisher.library.size());
  publisher.version = "6";
  publish(publisher);
  write("Data/ecv.txt", "5");
  write("Data/tdat1.dt4", "old library");
  dialogs->answerMessage(vbOK);
  // Each status presses the button again from inside the running update, which has to ignore it.
  window.onStatus = [this] { library.updatePressed(); };
  library.updatePressed();

  EXPECT_EQ(read("Data/tdat1.dt4"), publisher.library);
  EXPECT_EQ(read("Data/ecv.txt"), "6");
  expectDataFiles({"ecv.txt", "tdat1.dt4"});
  EXPECT_EQ(library.NewChipVersion, 6);
  ASSERT_GE(window.statuses.size(), 3u);
  EXPECT_EQ(window.statuses.front().rfind("Downloading ", 0), 0u);
  EXPECT_EQ(window.statuses.back(), "Update Complete");
  EXPECT_EQ(window.statuses[window.statuses.size() - 2], "Downloading 100%");
  // A second press during the download (the download services events) was ignored.
  EXPECT_EQ(publisher.libraryRequests(), 1);
  // The switch is disabled once and enabled once, so it can't be used while the library file is
  // being replaced.
  EXPECT_EQ(window.switchEnabled, (std::vector<bool>{false, true}));
  EXPECT_EQ(messages()[0],
            "There is a new update. Would you like to download now? The current "
            "chip is 60 Megabytes big.");
  EXPECT_EQ(dialogs->shown()[0].caption, "Update?");
}

TEST_F(WordRelationsLibraryTest, ABrokenOrWrongDownloadKeepsTheOldLibraryAndVersion) {
  struct Case {
    const char* name;
    ServerReply reply;
    const char* publishedSize;
  };
  ServerReply cut;
  // Header and published size both promise 100000 bytes but 5000 arrive.
  cut.bytes = "HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(5000, 'n');
  ServerReply closed;
  closed.closeAtOnce = true;
  // The 900 and 2000 byte replies are whole as HTTP; just the published size of 1000 shows that
  // they are wrong.
  const Case cases[] = {
      {"cut off", cut, "100000"},
      {"closed", closed, "100000"},
      {"shorter than published", httpReply(std::string(900, 'n')), "1000"},
      {"longer than published", httpReply(std::string(2000, 'n')), "1000"},
      {"error page", httpReply("not here", 404), "0"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Publisher publisher;
    publisher.version = "6";
    publisher.size = each.publishedSize;
    publisher.libraryReply = each.reply;
    publisher.libraryReplySet = true;
    publish(publisher);
    write("Data/ecv.txt", "5");
    write("Data/tdat1.dt4", "old library");
    dialogs->answerMessage(vbOK);
    library.Check4Update();
    EXPECT_EQ(read("Data/tdat1.dt4"), "old library");
    // The version has to stay with the old library. With 6 stored here, the next check would find
    // 6 against 6 and no longer offer the download.
    EXPECT_EQ(read("Data/ecv.txt"), "5");
    expectDataFiles({"ecv.txt", "tdat1.dt4"});
  }
}

TEST_F(WordRelationsLibraryTest, PublishedNumbersAreBoundedAndUnreachableHostsReported) {
  Publisher publisher;
  publisher.version = "70000";  // no 16-bit version
  publisher.size = "10";
  publish(publisher);
  library.updatePressed();
  ASSERT_FALSE(messages().empty());
  // 70000 is above 32767, the largest signed 16-bit number.
  EXPECT_NE(messages()[0].find("Overflow"), std::string::npos);
  expectDataFiles({});

  dialogs->clear();
  QTcpServer gone;
  // Port 0 lets the system pick a free port. Its number is read before the close, after which
  // connections to it are refused.
  gone.listen(QHostAddress::LocalHost, 0);
  setServices("LibraryUpdateHost=127.0.0.1:" + std::to_string(gone.serverPort()) + "\r\n");
  gone.close();
  library.updatePressed();
  // One message, not one for each file the check fetches and another for reading it.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("An error occurred calling InternetOpenUrl function"),
            std::string::npos);
  expectDataFiles({});

  // A host that answers without the numbers: one message that names it, and no temporary file.
  dialogs->clear();
  Publisher empty;
  empty.version.clear();
  publish(empty);
  library.updatePressed();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "The update host " + empty.server.host() +
                               " did not send the published version of the Dizevir Edod. No "
                               "update was checked.");
  expectDataFiles({});
}

TEST_F(WordRelationsLibraryTest, WithoutHostsTheUpdateSaysSoOnceAndDoesNothing) {
  library.updatePressed();
  // The second press adds no message.
  library.updatePressed();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("LibraryUpdateHost="), std::string::npos);
  expectDataFiles({});
}
