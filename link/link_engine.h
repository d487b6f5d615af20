#pragma once
// The link engine: the one engine every window that talks to the radio runs, configured by
// the window's Link_Profile (link_profile.h). It owns the window's serial-port control MSC
// (on Link_Setup.Comm_Port, "9600,N,8,1") and its timers: the sender Timer1, the reply watchdog Timer2
// and the retry timer Timer3.
//
// How a window uses it
//   1. Own one:   Link_Engine engine_{Profile_Form_Comm_Read, callbacks, this};
//      The third argument parents the engine's boxes. Destroying the engine (with the
//      window) stops its timers and closes its port; nothing of it runs afterwards.
//   2. Say what to move, before each start:
//        engine_.set_read_region({0x00, 0x00, 200});          // base high, base low, Read_Count
//        engine_.set_write_region({0x00, 0x00, 784});         // base, Write_Count[, first frame]
//   3. Start:  Read/Write buttons call engine_.press(Link_Direction::Read or ::Write).
//        Busy          -> the busy box was shown ("Read-write operating with transceiver .")
//        Port_Failed   -> the profile's port-open box was shown, Link_Setup.Port_Error is -1
//        Started       -> show the progress bar at 0 and Text_Connecting in the label
//      press() grants the profile's restarts for that direction. start(dir, restarts) is the
//      silent start (refused without a word while busy); restart(dir, restarts) drops
//      whatever runs and starts afresh (Link_Restart).
//   4. Cancel/Close button: if (engine_.close_request()) close(); it shows the
//      "don't close the window" box while busy. A window closed by its title-bar box just
//      goes; its destructor (or engine_.stop()) ends the session silently.
//   5. Password box Change event: PassWord_Box_Change(text) (protocol.h).
//
// What the engine does by itself
//   - Sends Link_Head, takes the identification record, acknowledges it as the profile says,
//     and (unless the profile parses nothing) sets the band limits and writes the main
//     window's status-bar panels through Write_Status_Panel (platform/window_actions.h).
//   - Reads the password block at 0x3DF0 into Link_Setup.PassWord_Block and checks it against
//     Link_Setup.Input_PassWord; a refusal closes the port and shows the profile's refusal box
//     ("PassWord Error, Reading Stop"), with no restart.
//   - Block phase, Region:
//       read:  request n covers base + 64 (Block_No - 1); each 69-byte reply is stored whole
//              as row Block_No of the engine's Rx_Block (rows past 256 are never stored) and
//              acknowledged at once; the read ends after the reply with Block_No > Read_Count.
//              The first reply lands in row profile.first_read_block (1: the whole-radio
//              read, whose first address is read twice; 2: the editors).
//       write: frame k covers base + 16 k and carries frame_data(address) (default: image
//              row address / 16); frame first_frame leaves first, then one frame per counted
//              0x06 (a 0x06 counts only once the whole frame has been sent) until Block_No
//              reaches Write_Count.
//     Channel_Interleave: record and name blocks (names in Rx_Block2) or lines alternately,
//     paced by the shared Link_Setup.Write_Step, which the window sets to 0 at its button.
//     PassWord_Change: the password dialog's exchange (see the callbacks).
//   - Never touches Memory.Radio_Image or the window: copying the replies read_done hands over
//     into the image (use Replies_To_Rows in reply_rows.h) and every label, bar and box of the
//     window's own are the window's, from the callbacks below. The replies are the engine's
//     own: a read leaves the rows it did not reach as this engine's earlier reads left them.
//   - A reply time-out closes the port and clears the busy flags; after the profile's retry
//     delay the session starts again from Link_Head while restarts are left, else the
//     failed callback reports. Every start first cancels a pending watchdog and retry.
//   - The counted pauses are short delays on the clock; receive events wait through them.
//
// Callbacks run on the UI thread from timer ticks and receive events. Those that end a
// session (read_done, write_done, identified with Block_Phase::None, failed,
// password_refused, password_answer) run last: the engine touches nothing of itself
// afterwards, so they may show boxes and close the window. The others (read_step,
// write_step, block_phase_started, identified in other phases) must not close the window.

