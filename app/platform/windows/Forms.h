// The window registry. Each window of the program is one class derived from Form, named as the
// system names the window. `forms::get<T>()` creates the window on its first use, hidden, and
// runs its load handler then; the window lives until the program unloads its windows at exit.
// Screen units: 15 twips per pixel.
#pragma once

#include <QWidget>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

constexpr int kTwipsPerPixel = 15;  // as screen::kTwipsPerPixelX and Y
inline double twipsToPixels(double twips) { return twips / kTwipsPerPixel; }
inline double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

class Form : public QWidget {
  Q_OBJECT
 public:
  explicit Form(std::string name, QWidget* parent = nullptr);
  const std::string& formName() const { return name_; }

  // The load handler: runs once, when the registry creates the window.
  virtual void Form_Load() {}
  // The unload handler: runs when the program unloads the window.
  virtual void Form_Unload() {}

  // Shows the window modeless and makes it the active window (again, when already shown).
  // The first show places it on the screen unless the program placed it: beside the main
  // window while that is up (forms::setMainWindow), else centred. Every show moves it inside
  // the screen's free area when it would stand partly off it.
  void Show();
  // Places the window beside `other` inside the screen's free area, where it covers the least
  // of what the shown windows keep clear (keepClear: title bars, the character's face, the
  // menu button), then of `other`, then of the other shown windows; of such places the one
  // beside `other` (to its right, else to its left, below or above it), else the nearest.
  void placeBeside(const QWidget& other);
  // Shows the window, placed beside `owner` when it was not shown yet.
  void ShowBeside(const QWidget& owner) {
    if (!isVisible()) placeBeside(owner);
    Show();
  }
  // What a window placed beside another must leave uncovered of this one while it is shown,
  // in screen pixels: its title bar (the window system's, or the strip its own buttons hold).
  virtual std::vector<QRect> keepClear() const;
  // Places the window's frame at `topLeft`, moved inside the screen's free area if need be; the
  // first show then keeps it there.
  void placeAt(QPoint topLeft);
  // Moves the window as little as needed to lie inside the screen's free area (its top-left
  // corner inside, where it is larger): a window that grows never runs off the screen.
  void keepOnScreen();
  void Hide() { hide(); }
  bool Visible() const { return isVisible(); }

 protected:
  // Closing a window by its frame hides it; the window stays loaded.
  void closeEvent(QCloseEvent* event) override;
  // A window whose size the program changes (the main window) keeps it free on its first show.
  void setSizedByProgram() { sizedByProgram_ = true; }

 private:
  void placeOnScreen();

  std::string name_;
  bool placed_ = false;
  bool shown_ = false;
  bool sizedByProgram_ = false;
};

// The part of the screen windows may use (without panels and docks).
QRect freeScreenArea();
// The strip at the top of a window that holds its title and its own title buttons, in screen
// pixels: from its frame's top (the window system's title, if it draws one) down to a little
// below the lowest of `buttons`, controls of the window.
QRect titleStrip(const QWidget& window, std::initializer_list<const QWidget*> buttons);
// The size of a window's frame: as the window system drew it once shown; before that the window
// with room for a title bar, when it has one.
QSize windowFrameSize(const QWidget& window);

namespace forms {

namespace detail {
Form* find(std::type_index type);
// Registers a new window and runs its load handler (under the error report).
Form* adopt(std::type_index type, std::unique_ptr<Form> form);
}  // namespace detail

template <typename T>
T& get() {
  if (Form* form = detail::find(typeid(T))) return static_cast<T&>(*form);
  return static_cast<T&>(*detail::adopt(typeid(T), std::make_unique<T>()));
}

template <typename T>
bool isLoaded() {
  return detail::find(typeid(T)) != nullptr;
}

// The loaded windows in the order they were loaded.
std::vector<Form*> loaded();
// The program's main window, beside which the other windows open; none by default.
void setMainWindow(const QWidget* window);
const QWidget* mainWindow();
// Runs the window's unload handler and destroys it; the next get<>() loads it afresh.
void unload(Form& form);
// Unloads every loaded window except the one named `keep` ("" keeps none), in load order.
void unloadAllExcept(const std::string& keep);

}  // namespace forms

// The system's `UnloadAllForms`: every loaded window but the one named `keep` ("" unloads all),
// in load order.
inline void UnloadAllForms(const std::string& keep) { forms::unloadAllExcept(keep); }
