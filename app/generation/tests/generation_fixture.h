// A fresh generator for each test: globals and generator state reset, a data root of its own
// with a "Personalities" folder and the personality "Mira", scripted dialogs, and services
// with a seeded random source, a fixed table of part-of-speech flags and a recorded parser.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <map>

#include "core/Globals.h"
#include "core/personality/PersonalityFiles.h"
#include "generation/GeneratorServices.h"
#include "generation/GeneratorState.h"
#include "generation/KitView.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"

class GenerationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    generatorState() = GeneratorState{};
    setKitView(nullptr);
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Personalities");
    QDir(root.path()).mkpath("Data");
    g.CurrentPersonality = "Mira";
    g.NLGScanDepth = 25;
    dialogs = &ScriptedDialogs::install();
    random.setState(12345);
    services.random = [this] { return static_cast<double>(random.next()); };
    services.reseed = [] {};
    services.wordFlags = [this](const std::string& word) {
      const auto found = flags.find(word);
      return found == flags.end() ? std::string() : found->second;
    };
    services.serviceEvents = [this] {
      ++serviced;
      if (onService) onService();
    };
    services.linkDiagram = [this](const std::string& sentence) {
      parsed.push_back(sentence);
      return diagram ? diagram(sentence) : std::string();
    };
  }
  void TearDown() override { setKitView(nullptr); }

  std::string file(const std::string& extension) const {
    return files::readWhole(*PersonalityFile("Mira", extension)).value_or("<missing>");
  }
  void writeFile(const std::string& extension, const std::string& text) const {
    ASSERT_FALSE(files::writeWhole(*PersonalityFile("Mira", extension), text));
  }
  bool fileExists(const std::string& extension) const {
    return files::fileExists(*PersonalityFile("Mira", extension));
  }

  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;
  RandomSource random;
  GeneratorServices services;
  std::map<std::string, std::string> flags;
  std::function<std::string(const std::string&)> diagram;
  std::function<void()> onService;
  std::vector<std::string> parsed;
  int serviced = 0;
};
