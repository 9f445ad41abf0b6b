// The relation-type picker "ZavidurUdud": a list of 63 relation types named after fractal
// shapes; picking one makes it the engine's relation type at once and shows its picture and its
// note, which the user can edit and save. "Show Large" opens the type's picture in the window
// FractShow. The window is shaped by its picture and has no frame: it is dragged by its face
// and hidden by its CLOSE button. What a pick does lives in editors/RelationTypes.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <functional>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class ZavidurUdud : public Form {
  Q_OBJECT
 public:
  ZavidurUdud();
  void Form_Load() override;

  QComboBox Combo1;     // the relation types
  PictureImage Image1;  // the current type's picture, stretched to the frame
  TextBox Text1;        // the current type's note
  PictureImage Image2;  // Save Notes
  PictureImage Image3;  // Show Large
  PictureImage Image4;  // CLOSE
  CheckBox Check1;      // ZavidurUdud On/Off, which nothing reads

  void Combo1_Click();
  void Image2_Click();
  void Image3_Click();
  void Image4_Click() { Hide(); }

  // The list's text before any pick.
  static constexpr const char* kPrompt = "Choose a Fractal-Shape for Xaro's Mind";

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // Shows the type whose picture has the type text `pictureDigits` and whose note has
  // `noteDigits`; `steps` runs each step (silently at the load, reported at a pick).
  void showType(const std::string& pictureDigits, const std::string& noteDigits,
                const std::function<void(int, const std::function<void()>&)>& steps);
  static QImage pickerBackground();
  QImage background_;
  QPoint grab_;
};

// The picture window "FractalShow": the current type's picture at its own size.
class FractShow : public Form {
  Q_OBJECT
 public:
  FractShow();
  void Form_Load() override;

  QLabel Picture1;  // draws its picture at its own size, cut off at the window's edges

  // Shows the picture file at its own size from the top-left corner; throws when it cannot
  // be read (the picture box stays empty).
  void showPicture(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
};
