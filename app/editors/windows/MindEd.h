// The reply-tuning window "MindTweak": sliders for the minimum relevance, staying on topic and
// related topics (and three hidden ones for the maximum relevance, the independence and the
// scope), the word-weights and return-immediately switches, the response-time limit, the
// relevance of the last reply, the tuning presets with their note and LOAD, SAVE, SAVE AS and
// DELETE, and buttons to the neighbouring editors. The window is thin: what its controls do
// lives in editors/ReplyTuning and editors/TuningPresets. Closing it only hides it.
#pragma once

#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include "controls/ucSlider.h"
#include "editors/ReplyTuning.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class MindEd : public Form, public replytuning::TuningControls {
  Q_OBJECT
 public:
  MindEd();
  void Form_Load() override;

  ucSlider ucSlider1;                      // maximum relevance, 0 to 99 (hidden)
  ucSlider ucSlider5;                      // Minimum Relevance, 0 to 150
  ucSlider ucSlider6;                      // Related Topics, 0 to 50
  ucSlider ucSlider7;                      // Stay On Topic, 0 to 50
  ucSlider ucSlider8;                      // independence, 0 to 20 (hidden)
  ucSlider ucSlider9;                      // stored value 9, 1 to 30 (outside the visible area)
  ucSlider ucSlider13;                     // scope, 30 to 5000 (hidden)
  CheckBox Check1;                         // ENABLE WordWeights
  CheckBox Check2;                         // Return immediately if Done
  TextBox Text2;                           // Maximum Seconds to Process
  OptionButton Option1, Option2, Option3;  // recursion 1 to 3, below the visible area
  QPushButton Command1;                    // GetRecNumber, below the visible area
  Caption Label1;                          // Last Relevance
  PictureImage Image6;                     // Related
  PictureImage Image9;                     // WordImage
  PictureImage Image10;                    // WordWeights
  PictureImage Picture15, Picture9, Picture14, Picture2, Picture3;  // the "?" help icons
  QListWidget List2;                                                // the presets
  TextBox Text1;                                                    // the preset's note
  PictureImage Image1;                                              // LOAD
  PictureImage Image2;                                              // SAVE
  PictureImage Image3;                                              // SAVE AS
  PictureImage Image4;                                              // DELETE

  void Check1_Click();
  void Check2_Click();
  void Text2_Change();
  void Command1_Click();
  void Image6_Click();
  void Image9_Click();
  void Image10_Click();
  void List2_Click();
  void Image1_Click();
  void Image2_Click();
  void Image3_Click();
  void Image4_Click();

  // Applies the preset `name` to the shared tuning values, the sliders and the engine.
  void LoadMindProfile(const std::string& name);
  // The relevance read-out of the last reply.
  void showLastRelevance(const std::string& text);
  // The name selected in List2; empty when none is.
  std::string SelectedPreset() const;
  ucSlider& SliderOf(replytuning::Slider slider);

  // replytuning::TuningControls.
  void SetSlider(replytuning::Slider slider, int32_t value) override;
  void SetWordWeightsBox(int state) override { Check1.setValue(state); }
  void SetReturnImmediatelyBox(int state) override { Check2.setValue(state); }
  void SetDelayText(const std::string& text) override { Text2.setText(text); }
  void ChooseRecursion(int recursion) override;
  void SetNoteText(const std::string& text) override { Text1.setText(text); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void drawFace();
  QPixmap face_;
};