#include <QString>
#include <array>
#include <functional>

#include "link/link_profile.h"
#include "link/link_replies.h"
#include "link/protocol.h"
#include "platform/serial_port.h"
#include "platform/timer.h"

struct Bilingual;
class QWidget;

enum class Link_Direction { Read, Write };

struct Read_Region {
  int base_high = 0;
  int base_low = 0;
  int read_count = 0;  // Read_Count: the read ends after the reply with Block_No > read_count
};

struct Write_Region {
  int base_high = 0;
  int base_low = 0;
  int write_count = 0;  // Write_Count: frames first_frame .. write_count - 1
  int first_frame = 0;  // the tuning editor starts at 24
};

struct Link_Callbacks {
  // The record accepted (bands and panels already written, when the profile parses).
  std::function<void(const Ident_Record&)> identified;
  // Region or channel read: a block request went out; block_no is Block_No after it.
  std::function<void(int block_no)> read_step;
  // Region or channel write: a counted 0x06 queues frame block_no (Block_No before the
  // increment); the channel editor's name lines do not call it.
  std::function<void(int block_no)> write_step;
  // The first block frame is queued (the password check passed).
  std::function<void()> block_phase_started;
  // Port closed; Rx_Block (and Rx_Block2) hold the replies of the read. They live in the
  // engine: copy them before anything that may close the window.
  std::function<void(const Link_Replies& replies)> read_done;
  std::function<void()> write_done;  // port closed; every frame acknowledged
  // No restart left after a time-out; the engine shows nothing itself.
  std::function<void()> failed;
  // After the engine's refusal box.
  std::function<void()> password_refused;
  // Write frames by radio address; empty: Memory.Radio_Image row address / 16.
  std::function<Line16(int address)> frame_data;

  // PassWord_Change only.
  // Whether the exchange may go on with the block just read (Link_Setup.PassWord_Block holds it too):
  // normally PassWord_Passes(block, Old_PassWord). Without it the exchange is refused.
  std::function<bool(const std::array<int, 16>& block)> old_password_ok;
  // The 16 data bytes of the frame to 0x3DF0.
  std::function<Line16()> password_frame_data;
  // The radio answered the frame (any byte, once the frame is out); 'E' sent, port closed.
  std::function<void(int answer)> password_answer;
};

class Link_Engine {
 public:
  // What the session waits for. Busy_Read and Busy_Write are "a session runs" (any stage
  // from Ident to Answer) in the direction of the session.
  enum class Stage {
    Idle,        // nothing runs, or the session ended
    Ident,       // Link_Stage 0: the identification record is awaited
    PassWord,    // Link_Stage 1: the password block (or the 0x3DC0 block) is awaited
    Blocks,      // Link_Ok: block replies or write answers
    Answer,      // Link_Stage 2: the answer to the password frame
    Retry_Wait,  // after a time-out: port closed, busy flags clear, Timer3 counting
  };
  enum class Start_Result { Started, Busy, Port_Failed };

  explicit Link_Engine(const Link_Profile& profile, Link_Callbacks callbacks = {},
                       QWidget* box_parent = nullptr);
  ~Link_Engine();
  Link_Engine(const Link_Engine&) = delete;
  Link_Engine& operator=(const Link_Engine&) = delete;

  void set_callbacks(Link_Callbacks callbacks) { callbacks_ = std::move(callbacks); }
  void set_read_region(const Read_Region& region) { read_ = region; }
  void set_write_region(const Write_Region& region) { write_ = region; }

