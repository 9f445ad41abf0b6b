// The new-personality window "New Personality": advice on raising a personality, the name
// box and the buttons that close the window and create the personality.
#pragma once

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class NewPers : public Form {
  Q_OBJECT
 public:
  NewPers();
  void Form_Load() override;

  TextBox Text1;          // advice on raising a new personality
  TextBox Text2;          // the new personality's name
  PictureImage Picture1;  // close
  PictureImage Picture2;  // create

  void Picture1_Click();
  void Picture2_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap face_;
};

// The advice text of Text1.
extern const char* const kNewPersonalityAdvice;
