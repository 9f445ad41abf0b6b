// The shared layout of the save-as windows.
#include "editors/windows/NamingWindow.h"

#include "core/windows/PersonalityArtwork.h"

// Gives a save-as window its name, title, fixed size, name box and Save button, and returns the
// face, which the caller must keep and paint itself. The button's geometry is set before its
// picture, which is made at that size. No click handler is connected here.
QPixmap LayOutNamingWindow(Form& window, QSize size, TextBox& nameBox, QRect namePlace,
                           PictureImage& save, QRect savePlace, const QString& prompt) {
  window.setObjectName(QString::fromStdString(window.formName()));
  window.setWindowTitle(QStringLiteral("Save Profile"));
  window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
  window.setFixedSize(size);
  nameBox.setGeometry(namePlace);
  nameBox.setFontName("MS Sans Serif");
  nameBox.setFontSize(12);
  nameBox.setFontBold(true);
  save.setGeometry(savePlace);
  save.setPicture(artwork::buttonPicture(save.size(), QStringLiteral("Save"), 8));
  save.setCursor(Qt::PointingHandCursor);
  return artwork::namingFace(size, prompt);
}