  // Start button.
  Start_Result press(Link_Direction direction);
  // Read_Start / Write_Start with restarts granted: false when busy (silently) or when the
  // port failed to open (its box shown).
  bool start(Link_Direction direction, int restarts);
  // Link_Restart: closes the port, drops whatever runs or waits, starts afresh.
  bool restart(Link_Direction direction, int restarts);
  // Ends whatever runs or waits, silently: timers stopped, busy flags clear, port closed.
  void stop();
  // Cancel/Close button: false, with the refusal box, while busy; else closes the port.
  bool close_request();
  // While a session runs: `text` in the busy box ("Operate prompt"), and true. A window's
  // button that must wait for its transfer asks this first and stops when it is true.
  bool warn_if_busy(const Bilingual& text) const;
  // While held, a frame waits before its first byte: the sender does not count down (nor,
  // so, the reply watchdog it arms). Release starts the wait before the first byte afresh.
  // A frame already begun goes on.
  void hold_sender(bool hold);

  // Port_Open: the profile's box on failure, unless silent (Port_Probe). Sets Link_Setup.Port_Error.
  bool open_port(bool silent = false);
  void close_port() { port_.close(); }
  bool port_is_open() const { return port_.is_open(); }
  Serial_Port& port() { return port_; }

  Stage stage() const { return stage_; }
  bool busy() const;
  bool busy_read() const { return busy() && direction_ == Link_Direction::Read; }
  bool busy_write() const { return busy() && direction_ == Link_Direction::Write; }
  Link_Direction direction() const { return direction_; }
  int block_no() const { return block_no_; }
  int retry_left() const { return retry_left_; }
  bool frame_sent() const { return frame_sent_; }
  const Link_Profile& profile() const { return profile_; }
  const Link_Replies& replies() const { return replies_; }

 private:
  bool attempt(Link_Direction direction);
  void stop_timers();
  void send(Frame frame);
  // A lone byte: it leaves at once.
  void write_now(uint8_t byte);
  bool take_pending_ack();
  void sender_tick();
  void watchdog_expired();
  void retry_expired();
  void pause_then(int ms, std::function<void()> next);
  // Acknowledges a reply as the profile says, then goes on (after the pause, if any).
  void acknowledge(Ack_Form form, int pause_ms, std::function<void()> next);
  void received(int event);

  void take_ident(const std::array<uint8_t, Ident_Reply_Length>& reply);
  void after_ident(const Ident_Record& record);
  void take_password(const std::array<uint8_t, PassWord_Reply_Length>& reply);
  void check_password(const std::array<uint8_t, PassWord_Reply_Length>& reply);
  void take_change_block(const std::array<uint8_t, Block_Reply_Length>& reply);
  void check_old_password(const std::array<uint8_t, Block_Reply_Length>& reply);
  void refuse_password(bool send_end);
  void enter_blocks();
  void take_block_reply();
  void take_write_answer(int byte);
  void take_password_answer(int byte);
  Line16 frame_data(int address) const;
  // Stops everything and closes the port; the session is over.
  void end_session();

  Link_Profile profile_;
  Link_Callbacks callbacks_;
  QWidget* box_parent_ = nullptr;
  Serial_Port port_;
  Timer sender_;    // Timer1
  Timer watchdog_;  // Timer2
  Timer retry_;     // Timer3
  Timer pause_;     // the counted pause

  Stage stage_ = Stage::Idle;
  Link_Direction direction_ = Link_Direction::Read;
  Read_Region read_;
  Write_Region write_;
  Frame send_buf_;
  size_t send_pos_ = 0;
  bool frame_sent_ = false;
  bool sender_held_ = false;
  bool pending_ack_ = false;  // the next frame starts with 0x06
  bool pausing_ = false;
  // When the reply being handled arrived (port clock, us); -1 when no reply leads to the
  // next frame (a start, the end of a pause), whose wait then counts from now.
  int64_t reply_at_us_ = -1;
  std::function<void()> after_pause_;
  int block_no_ = 0;
  int retry_left_ = 0;
  Link_Replies replies_;
};
