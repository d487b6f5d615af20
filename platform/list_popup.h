#pragma once
// A drop-down list's popup shows its longest item whole: it may be wider than its box, whose
// width the window's layout fixes.

class QComboBox;

// Call before the popup opens.
void Fit_Popup_To_Items(QComboBox* list);
