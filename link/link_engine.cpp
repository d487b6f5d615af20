/*
 * Runs one serial exchange with the radio per session, configured by a Link_Profile and reporting
 * through Link_Callbacks. A session opens the port, sends the Link_Head frame and moves its stage
 * from Ident through an optional PassWord step to Blocks or Answer, driven by received() as bytes
 * arrive. Four single-shot timers work with it: sender_ paces outgoing bytes, watchdog_ ends an
 * attempt that gets no reply, retry_ waits before the next attempt, and pause_ holds incoming
 * events after a lone acknowledge. An unanswered attempt closes the port and is retried until
 * retry_left_ runs out, then failed is called.
 */
#include "link/link_engine.h"

#include <algorithm>

#include "image/radio_memory.h"
#include "link/link_settings.h"
#include "platform/message_box.h"
#include "platform/window_actions.h"

namespace {

// The 0x40-byte read that opens the password-change exchange starts at this address.
constexpr int PassWord_Change_Address = 0x3DC0;
constexpr int Name_Offset = 0x1000;  // channel names lie 0x1000 above their records
constexpr int Name_Rows = 256;       // and 256 image rows below them

// Reads exactly N bytes with no length check of its own; each caller first sees in_buffer_count
// reach N.
template <size_t N>
std::array<uint8_t, N> Read_Bytes(Serial_Port& port) {
  std::array<uint8_t, N> out{};
  for (uint8_t& b : out) b = static_cast<uint8_t>(port.read_byte());
  return out;
}

// A row outside the table is skipped without a word, so a block number past the table writes
// nothing.
void Store_Row(Rx_Table& table, int row, const std::array<uint8_t, Block_Reply_Length>& reply) {
  if (row < 0 || row >= static_cast<int>(table.size())) return;
  std::copy(reply.begin(), reply.end(), table[row].begin());
}

}  // namespace

Link_Engine::Link_Engine(const Link_Profile& profile, Link_Callbacks callbacks,
                         QWidget* box_parent)
    : profile_(profile), callbacks_(std::move(callbacks)), box_parent_(box_parent) {
  // Design intervals are 0: nothing runs until the engine sets one. Each tick's handler
  // stops its timer or starts it afresh, so none re-arms by itself.
  for (Timer* t : {&sender_, &watchdog_, &retry_, &pause_}) {
    t->stop();
    t->set_single_shot(true);
  }
  sender_.on_tick([this] { sender_tick(); });
  watchdog_.on_tick([this] { watchdog_expired(); });
  retry_.on_tick([this] { retry_expired(); });
  // The continuation is moved out and cleared before it runs, so it may itself call pause_then.
  // Clearing reply_at_us_ makes the next frame's first tick count from now, not from the reply
  // before the pause.
  pause_.on_tick([this] {
    pause_.stop();
    pausing_ = false;
    reply_at_us_ = -1;
    auto next = std::move(after_pause_);
    after_pause_ = nullptr;
    port_.hold_events(false);
    if (next) next();
  });
  port_.on_comm([this](int event) { received(event); });
}

Link_Engine::~Link_Engine() = default;

// Retry_Wait counts as idle: start, press and close_request may proceed between attempts, and
// attempt's stop_timers then cancels the pending retry.
bool Link_Engine::busy() const {
  return stage_ != Stage::Idle && stage_ != Stage::Retry_Wait;
}

// ---- Starting and ending ----

bool Link_Engine::open_port(bool silent) {
  // Port_Error is 0 after a successful open and -1 after a failed one; the line is always 9600
  // baud, no parity, 8 data bits, 1 stop bit.
  Link_Setup.Port_Error = 0;
  if (profile_.discard_output_at_open) port_.discard_output();
  port_.set_port_number(Link_Setup.Comm_Port);
  port_.set_settings(QStringLiteral("9600,N,8,1"));
  if (port_.open()) return true;
  Link_Setup.Port_Error = -1;
  if (!silent) Warning_Box(profile_.port_open_text, profile_.port_open_title, box_parent_);
  return false;
}

// The restart count comes from the profile by direction; a busy engine shows Text_Busy and returns
// Busy without touching its session.
Link_Engine::Start_Result Link_Engine::press(Link_Direction direction) {
  if (warn_if_busy(Text_Busy)) return Start_Result::Busy;
  const int restarts =
      direction == Link_Direction::Read ? profile_.read_restarts : profile_.write_restarts;
  return start(direction, restarts) ? Start_Result::Started : Start_Result::Port_Failed;
}

// Refuses without a word while busy; restarts sets how many further attempts follow an unanswered
// one.
bool Link_Engine::start(Link_Direction direction, int restarts) {
  if (busy()) return false;
  retry_left_ = restarts;
  return attempt(direction);
}

