// The dream window "MorvekLand": its picture shows the dream view (the dream background and
// the newest dream sentence), its menu opens the about box and the dream options. Closing it
// only hides it; the dreams go on while it is hidden. The window is the dream generator's
// world: it says whether the dream view is shown, keeps the sentence box and draws the view,
// and reaches the main window's dream timer and dream log.
#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "generation/Dreamer.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"
#include "threed/views/RenderPass.h"
#include "threed/views/windows/ViewPictureBox.h"

// The dream view's picture box: the 3D layer's dream view, drawn through it whenever what it
// shows changed.
class DreamPictureBox : public ViewPictureBox {
  Q_OBJECT
 public:
  explicit DreamPictureBox(QWidget* parent);
  // The background picture read again from DreamLandImagePath.
  void reloadBackground();

 protected:
  void beforePaint() override;
};

class SubMind : public Form, public DreamWorld, public threed::DreamViewSource {
  Q_OBJECT
 public:
  SubMind();
  ~SubMind() override;
  void Form_Load() override;

  DreamPictureBox Picture1;  // the dream view, over the whole window
  TextBox Text1;             // the generated sentence, outside the visible area
  Caption Label1;            // the hint shown until the first dream sentence is drawn
  QMenuBar MenuBar;
  QMenu mnuMain;  // "Menu"
  QAction* mnuOptions = nullptr;
  QAction* mnuAbout = nullptr;

  void Form_Resize();
  void mnuAbout_Click();
  void mnuOptions_Click();

  // DreamWorld.
  bool dreamWindowShown() override { return Visible(); }
  void setSentenceBox(const std::string& text) override { Text1.setText(text); }
  std::string sentenceBox() override { return Text1.Text(); }
  void appendDreamLog(const std::string& line) override;
  void drawDreamView() override;
  void setDreamTimer(bool on) override;

  // DreamViewSource.
  std::string dreamText() override;
  void keepWrappedText(const std::string& wrapped) override;
  void emptySentenceBox() override { Text1.setText(""); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

// The about box's text.
extern const char* const kDreamAboutText;
// The hint of a dream window that has no dream to show yet: the dreams start after a chat turn.
extern const char* const kDreamWaitingText;
