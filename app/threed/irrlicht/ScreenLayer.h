// What every engine of the 3D layer does alike, whatever draws its 3D pictures: the picture
// boxes attached by viewport name, the named 2D fonts with their measurements, the text batch
// drawn with QPainter over a presented frame, the mouse of the focused view, and the count of
// changes that tells a view whether it must be drawn again.
#pragma once

#include <QFont>
#include <QRegion>
#include <map>
#include <string>
#include <vector>

#include "threed/irrlicht/Engine3D.h"

namespace threed {

class ScreenLayer : public Engine3D {
 public:
  // A line of the text batch: its text, place, colour and font.
  struct TextItem {
    std::string text;
    float x, y;
    Colour4 colour;
    Id font;
    bool operator==(const TextItem& o) const {
      return text == o.text && x == o.x && y == o.y && colour == o.colour && font == o.font;
    }
  };
  void AttachView(const std::string& viewportName, ViewSurface* surface) override;
  ViewSurface* View(const std::string& viewportName) const override;

  Id CreateFont(const std::string& name, const std::string& family, int size, bool bold,
                bool underline, bool italic) override;
  Id FontIndex(const std::string& name) const override;
  QSizeF MeasureText(const std::string& text, Id font) const override;
  void BeginTextBatch(bool) override;
  void DrawText(const std::string& text, float x, float y, Colour4 colour, Id font) override;
  void EndTextBatch() override;

  void InitInput(bool keyboard, bool mouse) override;
  MouseState GetMouseState() override;
  bool KeyPressed(int keyCode) override;

  // The QFont of a font index (the application font for an unknown one).
  QFont font(Id index) const;
  // How often a font was created under any name: a cache of measurements keyed by it stays
  // valid while it is unchanged.
  int fontGeneration() const { return fontGeneration_; }
  // Called at each change counted below (the render pass wakes on it).
  void setChangeListener(void (*listener)()) { changeListener_ = listener; }

 protected:
  // One more change to what the 3D views show.
  void changed() {
    ++changes_;
    if (changeListener_) changeListener_();
  }
  long changes() const { return changes_; }
  // The text batch drawn over `frame` (within `clip` alone, when given), then emptied.
  void drawTextBatch(QImage& frame, const QRegion& clip = QRegion());
  bool textBatchEmpty() const { return batch_.empty(); }
  void clearTextBatch() { batch_.clear(); }
  const std::vector<TextItem>& textBatch() const { return batch_; }
  // The surface attached to a viewport name that has the focus, if any.
  ViewSurface* focusedView() const;

 private:
  std::map<std::string, ViewSurface*> views_;  // by viewport name, without regard to case
  std::vector<QFont> fonts_;                   // index = font id - 1
  std::map<std::string, Id> fontNames_;        // lower-case name -> font id
  std::vector<TextItem> batch_;
  int fontGeneration_ = 0;
  long changes_ = 0;
  void (*changeListener_)() = nullptr;
  bool mouse_ = false;
};

// A colour of the layer (components below 0 read as 1) as a QColor.
QColor ToQColor(Colour4 colour);
// `name` in lower case (ASCII), for lookups without regard to case.
std::string LowerName(const std::string& name);

}  // namespace threed
