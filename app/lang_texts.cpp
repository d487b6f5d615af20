/*
 * Builds the four title texts; only index 2 follows the current model, and index 1 is empty.
 */
#include "app/lang_texts.h"

#include "image/radio_memory.h"

std::array<QString, 4> Title_Text() {
  return {QString::fromUtf8("KD Parvello PV-330 四段/两段 彩屏显示系列车载电台编程软件"), QString(),
          QString::fromUtf8(Memory.Current_Model->english_title),
          QString::fromUtf8("Varnhale Communication Co., Ltd.")};
}