// Unlike start, this drops any running session first, so it fails only when the port will not
// open.
bool Link_Engine::restart(Link_Direction direction, int restarts) {
  stop();
  retry_left_ = restarts;
  return attempt(direction);
}

void Link_Engine::stop() {
  stop_timers();
  port_.close();
  stage_ = Stage::Idle;
}

// Only a frame still waiting for its first byte is affected: a busy session, a non-empty buffer,
// nothing written yet. Releasing counts the full first_tick_ms from the release, not from the
// radio's reply.
void Link_Engine::hold_sender(bool hold) {
  if (hold == sender_held_) return;
  sender_held_ = hold;
  if (!busy() || frame_sent_ || send_pos_ != 0 || send_buf_.empty()) return;
  if (hold)
    sender_.stop();
  else
    sender_.start(profile_.first_tick_ms);
}

// Returns true only when no session runs, after stopping the timers and closing the port; a busy
// engine shows Text_Close_Refused instead.
bool Link_Engine::close_request() {
  if (warn_if_busy(Text_Close_Refused)) return false;
  stop();
  return true;
}

bool Link_Engine::warn_if_busy(const Bilingual& text) const {
  if (!busy()) return false;
  Warning_Box(text, Title_Operate_prompt_lower_p, box_parent_);
  return true;
}

// One attempt (Read_Start / Write_Start). A pending watchdog or retry of an earlier
// session is cancelled first, so it can never act on this one.
bool Link_Engine::attempt(Link_Direction direction) {
  if (busy()) return false;
  stop_timers();
  stage_ = Stage::Idle;
  // A port left open, for example by Port_Probe or Link_Port_Open, is reused rather than opened
  // again.
  if (!port_.is_open() && !open_port()) return false;
  direction_ = direction;
  block_no_ = 0;
  pending_ack_ = false;
  reply_at_us_ = -1;
  // Input is discarded before Link_Head so stale bytes from an earlier session are not taken as
  // the identification reply.
  port_.discard_input();
  stage_ = Stage::Ident;
  send(Link_Head_Frame());
  return true;
}

void Link_Engine::stop_timers() {
  sender_.stop();
  watchdog_.stop();
  retry_.stop();
  pause_.stop();
  pausing_ = false;
  after_pause_ = nullptr;
  port_.hold_events(false);
}

void Link_Engine::end_session() {
  stop_timers();
  stage_ = Stage::Idle;
  port_.close();
}

// ---- Sender, watchdog, retry ----

void Link_Engine::send(Frame frame) {
  // Only queues the frame and arms sender_; no byte leaves in this call, so callers may discard
  // input or change the stage right after it.
  send_buf_ = std::move(frame);
  send_pos_ = 0;
  frame_sent_ = false;
  if (sender_held_) return;
  // The radio's 15 ms count from its reply, not from when this thread got round to it.
  if (reply_at_us_ >= 0)
    sender_.start_from(reply_at_us_, profile_.first_tick_ms);
  else
    sender_.start(profile_.first_tick_ms);
}

void Link_Engine::write_now(uint8_t byte) {
  port_.write_byte(byte);
  port_.flush();
}

bool Link_Engine::take_pending_ack() { return std::exchange(pending_ack_, false); }

// In Byte_Per_Tick form a five-byte frame leaves over five ticks, the first after first_tick_ms
// and four more each next_tick_ms apart, with the watchdog re-armed per byte.
void Link_Engine::sender_tick() {
  if (profile_.sender == Sender_Form::Byte_Per_Tick) {
    if (send_pos_ < send_buf_.size()) {
      write_now(send_buf_[send_pos_++]);
      watchdog_.start(profile_.watchdog_per_byte_ms);
    }
    if (send_pos_ < send_buf_.size()) {
      sender_.start(profile_.next_tick_ms);
      return;
    }
  } else {
    // One byte a write, as the radio's protocol has it; they leave together.
    while (send_pos_ < send_buf_.size()) {
      port_.write_byte(send_buf_[send_pos_++]);
      watchdog_.start(profile_.watchdog_per_byte_ms);
    }
    port_.flush();
  }
  // The reply time-out counts from the frame's last byte.
  watchdog_.start(profile_.watchdog_after_frame_ms);
  sender_.stop();
  frame_sent_ = true;
}

// stop_timers also stops retry_, so it has to come before retry_ is started.
void Link_Engine::watchdog_expired() {
  stop_timers();
  retry_.start(profile_.retry_delay_ms);
  port_.close();
  stage_ = Stage::Retry_Wait;
}

