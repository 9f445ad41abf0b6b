// The small notice shown while a large memory loads: the personality's name, the memory's size
// and a moving bar, so the user sees the program is at work and not hung. It is installed as
// the personality load's notice when the windows library loads.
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
