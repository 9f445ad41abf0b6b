// Shared set-up of the drives editor's tests: the chat-turn fixture's fresh globals, scripted
// dialogs and recording engine, plus a data root of its own with "Data\Profile.dat" at hand,
// and no window of the drives editor left loaded from another test.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <array>

#include "editors/Drives.h"
#include "editors/windows/Awareness.h"
#include "editors/windows/SaveProfile.h"
#include "platform/Random.h"
#include "platform/windows/Forms.h"
#include "turn_fixture.h"

class DrivesFixture : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    unloadEditors();
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Data");
  }
  void TearDown() override {
    g.RandomModeOn = false;  // no unload message for the next test's script
    unloadEditors();
    TurnFixture::TearDown();
  }
  static void unloadEditors() {
    for (Form* form : forms::loaded())
      if (form->formName() == "Awareness" || form->formName() == "SaveProfile")
        forms::unload(*form);
  }

  QString profilePath() const { return root.path() + "/Data/Profile.dat"; }
  std::string profileFile() const {
    QFile file(profilePath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
  }
  void writeProfiles(const std::string& text) {
    QFile file(profilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  Awareness& editor() { return forms::get<Awareness>(); }
  void select(const char* name) {
    const auto found = editor().List1.findItems(QString::fromLatin1(name), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << name;
    editor().List1.setCurrentItem(found.front());
  }
  bool messageShown(const std::string& part) const {
    for (const auto& shown : dialogs_->shown())
      if (shown.text.find(part) != std::string::npos) return true;
    return false;
  }
  // The drive levels as the globals hold them, in the order of editors/Drives.
  static std::array<int, 13> levels() {
    std::array<int, 13> values{};
    for (int drive = 0; drive < 13; ++drive) values[drive] = drives::LevelValue(drive);
    return values;
  }

  // Shows the window as a user sees it: every control inside it; the picture saved for a look
  // when MORVEK_GRAB_DIR names a folder.
  static void ExpectShownWhole(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!child->isVisibleTo(&window)) continue;
      EXPECT_TRUE(window.rect().contains(child->geometry()))
          << child->metaObject()->className() << " " << child->x() << "," << child->y();
    }
    const QPixmap picture = window.grab();
    EXPECT_EQ(picture.size(), window.size());
    const QByteArray folder = qgetenv("MORVEK_GRAB_DIR");
    if (!folder.isEmpty())
      picture.save(QString::fromLocal8Bit(folder) + "/" + window.objectName() + ".png");
  }

  QTemporaryDir root;
};
