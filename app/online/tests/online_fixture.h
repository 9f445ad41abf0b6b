// A fresh program state for the online tests: globals reset, a data root of its own with a
// services file, and scripted dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/Globals.h"
#include "online/OnlineServices.h"
#include "platform/ScriptedDialogs.h"

// The file bytes of a picture of one colour.
inline std::string pictureBytes(QColor colour, QSize size = QSize(60, 40),
                                const char* format = "JPG") {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

class OnlineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Data");
    dialogs = &ScriptedDialogs::install();
    onlineservices::forgetExplanations();
    setServices("");
  }

  void setServices(const std::string& lines) { write("Data/Services.dat", lines); }
  void write(const QString& relative, const std::string& bytes) {
    QFile file(root.path() + "/" + relative);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::string read(const QString& relative) {
    QFile file(root.path() + "/" + relative);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
  }
  QStringList filesIn(const QString& relative) {
    return QDir(root.path() + "/" + relative).entryList(QDir::Files, QDir::Name);
  }
  // The messages shown, in order.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs->shown()) texts.push_back(shown.text);
    return texts;
  }

  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;
};