// retry_left_ counts further attempts: with 3, an unanswered session makes four attempts in all
// before failed is called.
void Link_Engine::retry_expired() {
  stop_timers();
  stage_ = Stage::Idle;
  if (retry_left_ > 0) {
    --retry_left_;
    attempt(direction_);
    return;
  }
  if (callbacks_.failed) callbacks_.failed();
}

// While pausing, events are held at the port and received() also returns early, so nothing the
// radio sends in the pause is taken.
void Link_Engine::pause_then(int ms, std::function<void()> next) {
  pausing_ = true;
  after_pause_ = std::move(next);
  port_.hold_events(true);
  pause_.start(ms);
}

// ---- Receive ----

void Link_Engine::received(int event) {
  // The event time is kept so that the next frame's pacing counts from the radio's reply.
  if (event != Serial_Port::Comm_Ev_Receive || pausing_) return;
  reply_at_us_ = port_.event_time_us();
  const int waiting = port_.in_buffer_count();
  switch (stage_) {
    case Stage::Ident: {
      // A partial reply waits: each later receive event checks the count again until the whole
      // reply is in.
      if (waiting < Ident_Reply_Length) return;
      const auto reply = Read_Bytes<Ident_Reply_Length>(port_);
      port_.discard_input();
      take_ident(reply);
      return;
    }
    // The password dialog's profile reads a whole 0x40-byte block here; other profiles read the
    // shorter password reply.
    case Stage::PassWord:
      if (profile_.block_phase == Block_Phase::PassWord_Change) {
        if (waiting < Block_Reply_Length) return;
        const auto reply = Read_Bytes<Block_Reply_Length>(port_);
        port_.discard_input();
        take_change_block(reply);
      } else {
        if (waiting < PassWord_Reply_Length) return;
        const auto reply = Read_Bytes<PassWord_Reply_Length>(port_);
        port_.discard_input();
        take_password(reply);
      }
      return;
    case Stage::Blocks:
      if (direction_ == Link_Direction::Read) {
        if (waiting >= Block_Reply_Length) take_block_reply();
      } else if (waiting > 0) {
        take_write_answer(port_.read_byte());
      }
      return;
    case Stage::Answer:
      if (waiting > 0) take_password_answer(port_.read_byte());
      return;
    case Stage::Idle:
    case Stage::Retry_Wait:
      return;
  }
}

void Link_Engine::take_ident(const std::array<uint8_t, Ident_Reply_Length>& reply) {
  // A reply that is not accepted is dropped without a word; the watchdog ends the attempt.
  if (!Ident_Accepted(reply)) return;
  const Ident_Record record = Parse_Ident(reply);
  acknowledge(profile_.ident_ack, profile_.ident_pause_ms, [this, record] { after_ident(record); });
}

// Alone_Then_Pause writes Byte_Ack at once and defers next until the pause ends; Leads_Next_Frame
// only flags it so the next request starts with it; None sends nothing. Only the first form
// returns without calling next here.
void Link_Engine::acknowledge(Ack_Form form, int pause_ms, std::function<void()> next) {
  switch (form) {
    case Ack_Form::Alone_Then_Pause:
      write_now(Byte_Ack);
      pause_then(pause_ms, std::move(next));
      return;
    case Ack_Form::Leads_Next_Frame:
      pending_ack_ = true;
      break;
    case Ack_Form::None:
      break;
  }
  next();
}

void Link_Engine::after_ident(const Ident_Record& record) {
  if (profile_.ident_parse != Ident_Parse::None) {
    const Ident_Form form = profile_.ident_parse == Ident_Parse::Channel_Editor
                                ? Ident_Form::Channel_Editor
                                : Ident_Form::Whole_Radio;
    Apply_Ident_Bands(record, form);
    for (const auto& [panel, text] : Ident_Panels(record, form)) Write_Status_Panel(panel, text);
  }
  // Without a block phase the port is closed before identified runs, so the callback finds the
  // engine idle; otherwise identified runs first and the session goes on.
  if (profile_.block_phase == Block_Phase::None) {
    end_session();
    if (callbacks_.identified) callbacks_.identified(record);
    return;
  }
  if (callbacks_.identified) callbacks_.identified(record);
  if (profile_.block_phase == Block_Phase::PassWord_Change) {
    stage_ = Stage::PassWord;
    send(Read_Request(PassWord_Change_Address, 0x40, take_pending_ack()));
    // The discard takes place before the queued request leaves, clearing bytes left over from the
    // identification reply.
    port_.discard_input();
  } else if (profile_.password_step == PassWord_Step::Block_3DF0) {
    stage_ = Stage::PassWord;
    block_no_ = 0;
    Frame request = PassWord_Request();
    // PassWord_Request takes no lead flag, so a pending acknowledge is put in front of it here.
    if (take_pending_ack()) request.insert(request.begin(), Byte_Ack);
    send(std::move(request));
    port_.discard_input();
  } else {
    enter_blocks();
  }
}

