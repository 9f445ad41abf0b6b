// The system helpers: browser launch limited to web addresses and files of the data root,
// Byte2Bool, DirExists and the special folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "platform/ScriptedDialogs.h"

namespace {

// Checks the desktop helpers against a temporary data root, with a recording opener in place of a
// real browser. SetUp builds the root with one document and hooks the opener; each fixture test
// then calls OpenBrowser and looks at the addresses in opened, the messages kept by the scripted
// dialogs, or both. The small helpers and the special folders need neither hook nor root and are
// tested without the fixture.
class OpenBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialogs = &ScriptedDialogs::install();
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Docs");
    QFile doc(root.path() + "/Docs/Docs.html");
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();
    // The opener captures this, so TearDown has to replace it before the fixture is destroyed. It
    // records the address before it answers with associated, so a refused start is recorded too.
    systemhelpers::setUrlOpener([this](const QUrl& url) {
      opened.push_back(url.toString().toStdString());
      return associated;
    });
  }
  void TearDown() override { systemhelpers::setUrlOpener({}); }

  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;
  std::vector<std::string> opened;
  bool associated = true;
};

}  // namespace

TEST_F(OpenBrowserTest, OpensWebAddressesAndFilesOfTheDataRoot) {
  OpenBrowser("https://example.org/news?id=1");
  OpenBrowser("http://example.org/");
  OpenBrowser(g.DataRoot + "Docs\\Docs.html");
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], "https://example.org/news?id=1");
  // The root is compared in its canonical form, since a temporary directory may be reached through
  // a symbolic link. The backslash of the target has to come out as a slash.
  EXPECT_EQ(opened[2], "file://" + QFileInfo(root.path()).canonicalFilePath().toStdString() +
                           "/Docs/Docs.html");
  EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(OpenBrowserTest, RefusesEverythingElse) {
  for (const char* target : {"file:///etc/passwd", "/etc/passwd", "javascript:alert(1)",
                             "mailto:a@b.c", "xdg-open; rm -rf ~", "ftp://example.org/x"}) {
    dialogs->clear();
    OpenBrowser(target);
    // ASSERT ends the test on a wrong count, because the next lines read element 0.
    ASSERT_EQ(dialogs->shown().size(), 1u) << target;
    EXPECT_EQ(dialogs->shown()[0].caption, "Browser Unavailable");
    EXPECT_EQ(dialogs->shown()[0].text.rfind("Problem running your web browser.", 0), 0u);
  }
  // Two steps up from Docs lead to the parent of the root: the path begins with DataRoot yet names
  // a place outside it.
  OpenBrowser(g.DataRoot + "Docs\\..\\..\\outside.html");
  EXPECT_TRUE(opened.empty());
}

TEST_F(OpenBrowserTest, NoAssociationNamesThePath) {
  associated = false;
  OpenBrowser("https://example.org/");
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].text,
            "ZediDaza could not find a file association for https://example.org/ on your system. "
            "You should check that your browser is correctly installed and associated with this "
            "type of file.");
  EXPECT_EQ(dialogs->shown()[0].style, vbExclamation);
  // associated is still false, yet a missing file gives the Error 2 text and not the one about
  // associations. The dialogs were not cleared, so this message is at index 1.
  OpenBrowser(g.DataRoot + "Docs\\Missing.html");
  EXPECT_EQ(dialogs->shown()[1].text,
            "Problem running your web browser. You should check that your browser is correctly "
            "installed. (Error 2)");
}

TEST(SystemHelpers, SmallHelpers) {
  EXPECT_TRUE(Byte2Bool(1));
  EXPECT_FALSE(Byte2Bool(0));
  // Only 1 counts as true, unlike the C++ conversion, where 2 and 255 would be true as well.
  EXPECT_FALSE(Byte2Bool(2));
  EXPECT_FALSE(Byte2Bool(255));
  EXPECT_GE(NumberOfProcessors(), 1);
  QTemporaryDir dir;
  EXPECT_TRUE(DirExists(dir.path().toStdString()));
  EXPECT_TRUE(DirExists(dir.path().toStdString() + "/"));
  EXPECT_FALSE(DirExists(dir.path().toStdString() + "/none"));
  // The empty path counts as an existing directory.
  EXPECT_TRUE(DirExists(""));
}

TEST(SystemHelpers, SpecialFoldersNeverEmpty) {
  const std::string documents = fGetSpecialFolder(5);
  EXPECT_EQ(documents,
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
  EXPECT_NE(documents.back(), '/');
  // A number without a folder of its own falls back to the home directory.
  EXPECT_EQ(fGetSpecialFolder(12345), QDir::homePath().toStdString());
}
