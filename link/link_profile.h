#pragma once
// How one window runs the link engine: plain data, one profile per window that talks to
// the radio. Times in milliseconds.

#include "link/link_texts.h"

enum class Sender_Form {
  Whole_Frame,    // every byte of the frame in the first tick
  Byte_Per_Tick,  // one byte a tick: the first after first_tick_ms, the rest every next_tick_ms
};

// How a reply is acknowledged with 0x06.
enum class Ack_Form {
  None,
  Alone_Then_Pause,  // 0x06 written at once, then a short pause before anything goes on
  Leads_Next_Frame,  // the next frame starts with 0x06
};

enum class Ident_Parse {
  None,            // accepted but not parsed
  Whole_Radio,     // four bands; panels 8, 10, 12, 14, 2, 4 (emptied), 6
  Channel_Editor,  // bands A to C; panels 8, 10, 12, 2, 4 (record bytes 38..47), 6
};

enum class PassWord_Step {
  None,        // the block phase follows the identification at once
  Block_3DF0,  // 'S' 3D F0 10, the 20-byte reply checked against Link_Setup.Input_PassWord
};

enum class Block_Phase {
  None,                // the session ends with the accepted identification
  Region,              // 64-byte reads or 16-byte writes of the region set at the start
  Channel_Interleave,  // channel records and names alternately, paced by Link_Setup.Write_Step
  PassWord_Change,     // 64-byte read at 0x3DC0, old-password check, one frame at 0x3DF0, 'E'
};

// The counted pauses of the original, as short fixed delays.
inline constexpr int Long_Pause_Ms = 20;   // counted to 40000
inline constexpr int Short_Pause_Ms = 5;   // counted to 4000

// The defaults are the option editor's engine.
struct Link_Profile {
  Sender_Form sender = Sender_Form::Whole_Frame;
  int first_tick_ms = 15;
  int next_tick_ms = 15;
  int watchdog_per_byte_ms = 2000;
  int watchdog_after_frame_ms = 1000;
  int retry_delay_ms = 3000;
  int read_restarts = 3;   // restarts after a time-out granted by the Read button
  int write_restarts = 3;  // by the Write (or Modify) button

  Ack_Form ident_ack = Ack_Form::Alone_Then_Pause;
  int ident_pause_ms = Long_Pause_Ms;
  Ident_Parse ident_parse = Ident_Parse::Whole_Radio;

  PassWord_Step password_step = PassWord_Step::Block_3DF0;
  // For PassWord_Change: the acknowledgement of its 64-byte reply.
  Ack_Form password_ack = Ack_Form::Alone_Then_Pause;
  int password_pause_ms = Short_Pause_Ms;

  Block_Phase block_phase = Block_Phase::Region;
  // Block_No of the first read reply: 1 reads the first address twice (whole-radio read).
  int first_read_block = 2;

  bool discard_output_at_open = false;
  Bilingual port_open_text = Text_Port_Open_Error;
  Bilingual port_open_title = Title_Operate_Prompt_Capital_P;
  Bilingual password_refused_text = Text_PassWord_Error;
  Bilingual password_refused_title = Title_Operate_Prompt_Capital_P;
};

inline constexpr Bilingual Text_Old_PassWord_Error{"Old PassWord Error, Writeing Stop",
                                                   "原密码错误，禁止写入"};

// The option editor's engine: the defaults above. The signalling editors (frm_dtmf,
// frm_2tone, frm_5tone) run the same one.
inline constexpr Link_Profile Profile_frm_option{};
inline constexpr Link_Profile Profile_Signalling{};

// The main window's background identification.
inline constexpr Link_Profile Profile_MDImain = [] {
  Link_Profile p;
  p.sender = Sender_Form::Byte_Per_Tick;
  p.next_tick_ms = 10;
  p.watchdog_per_byte_ms = 5000;
  p.watchdog_after_frame_ms = 5000;
  p.retry_delay_ms = 1500;
  p.ident_ack = Ack_Form::None;
  p.password_step = PassWord_Step::None;
  p.block_phase = Block_Phase::None;
  return p;
}();

// Whole-radio read.
inline constexpr Link_Profile Profile_Form_Comm_Read = [] {
  Link_Profile p;
  p.password_ack = Ack_Form::Leads_Next_Frame;
  p.first_read_block = 1;
  p.port_open_text = Text_Port_Setting_Error;
  p.port_open_title = Title_Operate_prompt_lower_p;
  return p;
}();

// Whole-radio write.
inline constexpr Link_Profile Profile_Form_Comm_Write = [] {
  Link_Profile p;
  p.retry_delay_ms = 5000;
  p.read_restarts = 0;
  p.write_restarts = 0;
  p.ident_pause_ms = Short_Pause_Ms;
  p.discard_output_at_open = true;
  p.port_open_text = Text_Port_Setting_Error;
  p.port_open_title = Title_Operate_prompt_lower_p;
  return p;
}();

// Password change.
inline constexpr Link_Profile Profile_Form_Write_PassWord = [] {
  Link_Profile p;
  p.sender = Sender_Form::Byte_Per_Tick;
  p.retry_delay_ms = 5000;
  p.read_restarts = 0;
  p.write_restarts = 0;
  p.ident_ack = Ack_Form::Leads_Next_Frame;
  p.ident_parse = Ident_Parse::None;
  p.password_step = PassWord_Step::None;
  p.password_pause_ms = Long_Pause_Ms;
  p.block_phase = Block_Phase::PassWord_Change;
  p.discard_output_at_open = true;
  p.port_open_text = Text_Port_Setting_Error;
  p.port_open_title = Title_Operate_prompt_lower_p;
  p.password_refused_text = Text_Old_PassWord_Error;
  return p;
}();

// Channel editor.
inline constexpr Link_Profile Profile_frm_chann = [] {
  Link_Profile p;
  p.retry_delay_ms = 1500;
  p.write_restarts = 1;
  p.ident_parse = Ident_Parse::Channel_Editor;
  p.block_phase = Block_Phase::Channel_Interleave;
  p.first_read_block = 1;
  p.port_open_text = Text_Port_Setting_Error;
  p.port_open_title = Title_Operate_prompt_lower_p;
  return p;
}();

// FM preset editor.
inline constexpr Link_Profile Profile_frm_FM = [] {
  Link_Profile p;
  p.port_open_text = Text_Port_Setting_Error;
  p.port_open_title = Title_Operate_prompt_lower_p;
  return p;
}();

// Tuning editor.
inline constexpr Link_Profile Profile_frm_Adj_Txp = [] {
  Link_Profile p;
  p.retry_delay_ms = 2000;
  p.ident_ack = Ack_Form::Leads_Next_Frame;
  p.password_step = PassWord_Step::None;
  return p;
}();
