// The real file dialog with every filter the program uses: it lists the files each filter
// names, the ones of every pattern, in a folder that holds files of each kind.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/tests/file_dialog_listing.h"

namespace {

struct FilterCase {
  const char* filter;
  QStringList listed;
};
void PrintTo(const FilterCase& filterCase, std::ostream* out) { *out << filterCase.filter; }

class FileDialogFilters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileDialogFilters, ListTheFilesOfEveryPattern) {
  QTemporaryDir folder;
  for (const char* name :
       {"sky.bmp", "grass.jpg", "blade.dds", "notes.txt", "words.csv", "photo.png"}) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  FileDialogRequest request;
  request.filter = GetParam().filter;
  request.initialFolder = folder.path().toStdString();
  const QStringList listed =
      filedialoglisting::listedBy([&] { EXPECT_FALSE(WidgetDialogs().fileDialog(request)); });
  EXPECT_EQ(listed.join(", ").toStdString(), GetParam().listed.join(", ").toStdString())
      << GetParam().filter << " as " << qtFileFilter(GetParam().filter).toStdString();
}

// The program's filters as its windows write them: the dream background, the Avatar Room's
// background, the land builder's height map, sky and grass placement (one filter), its colour
// map, grass start and blades, the related words' spreadsheet, the text reader and the chat log.
INSTANTIATE_TEST_SUITE_P(
    TheProgramsFilters, FileDialogFilters,
    ::testing::Values(
        FilterCase{"Images Files (*.bmp;*.jpg)|*.bmp;*.jpg", {"grass.jpg", "sky.bmp"}},
        FilterCase{"Images Files (*.jpg)|*.jpg", {"grass.jpg"}},
        FilterCase{"Images Files (*.bmp;*.jpg;*.dds)|*.bmp;*.jpg;*.dds",
                   {"blade.dds", "grass.jpg", "sky.bmp"}},
        FilterCase{"Images Files (*.dds)|*.dds", {"blade.dds"}},
        FilterCase{"CSV Files (*.csv)|*.csv", {"words.csv"}},
        FilterCase{"Text Files (*.txt)|*.txt", {"notes.txt"}},
        // A caption without patterns, and an entry for every file after the first.
        FilterCase{"Pictures|*.png;*.bmp|All files (*.*)|*.*", {"photo.png", "sky.bmp"}}));

TEST(FileDialogFilter, KeepsEachCaptionWithItsPatterns) {
  EXPECT_EQ(qtFileFilter("Images Files (*.bmp;*.jpg)|*.bmp;*.jpg"),
            QStringLiteral("Images Files (*.bmp *.jpg)"));
  EXPECT_EQ(qtFileFilter("Pictures|*.png;*.bmp|All files (*.*)|*.*"),
            QStringLiteral("Pictures (*.png *.bmp);;All files (*)"));
}

}  // namespace
