// The builder panel of the land window (`SSTab1`): the tabs "Landscape", "Models", "Actors",
// "Trees", "Grass" and "Lights" with their working controls, which reshape the terrain, change
// its colour map and the sky, start and change the grass, and load, choose, edit and delete the
// placed models. Every handler is one call into the land's logic (threed/land/LandLevel, LandGrass,
// LandModels, WorldBuilder, ImageCheck); file choices go through the dialog service.
//
// The land window owns the panel and calls it: `landStarted` once the land is built,
// `setShown` for F5 with F12 (shown) and F6 (hidden), `frame` once per land frame with the
// camera's heading and the mouse, and `mouseReleased` for a release over the 3D view.
// `onSelectionChanged` tells the window that the camera's object changed (a model chosen,
// deleted or the panel hidden). The panel's controls without behaviour are left out.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <string>

#include "platform/windows/Controls.h"
#include "threed/irrlicht/Engine3D.h"
#include "threed/land/WorldBuilder.h"

class BuilderPanel : public QTabWidget {
  Q_OBJECT
 public:
  explicit BuilderPanel(QWidget* parent = nullptr);

  // The land is built: the engine and Levels folder to work on, the lists and boxes filled
  // from the level, the axis switches on, "Position" chosen, recording on and the panel shown.
  void landStarted(threed::Engine3D* engine, const QString& levels);
  // Shows or hides the panel; the builder edits exactly while it is shown. Hiding it puts the
  // camera back on the companion.
  void setShown(bool shown);
  // The builder's step of one land frame.
  void frame(float cameraHeading, const threed::BuilderMouse& mouse);
  // A mouse button released over the 3D view.
  void mouseReleased();
  std::function<void()> onSelectionChanged;

  // "Landscape"
  QPushButton Command9{QStringLiteral("Load Sky Texture")};
  QPushButton Command7{QStringLiteral("Load ColorMap")};
  QGroupBox Frame1{QStringLiteral("Landscape Height and Scale")};
  QPushButton Command4{QStringLiteral("8x8")}, Command5{QStringLiteral("16x16")},
      Command6{QStringLiteral("32x32")};
  TextBox Text6, Text5;  // "HeightTexture Value", "Landscape Scale"
  QPushButton Command12{QStringLiteral("Set")};
  QPushButton Command3{QStringLiteral("Load HeightMap")};
  // "Models"
  QListWidget List1;  // "Objects Available"
  QListWidget List2;  // "Objects in Scene"
  QListWidget List3;  // "Particles"
  QPushButton Command2{QStringLiteral("Load Object As Mesh")};
  CheckBox Check2;  // "Alpha Flag"
  QPushButton Command14{QStringLiteral("Delete Object")};
  CheckBox Check12, Check13, Check14;  // "X", "Y", "Z"
  TextBox Text13, Text14, Text15;
  QPushButton Command25{QStringLiteral("Set")}, Command26{QStringLiteral("Set")},
      Command27{QStringLiteral("Set")};
  QGroupBox Frame9{QStringLiteral("Transforms")};
  OptionButton Option1, Option2, Option3;  // "Position", "Rotation", "Scale"
  QLabel SCLabel15{QStringLiteral("Current ID: ")};
  QLabel SCLabel4{QStringLiteral("Current Object:")};
  QLabel SCLabel1{QStringLiteral("PositionX")}, SCLabel2{QStringLiteral("PositionY")},
      SCLabel3{QStringLiteral("PositionZ")};
  // "Actors"
  QLabel SCLabel7{QStringLiteral("Current Actor:")};
  // "Grass"
  QGroupBox Frame4{QStringLiteral("Grass Options")};
  CheckBox Check9;  // "Populate Grass Automatically"
  TextBox Text11;   // "Grass Amount"
  QPushButton Command13{QStringLiteral("Set")};
  QPushButton Command10{QStringLiteral("Load Grass Blade Texture")};
  QPushButton Command11{QStringLiteral("Load Grass Placement Texture")};

  void Command3_Click();
  void Command7_Click();
  void Command9_Click();
  void SizeButton_Click(int chunks);  // Command4_Click to Command6_Click
  void Text5_Change();
  void Text6_Change();
  void Command12_Click();
  void Check9_Click();
  void Command10_Click();
  void Command11_Click();
  void Text11_Change();
  void Command13_Click();
  void Command2_Click();
  void Command14_Click();
  void SetButton_Click(int axis);  // Command25_Click to Command27_Click
  void Check2_Click();
  void List2_Click();
  void Option_Click(threed::EditMode mode);  // Option1_Click to Option3_Click
  void Axis_Click(int axis);                 // Check12_Click to Check14_Click

 private:
  // The image-button family: dialog, picture check, then `update` with the chosen path.
  void loadPicture(const char* procedure, const char* filter,
                   threed::Failures (*update)(threed::LevelRoles, const QString&, const QString&));
  // The open-file dialog on the Levels folder; the chosen path, empty when cancelled.
  std::string choosePicture(const char* filter);
  void report(const char* procedure, const threed::Failures& failures);
  void showReadouts(const threed::Readouts& shown);
  void selectionChanged();

  threed::Engine3D* engine_ = nullptr;
  QString levels_;
  bool landLoading_ = false;
};
