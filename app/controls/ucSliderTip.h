// ucSliderTip: the small light-blue window that shows a slider's value beside its thumb while
// the thumb is dragged. One window serves every slider of the program: it is created on first
// use, shown without taking the focus, and destroyed at every button release on a slider and
// when any slider is destroyed.
#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

class ucSliderTip : public QWidget {
  Q_OBJECT

 public:
  // The shared tip, created when there is none.
  static ucSliderTip* open();
  // The shared tip, or null when it is closed.
  static ucSliderTip* current();
  // Destroys the shared tip, if any.
  static void close();

  // Puts the text into the label, sized to the text in the label's own font.
  QSize setText(const QString& text);
  QLabel* label() const { return lblTip_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  ucSliderTip();
  QLabel* lblTip_;
  QImage surface_;
};
