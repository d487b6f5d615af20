#pragma once
// Where the link dialogs stand. Each sizes itself from the main window that holds its MDI
// area, which it can see only once it is framed: so at its first show, not at its load.

#include <QRect>
#include <optional>

class QWidget;

// In twips: the outer size of the window that holds the form's MDI area (its Width and
// Height) and the inner size of the area (ScaleWidth, ScaleHeight).
struct Mdi_Parent_Twips {
  int width = 0;
  int height = 0;
  int scale_width = 0;
  int scale_height = 0;
};

// Nothing while the form is not an MDI child.
std::optional<Mdi_Parent_Twips> Mdi_Parent_Size(const QWidget* form);

// A control's geometry in pixels from its design place in twips.
QRect Twips_Geometry(int left, int top, int width, int height);