void Link_Engine::take_password(const std::array<uint8_t, PassWord_Reply_Length>& reply) {
  acknowledge(profile_.password_ack, profile_.password_pause_ms, [this, reply] { check_password(reply); });
}

void Link_Engine::check_password(const std::array<uint8_t, PassWord_Reply_Length>& reply) {
  std::array<int, 16> block{};
  // No 'X' before index 10: dropped without a word; the watchdog ends the attempt.
  if (!Extract_PassWord_Block(reply.data(), static_cast<int>(reply.size()), &block)) return;
  // The block is stored even when the password then fails.
  Link_Setup.PassWord_Block = block;
  if (!PassWord_Passes(block, Link_Setup.Input_PassWord)) {
    refuse_password(false);
    return;
  }
  enter_blocks();
}

// With send_end, Byte_End is written before the port closes; the warning box appears only after
// the session has ended.
void Link_Engine::refuse_password(bool send_end) {
  if (send_end) write_now(Byte_End);
  end_session();
  Warning_Box(profile_.password_refused_text, profile_.password_refused_title, box_parent_);
  if (callbacks_.password_refused) callbacks_.password_refused();
}

// ---- Block phase ----

void Link_Engine::enter_blocks() {
  stage_ = Stage::Blocks;
  watchdog_.stop();
  retry_.stop();
  const bool lead = take_pending_ack();
  const bool read = direction_ == Link_Direction::Read;
  if (profile_.block_phase == Block_Phase::Channel_Interleave) {
    if (read) {
      // Channel reads start at block 1 and alternate record and name blocks; writes start at frame
      // 0, with Write_Step 0 marking the record frame as the next to be answered.
      block_no_ = 1;
      send(Read_Request(Read_Block_Address(read_.base_high, read_.base_low, 1), 0x40, lead));
      port_.discard_input();
    } else {
      block_no_ = 0;
      const int address = Write_Frame_Address(write_.base_high, write_.base_low, 0);
      send(Write_Frame(address, frame_data(address), lead));
      Link_Setup.Write_Step = 0;
    }
  } else if (read) {
    block_no_ = profile_.first_read_block;
    send(Read_Request(Read_Block_Address(read_.base_high, read_.base_low, 1), 0x40, lead));
    port_.discard_input();
  } else {
    const int k = write_.first_frame;
    const int address = Write_Frame_Address(write_.base_high, write_.base_low, k);
    send(Write_Frame(address, frame_data(address), lead));
    // block_no_ is the next frame to send: with first_frame 0 and write_count 3, frames 0, 1 and 2
    // go out and the third Byte_Ack ends the session.
    block_no_ = k + 1;
  }
  if (callbacks_.block_phase_started) callbacks_.block_phase_started();
}

void Link_Engine::take_block_reply() {
  watchdog_.stop();
  const auto reply = Read_Bytes<Block_Reply_Length>(port_);
  port_.discard_input();
  const bool channel = profile_.block_phase == Block_Phase::Channel_Interleave;
  // Write_Step doubles as the read alternation flag: -1 means the reply just taken is a name block
  // requested at Name_Offset.
  const bool name_block = channel && Link_Setup.Write_Step == -1;
  Store_Row(name_block ? replies_.Rx_Block2 : replies_.Rx_Block, block_no_, reply);
  // Every stored block is acknowledged at once, before the next request is queued.
  write_now(Byte_Ack);

  const auto request = [this](int n, int offset) {
    const int address = Read_Block_Address(read_.base_high, read_.base_low, n) + offset;
    send(Read_Request(address, 0x40, false));
  };
  // After a name block the record and name pair is done; the read ends once block_no_ has passed
  // read_count.
  if (channel && name_block) {
    Link_Setup.Write_Step = 0;
    if (block_no_ > read_.read_count) {
      end_session();
      if (callbacks_.read_done) callbacks_.read_done(replies_);
      return;
    }
    request(block_no_, 0);
  } else if (channel) {
    request(block_no_, Name_Offset);
    ++block_no_;
    Link_Setup.Write_Step = -1;
  } else {
    if (block_no_ > read_.read_count) {
      end_session();
      if (callbacks_.read_done) callbacks_.read_done(replies_);
      return;
    }
    request(block_no_, 0);
    ++block_no_;
  }
  if (callbacks_.read_step) callbacks_.read_step(block_no_);
}

