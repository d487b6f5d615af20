#pragma once
// A window whose controls stand at fixed places may be given less room than its layout
// needs (a window sized from the screen, on a small screen). Its controls then go into a
// scroll area that fills the window: the window keeps its size, the controls keep their
// places, and a scroll bar shows only while the window is narrower (or shorter) than the
// layout. A control that takes the focus is scrolled into view.

class QScrollArea;
class QWidget;

// Call once the controls are placed, on a window without a Qt layout. Every child control
// of form moves, with its place, visibility and tab order, onto one page in a frameless
// scroll area that fills form. The page is as large as the controls' bounding box with
// the same margin right and below as left and above. Returns the scroll area.
QScrollArea* Scroll_To_Fit(QWidget* form);
