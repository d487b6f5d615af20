#pragma once
// The option editor's four frames of labelled rows, as the window places them, and their
// building. The window fills every list of them from option_lists.

#include <vector>

#include "link/link_texts.h"

class QWidget;

struct Frame_Layout {
  // A row of a frame: a right-aligned label and its control, the control at the frame's
  // right edge. Places in twips.
  struct Row {
    int top;
    const char* label;
    const char* control;  // a list, or a text box when it starts with "Text_"
    int width;
    Bilingual caption;
  };
  // Every row's height, the margin at the frame's sides and the room between a label and
  // its control, in twips.
  static constexpr int Row_Height = 315, Edge = 120, Gap = 60;

  const char* name;
  int left, top, width, height;
  std::vector<Row> rows;
};

// Frame5, Frame4, Frame6 and Frame2.
const std::vector<Frame_Layout>& Frames();

// Builds the frames on window in table order, which is their tab order: each label with
// its caption in the language of Language.Lang_Chinese, each list pick-only and empty.
void Build_Frames(QWidget* window);
