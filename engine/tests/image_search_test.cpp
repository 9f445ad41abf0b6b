// The image-search worker's inner steps: the addresses it takes from a results page, and its
// downloads' bounds (scheme, size, time) against a server on 127.0.0.1.
#include "image_search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "loopback_http_server.h"
#include "state.h"

namespace {

namespace fs = std::filesystem;
using xaro::g;

// One listed picture as the results page shows it.
std::string Listing(const std::string& id, const std::string& picture) {
  return "<a href=\"getMediaData.php?id=" + id + "\"><img src=\"" + picture + "\" alt=\"\"></a>\n";
}

TEST(ImageAddresses, TakesTheAddressBetweenTheImageQuoteAndTheJpgEnd) {
  // The ending is matched with its case: the ".JPG" inside the second address does not cut it
  // short, the ".jpg" after it does.
  const std::string page = "<html>\n" + Listing("1", "http://pics/a.jpg") +
                           Listing("2", "https://pics/b.JPG.jpg") + "</html>\n";
  EXPECT_EQ(xaro::CollectImageAddresses(page),
            (std::vector<std::string>{"http://pics/a.jpg", "https://pics/b.JPG.jpg"}));
}

// Of the 150 entries, numbers 0 to 99 are kept in page order and the rest ignored.
TEST(ImageAddresses, KeepsTheFirstHundred) {
  std::string page;
  for (int i = 0; i < 150; ++i)
    page += Listing(std::to_string(i), "http://p/" + std::to_string(i) + ".jpg");
  const auto addresses = xaro::CollectImageAddresses(page);
  ASSERT_EQ(addresses.size(), 100u);
  EXPECT_EQ(addresses.front(), "http://p/0.jpg");
  EXPECT_EQ(addresses.back(), "http://p/99.jpg");
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct PageCase {
  const char* name;
  std::string page;
  std::vector<std::string> addresses;
};

class ImageAddressPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(ImageAddressPages, Collects) {
  EXPECT_EQ(xaro::CollectImageAddresses(GetParam().page), GetParam().addresses);
}

// An address is looked for only after a "getMediaData.php?id=" text, which is why "no_entries"
// yields nothing despite its picture. The shared-picture page also shows that a single quote
// around the address is accepted.
INSTANTIATE_TEST_SUITE_P(
    Pages, ImageAddressPages,
    ::testing::Values(
        PageCase{"empty", "", {}}, PageCase{"no_entries", "<img src=\"http://p/a.jpg\">", {}},
        PageCase{
            "entries_without_pictures", "getMediaData.php?id=1 <img src=\"http://p/a.png\">", {}},
        // A ".jpg" before the image attribute ends the collection.
        PageCase{"jpg_before_image", "getMediaData.php?id=1.jpg <img src=\"http://p/a.jpg\">", {}},
        // An entry without its own picture takes the next one on the page.
        PageCase{"shared_picture",
                 "getMediaData.php?id=1 getMediaData.php?id=2 <img src='http://p/a.jpg'>",
                 {"http://p/a.jpg", "http://p/a.jpg"}}),
    [](const auto& info) { return std::string(info.param.name); });

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Works on the engine's code directly and not through exports, so the tests set the global state
// themselves and reset it on both sides. The server and the folder are new for each test.
class ImageDownloads : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps the tests' files apart.
    folder_ = fs::temp_directory_path() /
              ("image-search-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_ / "Data");
    xaro::ResetEngineState();
  }
  void TearDown() override {
    xaro::ResetEngineState();
    fs::remove_all(folder_);
  }

  fs::path Target() const { return folder_ / "Data" / "picture.jpg"; }

  // Runs a worker to its end with the given picture limits; false when it did not end in time.
  bool RunWorker(const xaro::DownloadLimits& pictureLimits) {
    // These two fields are what the worker needs to know: where its files go and which page to
    // read. They are set before the start because the search runs on while this function waits.
    g.appPath = folder_.string();
    g.imageSearchUrl = server_.Url("/search");
    xaro::StartImageSearch(xaro::kPageDownloadLimits, pictureLimits);
    // Waits up to 1000 times 10 ms, about ten seconds; a picture time limit under test must lie
    // well below that.
    for (int i = 0; i < 1000 && !g.imageSearchDone; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return g.imageSearchDone == 1;
  }

  LoopbackHttpServer server_;
  fs::path folder_;
};

TEST_F(ImageDownloads, WritesTheWholeBodyOnSuccessOnly) {
  server_.Serve("/a.jpg", "PICTURE");
  EXPECT_TRUE(
      xaro::DownloadToFile(server_.Url("/a.jpg"), Target().string(), xaro::kPictureDownloadLimits));
  EXPECT_EQ(ReadFile(Target()), "PICTURE");
  // A failing status leaves the file as it was.
  EXPECT_FALSE(xaro::DownloadToFile(server_.Url("/missing.jpg"), Target().string(),
                                    xaro::kPictureDownloadLimits));
  EXPECT_EQ(ReadFile(Target()), "PICTURE");
}

TEST_F(ImageDownloads, FollowsOnlyHttpAndHttps) {
  const fs::path secret = folder_ / "secret.jpg";
  std::ofstream(secret) << "SECRET";
  // The first address is plain http and passes; the refusal has to come when the redirect leads to
  // the file.
  server_.Serve("/redirect.jpg", "", 302, "Location: file://" + secret.string() + "\r\n");
  // The refused list covers a local file, another protocol, a path and a host without a scheme,
  // and the redirect. The target is checked after each one, so a file left by one address cannot
  // be blamed on the next.
  const std::vector<std::string> refused = {"file://" + secret.string(), "ftp://127.0.0.1/a.jpg",
                                            secret.string(), "127.0.0.1/a.jpg",
                                            server_.Url("/redirect.jpg")};
  for (const std::string& url : refused) {
    EXPECT_FALSE(xaro::DownloadToFile(url, Target().string(), xaro::kPictureDownloadLimits)) << url;
    EXPECT_FALSE(fs::exists(Target())) << url;
  }
}

TEST_F(ImageDownloads, DropsABodyPastTheSizeLimit) {
  server_.Serve("/big.jpg", std::string(5000, 'x'));
  server_.Serve("/fits.jpg", std::string(1000, 'y'));
  // The first value is the largest body in bytes, the second the time limit. A body of exactly
  // 1000 bytes still fits.
  const xaro::DownloadLimits limits{1000, 10'000};
  EXPECT_FALSE(xaro::DownloadToFile(server_.Url("/big.jpg"), Target().string(), limits));
  // Comes before the download that fits, while a target file could only be a leftover of the
  // oversized body.
  EXPECT_FALSE(fs::exists(Target()));
  EXPECT_TRUE(xaro::DownloadToFile(server_.Url("/fits.jpg"), Target().string(), limits));
  EXPECT_EQ(ReadFile(Target()).size(), 1000u);
}

TEST_F(ImageDownloads, WorkerEndsAtTheTimeLimitOfAStalledServer) {
  server_.Serve("/search", Listing("1", server_.Url("/slow.jpg")));
  server_.Serve("/slow.jpg", "LATE");
  server_.Hold("/slow.jpg");
  // The page itself arrives normally; only the held picture runs into the limit of 300, which ends
  // the worker long before RunWorker gives up.
  ASSERT_TRUE(RunWorker({1 << 20, 300}));
  EXPECT_EQ(server_.Requests("/slow.jpg"), 1);
  // The pick is recorded even though its download fails, so a set id does not prove that a picture
  // was written.
  EXPECT_EQ(g.imageSearchId, server_.Url("/slow.jpg"));
  EXPECT_FALSE(fs::exists(folder_ / "Data" / "fotoliatemp.jpg"));
  // Released only after the checks, so the late body cannot arrive while they run.
  server_.Release();
}

TEST_F(ImageDownloads, WithoutAFolderTheWorkerWritesNothing) {
  server_.Serve("/search", Listing("1", server_.Url("/a.jpg")));
  g.imageSearchUrl = server_.Url("/search");
  // RunWorker would set the folder, so this test starts the worker itself. An empty folder ends
  // the run before the page is requested, yet the done flag must still be set or a waiting caller
  // would never stop.
  g.appPath.clear();
  xaro::StartImageSearch();
  for (int i = 0; i < 1000 && !g.imageSearchDone; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(g.imageSearchDone, 1);
  EXPECT_EQ(server_.Requests("/search"), 0);
}

}  // namespace
