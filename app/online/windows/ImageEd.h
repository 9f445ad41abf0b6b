// The word-picture editor "Image Editor": the pictures of the folder "WordImages", the words
// given to the chosen one, its SAVE button, and the two switches of the feature (pictures for
// words, the stock-image search). The list text and its file live in online/WordPictures.
#pragma once

#include <QListWidget>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class ImageEd : public Form {
  Q_OBJECT
 public:
  ImageEd();
  void Form_Load() override;

  CheckBox Check3;        // pictures for words on or off
  CheckBox Check1;        // the stock-image search on or off
  QListWidget List1;      // the pictures of the folder
  PictureImage Image1;    // the chosen picture, stretched to the control
  TextBox Text1;          // the chosen picture's words
  PictureImage Picture1;  // SAVE
  PictureImage Picture2;  // SAVE pressed (hidden)
  PictureImage Picture3;  // SAVE released (hidden)

  void List1_Click();
  void Picture1_Click();
  void Check3_Click();
  void Check1_Click();

  // The background with its lettering, 628 x 370 pixels.
  static QPixmap background();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Shows the named picture of the folder; a picture that cannot be loaded is a run-time error.
  void showPicture(const std::string& name);
  void lookUpWords(const std::string& name);
  QPixmap background_;
};
