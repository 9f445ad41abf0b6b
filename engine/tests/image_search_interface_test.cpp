// The image search through the exported interface against a results page and pictures served
// from 127.0.0.1: the worker's thread, its done flag, its pick and its two files.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>

#include "loaded_engine.h"
#include "loopback_http_server.h"
#include "temporary_folder.h"
#include "xarocore.h"

namespace {

namespace fs = std::filesystem;

// One row of the results page. The worker looks for the "getMediaData.php?id=" text and then for
// the picture's address; the id itself is not what it reports.
std::string Listing(const std::string& id, const std::string& picture) {
  return "<td><a href=\"getMediaData.php?id=" + id + "\"><img src=\"" + picture +
         "\" width=\"110\"></a></td>\n";
}

std::string ReadFile(const fs::path& path) {
  // A file that does not exist reads as an empty string, so comparing with the expected text also
  // catches a missing file.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each test gets its own loaded engine, server and folder, and calls the engine only through
// exports looked up by name.
class ImageSearchInterface : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_ / "Data");
    SetAppPath(folder_.c_str());
    SetFotoliaURL(server_.Url("/search?q=cat").c_str());
  }

  // Starts a search and waits, with a bound, until the engine reports it done.
  void Search() {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_NE(GetFotoliaImage(), 0);
    // Polls up to 2000 times at 5 ms, so a worker that hangs fails the test after about ten
    // seconds.
    for (int i = 0; i < 2000 && !FotoliaIsDone(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(FotoliaIsDone(), 1);
  }

  std::string PickedId() {
    // The preset text shows whether the getter wrote anything at all.
    char buffer[300] = "unchanged";
    GetFotoliaID(buffer, sizeof buffer);
    return buffer;
  }

  // Members are initialised in the order they are declared: engine_ must come before the exports,
  // which are looked up in it, and temporary_ before folder_, which refers to its path.
  LoadedEngine engine_;
// decltype takes the function type from the header without needing the symbol at link time; the
// leading :: picks the header's function over the member of the same name.
#define EXPORT(name) decltype(&::name) name = engine_.get<decltype(&::name)>(#name)
  EXPORT(SetAppPath);
  EXPORT(SetFotoliaURL);
  EXPORT(GetFotoliaImage);
  EXPORT(FotoliaIsDone);
  EXPORT(GetFotoliaID);
#undef EXPORT
  LoopbackHttpServer server_;
  TemporaryFolder temporary_;
  const fs::path& folder_ = temporary_.path();
};

TEST_F(ImageSearchInterface, PicksEachListedPictureAboutEquallyOften) {
  // Before any pick the caller's buffer stays as it was.
  EXPECT_EQ(PickedId(), "unchanged");
  std::string page = "<html><table>\n";
  for (const char* name : {"red", "green", "blue"}) {
    page += Listing(name, server_.Url("/pics/" + std::string(name) + ".jpg"));
    server_.Serve("/pics/" + std::string(name) + ".jpg", std::string("JPEG of ") + name);
  }
  server_.Serve("/search?q=cat", page + "</table></html>\n");

  std::map<std::string, int> picks;
  // With three pictures, 90 runs give a variance of 90 * 1/3 * 2/3 = 20, a deviation of about 4.5.
  const int runs = 90;
  for (int run = 0; run < runs; ++run) {
    Search();
    const std::string id = PickedId();
    ++picks[id];
    // Takes the part between the last slash and ".jpg": the 5 stands for the slash and the four
    // characters of the ending, so "/red.jpg" gives 8 - 0 - 5 = 3 characters, "red".
    const std::string name = id.substr(id.rfind('/') + 1, id.size() - id.rfind('/') - 5);
    ASSERT_EQ(ReadFile(folder_ / "Data" / "fotoliatemp.jpg"), "JPEG of " + name);
  }
  ASSERT_EQ(picks.size(), 3u);
  for (const auto& [id, count] : picks) {
    EXPECT_GE(count, 10) << id;  // 30 expected; 10 or 50 lie over four deviations away
    EXPECT_LE(count, 50) << id;
  }
  EXPECT_EQ(ReadFile(folder_ / "Data" / "fotoliatemp.htm").substr(0, 14), "<html><table>\n");
  // The files belong under the folder given to SetAppPath, not under the current one.
  EXPECT_FALSE(fs::exists(fs::current_path() / "Data" / "fotoliatemp.jpg"));
}

TEST_F(ImageSearchInterface, DoneIsClearedBeforeTheWorkerStarts) {
  server_.Serve("/search?q=cat", Listing("1", server_.Url("/a.jpg")));
  server_.Serve("/a.jpg", "A");
  Search();
  // Holding the page keeps the second worker from finishing, so a 0 read below cannot be missed by
  // a quick run.
  server_.Hold("/search?q=cat");
  ASSERT_NE(GetFotoliaImage(), 0);
  EXPECT_EQ(FotoliaIsDone(), 0);  // not the previous run's result
  server_.Release();
  for (int i = 0; i < 2000 && !FotoliaIsDone(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(FotoliaIsDone(), 1);
  EXPECT_EQ(server_.Requests("/a.jpg"), 2);
}

TEST_F(ImageSearchInterface, APageWithoutPicturesPicksNothing) {
  server_.Serve("/search?q=cat", Listing("1", server_.Url("/first.jpg")));
  server_.Serve("/first.jpg", "FIRST");
  Search();
  const std::string first = PickedId();

  // A page that cannot be downloaded does not fall back on the page file of the last run.
  SetFotoliaURL(server_.Url("/gone").c_str());
  Search();
  // Still one request: reading the old page file again would have fetched this picture a second
  // time.
  EXPECT_EQ(server_.Requests("/first.jpg"), 1);
  EXPECT_EQ(PickedId(), first);

  SetFotoliaURL(server_.Url("/search?q=cat").c_str());
  // The entry is there but its picture is no ".jpg", so no address is collected and both the last
  // pick and its file stay.
  server_.Serve("/search?q=cat", "getMediaData.php?id=7 <img src=\"/x.png\">\n");
  Search();
  EXPECT_EQ(PickedId(), first);
  EXPECT_EQ(ReadFile(folder_ / "Data" / "fotoliatemp.jpg"), "FIRST");
}

TEST_F(ImageSearchInterface, NeverFetchesAddressesOtherThanHttp) {
  const fs::path secret = folder_ / "secret.jpg";
  std::ofstream(secret) << "SECRET";
  server_.Serve("/search?q=cat", Listing("1", "file://" + secret.string()));
  Search();
  // The address is picked like others, as it ends in ".jpg"; it is the download that refuses it,
  // so the id is set but no picture appears.
  EXPECT_EQ(PickedId(), "file://" + secret.string());
  EXPECT_FALSE(fs::exists(folder_ / "Data" / "fotoliatemp.jpg"));
}

}  // namespace
