// libFuzzer target for the news reader's texts: the input as a feed (scanned into its items
// and their list lines) and as an article page (its plain text, the story cut from it and the
// story picture's address), as the reader handles what a server sends.
#include <QGuiApplication>

#include "app_fuzz_support.h"
#include "online/NewsFeeds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The page's text is laid out with fonts, as in the program, which has its application
  // (kept to the end, as the program keeps its own).
  static int argc = 1;
  static char name[] = "news_fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzzing::run([&] {
    const std::string text = news::WebText(bytes);
    for (const news::NewsItem& item : news::ScanFeed(text)) news::ListLine(item);
    const std::string plain = news::CleanHTML(text);
    news::CutStory(plain);
    const news::PictureSearch picture = news::FindStoryPicture(bytes);
    if (!picture.address.empty()) news::PictureExtension(picture.address);
  });
  return 0;
}
