#pragma once
// Screen size in twips (1/1440 inch), 15 twips to a pixel. Tests install an override so
// that the small-screen checks run at any size on any machine.

#include <QRect>
#include <QSize>

inline constexpr int Twips_Per_Pixel = 15;

inline int Twips_To_Pixels(double twips) { return static_cast<int>(twips / Twips_Per_Pixel + (twips < 0 ? -0.5 : 0.5)); }
inline int Pixels_To_Twips(int pixels) { return pixels * Twips_Per_Pixel; }

// A control's geometry in pixels from its design place in twips.
inline QRect Twips_Geometry(int left, int top, int width, int height) {
  return {Twips_To_Pixels(left), Twips_To_Pixels(top), Twips_To_Pixels(width), Twips_To_Pixels(height)};
}

// The primary screen's size in twips, or the innermost override's.
QSize Screen_Size_Twips();

class Screen_Size_Override {
 public:
  explicit Screen_Size_Override(QSize twips);
  ~Screen_Size_Override();
  Screen_Size_Override(const Screen_Size_Override&) = delete;
  Screen_Size_Override& operator=(const Screen_Size_Override&) = delete;

 private:
  friend QSize Screen_Size_Twips();
  QSize twips_;
  Screen_Size_Override* previous_;
};
