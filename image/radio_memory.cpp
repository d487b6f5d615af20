/*
 * Holds the program's one Memory and the reset that rebuilds any Radio_Memory from zero, in the
 * start-up order.
 */
#include "image/radio_memory.h"

#include "image/channel_region.h"
#include "image/fm_region.h"
#include "image/image_map.h"
#include "image/option_region.h"
#include "image/signal_regions.h"
#include "image/tuning_table.h"

Radio_Memory Memory;

void Adj_Data_Copy_Default(Radio_Memory& m) {
  for (int r = 0; r < 32; ++r) {
    for (int c = 0; c < 16; ++c) m.Adj_Data[r][c] = m.Adj_Default[r][c];
  }
}

void Radio_Memory_Reset(Radio_Memory& m) {
  // The model is kept across the value reset and restored before Opt_Default_Load, which reads it
  // for the power-on text.
  const Build_Model* model = m.Current_Model;
  m = Radio_Memory{};
  m.Current_Model = model;
  Image_Fill_Empty(m.Radio_Image);
  FM_Default_Load(m.Radio_Image);
  Opt_Default_Load(m);
  Dtmf_Default_Load(m.Radio_Image);
  Tone2_Default_Load(m);
  Tone5_Default_Load(m.Radio_Image);
  Adj_Default_Load(m.Adj_Default);
  Adj_Data_Copy_Default(m);
  Chann_Default_Load(m.Radio_Image);
}