void Link_Engine::take_write_answer(int byte) {
  // Anything but a 0x06 for a frame that has left completely is ignored.
  if (byte != Byte_Ack || !frame_sent_) return;
  watchdog_.stop();
  const auto frame = [this](int k, int offset) {
    const int address = Write_Frame_Address(write_.base_high, write_.base_low, k) + offset;
    // Every later write frame is led by Byte_Ack, acknowledging the radio's answer to the one
    // before.
    send(Write_Frame(address, frame_data(address), true));
  };
  if (profile_.block_phase == Block_Phase::Channel_Interleave) {
    // Write_Step 0 means the record frame was answered, so the name frame for the same block
    // follows at Name_Offset and block_no_ moves on.
    if (Link_Setup.Write_Step == 0) {
      frame(block_no_, Name_Offset);
      ++block_no_;
      Link_Setup.Write_Step = -1;
      return;
    }
    Link_Setup.Write_Step = 0;
    if (block_no_ > write_.write_count) {
      end_session();
      if (callbacks_.write_done) callbacks_.write_done();
      return;
    }
    if (callbacks_.write_step) callbacks_.write_step(block_no_);
    frame(block_no_, 0);
    return;
  }
  if (block_no_ >= write_.write_count) {
    end_session();
    if (callbacks_.write_done) callbacks_.write_done();
    return;
  }
  if (callbacks_.write_step) callbacks_.write_step(block_no_);
  frame(block_no_, 0);
  ++block_no_;
}

Line16 Link_Engine::frame_data(int address) const {
  if (callbacks_.frame_data) return callbacks_.frame_data(address);
  Line16 data{};
  // Each image row holds 16 bytes: address 0x1230 reads row 0x123, and an address outside the
  // image gives a zero frame.
  const int row = address / 16;
  if (row < 0 || row >= Image_Rows) return data;
  for (int c = 0; c < 16; ++c) data[c] = static_cast<uint8_t>(Memory.Radio_Image[row][c]);
  return data;
}

// ---- The password dialog's exchange ----

void Link_Engine::take_change_block(const std::array<uint8_t, Block_Reply_Length>& reply) {
  // The block is acknowledged at once and examined only after the pause, while incoming events are
  // held.
  write_now(Byte_Ack);
  pause_then(profile_.password_pause_ms, [this, reply] { check_old_password(reply); });
}

void Link_Engine::check_old_password(const std::array<uint8_t, Block_Reply_Length>& reply) {
  // The block's last 16 bytes are the password block. A reply whose 'X' stands so late
  // that the second password (written back unchanged) would lie past the 69 bytes read is
  // dropped like one without 'X': stale bytes must never reach the radio.
  int head = -1;
  // The 'X' is looked for only in the first ten bytes; the 16-byte password block starts 52 bytes
  // after it.
  for (int i = 0; i < 10; ++i) {
    if (reply[i] == Byte_Write) {
      head = i;
      break;
    }
  }
  constexpr int Block_At = 52;  // the password block's offset from the 'X'
  // Entries 0 to 11 of the block must lie inside the reply; entries 12 to 15 that fall past its
  // end read as PassWord_Missing.
  if (head < 0 || head + Block_At + 11 >= Block_Reply_Length) return;
  std::array<int, 16> block{};
  for (int i = 0; i < 16; ++i) {
    const int at = head + Block_At + i;
    block[i] = at < Block_Reply_Length ? reply[at] : PassWord_Missing;
  }
  Link_Setup.PassWord_Block = block;
  // A missing check callback counts as refusal, which writes Byte_End and ends the session.
  if (!callbacks_.old_password_ok || !callbacks_.old_password_ok(block)) {
    refuse_password(true);
    return;
  }
  watchdog_.stop();
  retry_.stop();
  block_no_ = 0;
  // With no data callback a zero frame is written.
  const Line16 data = callbacks_.password_frame_data ? callbacks_.password_frame_data() : Line16{};
  port_.discard_input();
  send(Write_Frame(PassWord_Address, data, false));
  // The stage may follow send because nothing leaves until sender_ ticks.
  stage_ = Stage::Answer;
}

void Link_Engine::take_password_answer(int byte) {
  // The answer counts only once the whole frame has left: a stray byte must not cut the
  // frame short.
  if (!frame_sent_) return;
  // Any byte is the answer: the session ends, Byte_End is written, the port closes, and the
  // callback gets the byte to judge.
  stop_timers();
  stage_ = Stage::Idle;
  write_now(Byte_End);
  port_.close();
  if (callbacks_.password_answer) callbacks_.password_answer(byte);
}
