// The small notice shown while a large memory loads: the personality's name, the memory's size
// and a moving bar, so the user sees the program is at work and not hung. The program's wiring
// installs it as the personality load's notice (InstallMemoryLoadNoticeWindow).
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <cstdint>
#include <string>

class MemoryLoadNotice : public QWidget {
 public:
  MemoryLoadNotice();

  // Shows the notice for `name`'s memory of `bytes`, centred on the free screen area.
  void showFor(const std::string& name, int64_t bytes);

  QLabel& text() { return text_; }
  QProgressBar& bar() { return bar_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool painted_ = false;
  QLabel text_;
  QProgressBar bar_;
};

// The program's one notice, made on first use.
MemoryLoadNotice& memoryLoadNotice();

// The notice shown and hidden by every personality load from now on.
void InstallMemoryLoadNoticeWindow();
