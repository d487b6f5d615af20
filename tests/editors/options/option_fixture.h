#pragma once
// Helpers for driving the option editor as a user would: picking a list item, typing into
// a box and leaving it.

#include <QCoreApplication>
#include <QFocusEvent>
#include <QTest>
#include <array>

#include "editors/options/area_frame.h"
#include "editors/options/frm_option.h"
#include "editors/options/option_text_box.h"
#include "image/image_map.h"
#include "image/radio_memory.h"
#include "platform/grid.h"
#include "platform/message_box.h"

// A pick from the drop-down part, as the user makes it.
inline void Pick(Cell_List_Box* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// The focus arrives in the box and moves on to another control; a refused leave's message
// comes from a queued call, which runs here too.
inline void Leave(QWidget* box) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(box, &in);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(box, &out);
  QCoreApplication::sendPostedEvents(box, QEvent::MetaCall);
}

// Replaces the box's text by typing: select all, delete, then the keys one by one.
inline void Retype(Option_Text_Box* box, const QString& text) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

inline std::array<int, 16> Image_Row_Bytes(int row) {
  std::array<int, 16> out{};
  for (int c = 0; c < 16; ++c) out[c] = Memory.Radio_Image[row][c];
  return out;
}

inline std::array<int, 16> Codes_Then_FF(std::initializer_list<int> codes) {
  std::array<int, 16> out;
  out.fill(255);
  int i = 0;
  for (int c : codes) out[i++] = c;
  return out;
}

inline QStringList Box_Texts(const Box_Recorder& boxes) {
  QStringList out;
  for (const Shown_Box& box : boxes.boxes()) out << box.text;
  return out;
}
