/*
 * Reports the screen size in twips, from the innermost override when one is installed, else from
 * the primary screen's pixels at 15 twips each.
 */
#include "platform/screen_size.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
Screen_Size_Override* active_override = nullptr;
}

// Overrides nest as a stack: each remembers the one before and restores it when destroyed, so they
// must end in reverse order.
Screen_Size_Override::Screen_Size_Override(QSize twips) : twips_(twips), previous_(active_override) {
  active_override = this;
}

Screen_Size_Override::~Screen_Size_Override() { active_override = previous_; }

QSize Screen_Size_Twips() {
  if (active_override) return active_override->twips_;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize pixels = screen->size();
  return {Pixels_To_Twips(pixels.width()), Pixels_To_Twips(pixels.height())};
}
