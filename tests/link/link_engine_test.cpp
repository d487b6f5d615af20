/*
 * Exercises Link_Engine, the session runner that talks to the radio emulator through the shared
 * serial port. A press or start opens the port and sends the opening frame. It then takes the
 * identification and the password block, and either requests blocks (read) or sends 16-byte frames
 * (write), each step paced by fixed pauses and reported through Link_Callbacks. The helpers cut
 * the emulator's log into units, drop the opening frame and recover each unit's start time.
 * Recorder counts every callback, so tests can check steps, completions, failures and refusals.
 * The tests pin request addresses, the row layout of the reply tables, where acknowledgements go,
 * how bytes are flushed, time-outs and retries per profile, pending-retry cancellation, port
 * contention between engines, and the password checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "image/radio_memory.h"
#include "link/link_engine.h"
#include "link/link_settings.h"
#include "tests/support/link_fixture.h"
#include "texts/bilingual.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Link_Head as a byte vector, so it can be compared with a unit.
Bytes Head() { return Bytes(Link_Head.begin(), Link_Head.end()); }

void Fill_Pattern(Radio_Emulator& radio) {
  // Varying bytes for every address below 0x3DF0, so each stored row can be checked byte by byte;
  // for a = 0x101, 7 * 257 + 1 = 1800, stored as 8.
  for (int a = 0; a < 0x3DF0; ++a) radio.memory[a] = static_cast<uint8_t>(a * 7 + (a >> 8));
}

// The units the radio saw, from the first opening frame on, without the opening frame.
std::vector<Bytes> After_Head(const Radio_Emulator& radio) {
  std::vector<Bytes> out(radio.units.begin(), radio.units.end());
  // Only a leading opening frame is dropped; the frames sent again by later attempts stay in the
  // list.
  if (!out.empty() && out.front() == Head()) out.erase(out.begin());
  return out;
}

// Times of the program's bytes that begin each unit, in order.
std::vector<int64_t> Unit_Times(const Radio_Emulator& radio) {
  std::vector<int64_t> times;
  // Units split host_bytes in order, so adding each unit's size moves to the first byte of the
  // next one; units of 8, 1 and 4 bytes start at indexes 0, 8 and 9.
  size_t at = 0;
  for (const auto& unit : radio.units) {
    times.push_back(radio.host_bytes[at].at_ms);
    at += unit.size();
  }
  return times;
}

// Counts each callback and keeps the step numbers in order; failed_at stays -1 until a failure is
// reported.
struct Recorder {
  std::vector<int> read_steps, write_steps;
  int read_done = 0, write_done = 0, failed = 0, refused = 0, identified = 0;
  int64_t failed_at = -1;
  Link_Callbacks callbacks(Clock& clock) {
    Link_Callbacks c;
    c.identified = [this](const Ident_Record&) { ++identified; };
    c.read_step = [this](int n) { read_steps.push_back(n); };
    c.write_step = [this](int n) { write_steps.push_back(n); };
    c.read_done = [this](const Link_Replies&) { ++read_done; };
    c.write_done = [this] { ++write_done; };
    // Holds the clock by reference, so the callbacks must not outlive the fixture's clock.
    c.failed = [this, &clock] {
      ++failed;
      failed_at = clock.now_ms();
    };
    c.password_refused = [this] { ++refused; };
    return c;
  }
};

class Link_Engine_Test : public Link_Fixture {
 protected:
  Recorder rec;
};

}  // namespace

TEST_F(Link_Engine_Test, WholeRadioReadTakesTheFirstAddressTwiceAndStoresRows1To201) {
  Fill_Pattern(radio);
  Link_Engine engine(Profile_Form_Comm_Read, rec.callbacks(clock));
  // A reference to the engine's own table, taken before the session, is enough to see the rows it
  // stores.
  const Rx_Table& Rx_Block = engine.replies().Rx_Block;
  engine.set_read_region({0, 0, 200});
  ASSERT_EQ(engine.press(Link_Direction::Read), Link_Engine::Start_Result::Started);
  EXPECT_TRUE(engine.busy_read());
  run_until([&] { return rec.read_done == 1; });

  const auto requests = radio.units_starting(0x53);
  // One password-block request plus 201 block requests for rows 1 to 201.
  ASSERT_EQ(requests.size(), 202u);
  EXPECT_EQ(requests[0], (Bytes{0x53, 0x3D, 0xF0, 0x10}));
  EXPECT_EQ(requests[1], (Bytes{0x53, 0x00, 0x00, 0x40}));
  EXPECT_EQ(requests[2], (Bytes{0x53, 0x00, 0x00, 0x40}));
  EXPECT_EQ(requests[3], (Bytes{0x53, 0x00, 0x40, 0x40}));
  // Row 201 asks for 64 * 199 = 12736 = 0x31C0.
  EXPECT_EQ(requests.back(), (Bytes{0x53, 0x31, 0xC0, 0x40}));
  // Row n (n >= 2) holds 64 (n - 2); rows 1 and 2 both hold address 0.
  for (int row : {1, 2, 3, 100, 201}) {
    // Row 3 reads address 64 and row 100 reads 6272; row 1 repeats address 0.
    const int address = row == 1 ? 0 : 64 * (row - 2);
    const auto data = Block_Data(Rx_Block[row]);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(data[i], radio.memory[address + i]) << row << ":" << i;
  }
  // Row 1 reports no step, so the 200 steps run from 2 to 201.
  EXPECT_EQ(rec.read_steps.size(), 200u);
  EXPECT_EQ(rec.read_steps.front(), 2);
  EXPECT_EQ(rec.read_steps.back(), 201);
  EXPECT_FALSE(engine.busy());
  EXPECT_FALSE(engine.port_is_open());
  // The fixture's panels were filled from this session's identification reply.
  EXPECT_EQ(panels[8], " 136-- 174");
  EXPECT_EQ(panels[2], "RM5120");
  EXPECT_TRUE(boxes.boxes().empty());
}

// The acknowledgements and pauses of the opening exchange, window by window: a lone 0x06
// is out before its pause starts and the next frame leaves only after the pause.
TEST_F(Link_Engine_Test, OpeningExchangeAcknowledgesAsEachWindowDoes) {
  struct Row {
    const char* name;
    const Link_Profile& profile;
    Read_Region region;
    std::vector<Bytes> units;  // after the opening frame, up to and with the first block request
    // Least time from each unit to the next; 0: the same tick; -1: not looked at.
    std::vector<int> gaps;
  };
  const Bytes ack{0x06}, password{0x53, 0x3D, 0xF0, 0x10};
  // Read dialog: the second 0x06 leaves in the same tick as the first request. Option editor: the
  // second 0x06 leaves alone and the request waits Short_Pause_Ms + 15. Tuning editor: no password
  // exchange at all.
  const std::vector<Row> rows = {
      {"read dialog", Profile_Form_Comm_Read, {0, 0, 200},
       {ack, password, ack, {0x53, 0x00, 0x00, 0x40}},
       {Long_Pause_Ms + 15, -1, 0}},
      {"option editor", Profile_frm_option, {0x0E, 0, 8},
       {ack, password, ack, {0x53, 0x0E, 0x00, 0x40}},
       {Long_Pause_Ms + 15, -1, Short_Pause_Ms + 15}},
      {"tuning editor", Profile_frm_Adj_Txp, {0x3C, 0, 8}, {ack, {0x53, 0x3C, 0x00, 0x40}}, {0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    radio.clear_log();
    Link_Engine engine(r.profile, rec.callbacks(clock));
    engine.set_read_region(r.region);
    ASSERT_EQ(engine.press(Link_Direction::Read), Link_Engine::Start_Result::Started);
    // Waits only until enough units have arrived; later ones are cut off below.
    run_until([&] { return After_Head(radio).size() >= r.units.size(); });
    auto units = After_Head(radio);
    units.resize(std::min(units.size(), r.units.size()));
    EXPECT_EQ(units, r.units);
    const auto times = Unit_Times(radio);
    for (size_t i = 0; i < r.gaps.size(); ++i) {
      // Unit_Times keeps the opening frame at index 0, so times[i + 1] belongs to unit i of
      // After_Head.
      const int64_t gap = times[i + 2] - times[i + 1];
      if (r.gaps[i] == 0) {
        EXPECT_EQ(gap, 0) << "a leading 0x06 goes with its frame, unit " << i;
      } else if (r.gaps[i] > 0) {
        EXPECT_GE(gap, r.gaps[i]) << "the pause after a lone 0x06, unit " << i;
      }
    }
    // Ends this row's session before the next row's engine opens the port.
    engine.stop();
  }
}

TEST_F(Link_Engine_Test, NoRadioReadMakesFourAttemptsAndFailsAfterAbout16Seconds) {
  // Port 6 leads to the fixture's no_radio device, which only records what is written.
  Link_Setup.Comm_Port = 6;
  Link_Engine engine(Profile_Form_Comm_Read, rec.callbacks(clock));
  engine.set_read_region({0, 0, 200});
  ASSERT_EQ(engine.press(Link_Direction::Read), Link_Engine::Start_Result::Started);
  // The time-out falls 1015 ms after the start: still busy 1 ms before, idle at it.
  clock.advance(1015 - 1);
  EXPECT_TRUE(engine.busy_read());
  clock.advance(1);
  EXPECT_FALSE(engine.busy()) << "timed out 1015 ms after the start";
  EXPECT_FALSE(engine.port_is_open());
  EXPECT_EQ(engine.stage(), Link_Engine::Stage::Retry_Wait);
  run_until([&] { return rec.failed == 1; });
  // Each attempt is 1015 ms until the time-out plus a 3000 ms retry wait; four attempts end at
  // 16060 ms.
  EXPECT_EQ(rec.failed_at, 4 * (1015 + 3000));
  // Every attempt sends only the opening frame.
  EXPECT_EQ(no_radio.written.size(), 4 * Link_Head.size());
  clock.advance(60000);
  // A minute later there is still just one failure: nothing runs after the report.
  EXPECT_EQ(rec.failed, 1);
  EXPECT_TRUE(boxes.boxes().empty()) << "the engine leaves the failure report to the window";
}

TEST_F(Link_Engine_Test, SecondWindowFailsAtItsPortOpenWhileTheFirstHoldsThePort) {
  Link_Engine first(Profile_Form_Comm_Read, rec.callbacks(clock));
  first.set_read_region({0, 0, 4});
  Link_Engine second(Profile_frm_option);
  ASSERT_EQ(first.press(Link_Direction::Read), Link_Engine::Start_Result::Started);
  // The second engine's open fails while the first session holds the port; it shows a box and does
  // not start.
  EXPECT_EQ(second.press(Link_Direction::Write), Link_Engine::Start_Result::Port_Failed);
  EXPECT_EQ(Link_Setup.Port_Error, -1);
  EXPECT_FALSE(second.busy());
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Communication Port Open Error ！");
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
  run_until([&] { return rec.read_done == 1; });
  // Once the first session has closed the port, the same press starts.
  EXPECT_EQ(second.press(Link_Direction::Write), Link_Engine::Start_Result::Started);
}

TEST_F(Link_Engine_Test, StartDuringAPendingRetryCancelsIt) {
  // The write dialog: no restart, failure report 5000 ms after the time-out (at 6015).
  radio.silent = true;
  Link_Engine engine(Profile_Form_Comm_Write, rec.callbacks(clock));
  engine.set_write_region({0, 0, 16});
  ASSERT_EQ(engine.press(Link_Direction::Write), Link_Engine::Start_Result::Started);
  // At 5990 ms the report is still pending.
  clock.advance(5990);
  ASSERT_EQ(engine.stage(), Link_Engine::Stage::Retry_Wait);

  // A new Write whose identification is still awaited when the old report falls due.
  radio.silent = false;
  // With a 100 ms reply delay the new session is still waiting for its identification at 6015 ms.
  radio.reply_delay_ms = 100;
  ASSERT_EQ(engine.press(Link_Direction::Write), Link_Engine::Start_Result::Started);
  run_until([&] { return rec.write_done == 1 || rec.failed == 1; });
  EXPECT_EQ(rec.write_done, 1);
  EXPECT_EQ(rec.failed, 0) << "the earlier report must not act on the new session";

  // The same for a read with restarts: the old retry (due at 4015) neither restarts the
  // new session nor uses up its restarts.
  Link_Engine reader(Profile_frm_option, rec.callbacks(clock));
  const int heads_before = radio.heads;
  radio.silent = true;
  reader.set_read_region({0x0E, 0, 8});
  reader.press(Link_Direction::Read);
  clock.advance(4000);
  ASSERT_EQ(reader.stage(), Link_Engine::Stage::Retry_Wait);
  radio.silent = false;
  reader.press(Link_Direction::Read);
  run_until([&] { return rec.read_done == 1; });
  // The new session used none of its restarts.
  EXPECT_EQ(reader.retry_left(), 3);
  // One head from the silent attempt and one from the new session; the stale retry sent none.
  EXPECT_EQ(radio.heads - heads_before, 2);
  clock.advance(10000);
  EXPECT_EQ(rec.failed, 0);
}

TEST_F(Link_Engine_Test, RefusedPasswordEndsTheSessionWithoutRestart) {
  radio.set_passwords("123456", "654321");
  // A zero-filled Input_PassWord stands for no password typed since start-up.
  Link_Setup.Input_PassWord.fill(0);  // no box edited since start-up
  Link_Engine engine(Profile_Form_Comm_Read, rec.callbacks(clock));
  engine.set_read_region({0, 0, 200});
  engine.press(Link_Direction::Read);
  run_until([&] { return rec.refused == 1; });
  EXPECT_FALSE(engine.busy());
  EXPECT_FALSE(engine.port_is_open());
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "PassWord Error, Reading Stop");
  EXPECT_EQ(boxes.boxes()[0].title, "Operate Prompt");
  // The identification reply of the refused session still fills the panels.
  EXPECT_EQ(panels[8], " 136-- 174") << "the identification of that session still counts";
  clock.advance(30000);
  // Thirty seconds later there is still one head and no failure: a refusal is final.
  EXPECT_EQ(radio.heads, 1);
  EXPECT_EQ(rec.failed, 0);

  // The second password typed passes.
  PassWord_Box_Change("654321");
  engine.set_read_region({0, 0, 2});
  engine.press(Link_Direction::Read);
  run_until([&] { return rec.read_done == 1; });
}

TEST_F(Link_Engine_Test, ShiftedPasswordReplyComparesOnlyBytesItHolds) {
  radio.set_passwords("123456", "654321");
  PassWord_Box_Change("654321");
  Link_Engine engine(Profile_Form_Comm_Read, rec.callbacks(clock));
  engine.set_read_region({0, 0, 2});
  // A shift of 4 keeps both passwords inside the 20-byte reply, so the check passes.
  radio.password_shift = 4;  // both passwords still inside the 20 bytes
  engine.press(Link_Direction::Read);
  run_until([&] { return rec.read_done == 1; });

  radio.password_shift = 5;  // the second password's last byte is past them
  radio.clear_log();
  engine.press(Link_Direction::Read);
  run_until([&] { return rec.refused == 1; });
  // With a shift of 5 the last byte of the second password is outside the reply. Its slot in
  // PassWord_Block holds PassWord_Missing and the check refuses.
  EXPECT_EQ(Link_Setup.PassWord_Block[11], PassWord_Missing);

  radio.password_shift = 10;  // no 'X' before index 10: dropped, the watchdog ends it
  engine.press(Link_Direction::Read);
  // A shift of 10 drops the block; only the watchdog ends the session, after about 1015 ms, with
  // no second refusal.
  clock.advance(1100);
  EXPECT_EQ(engine.stage(), Link_Engine::Stage::Retry_Wait);
  EXPECT_EQ(rec.refused, 1);
  engine.stop();
}

TEST_F(Link_Engine_Test, WholeRadioWriteSendsEveryFrameAndIgnoresStrayBytes) {
  // Row r, cell c holds (16r + c) * 5 mod 256, so each frame's data can be checked against the
  // emulator's memory.
  for (int r = 0; r < 784; ++r)
    for (int c = 0; c < 16; ++c) Memory.Radio_Image[r][c] = static_cast<Cell>((r * 16 + c) * 5 & 0xFF);
  Link_Engine engine(Profile_Form_Comm_Write, rec.callbacks(clock));
  engine.set_write_region({0, 0, 784});
  engine.press(Link_Direction::Write);

  // Junk between frames, and a 0x06 while a frame has not yet left, count for nothing.
  run_until([&] { return engine.block_no() == 10 && !engine.frame_sent(); });
  radio.to_host(Bytes{0x06});
  run_until([&] { return engine.frame_sent(); });
  // Bytes other than 0x06 after the frame has left are ignored as well.
  radio.to_host(Bytes{0x00, 0x15});
  run_until([&] { return rec.write_done == 1; });

  const auto frames = radio.units_starting(0x58);
  ASSERT_EQ(frames.size(), 784u);
  EXPECT_EQ(Bytes(frames[0].begin(), frames[0].begin() + 4), (Bytes{0x58, 0x00, 0x00, 0x10}));
  // Frame k goes to address 16k; the last, 783, goes to 12528 = 0x30F0.
  EXPECT_EQ(Bytes(frames.back().begin(), frames.back().begin() + 4), (Bytes{0x58, 0x30, 0xF0, 0x10}));
  for (int k = 0; k < 784; ++k) {
    ASSERT_EQ((frames[k][1] << 8 | frames[k][2]), 16 * k) << k;
    for (int c = 0; c < 16; ++c) ASSERT_EQ(radio.memory[16 * k + c], Memory.Radio_Image[k][c]);
  }
  // Frame 0 alone goes without a leading 0x06: the unit before it is the lone 0x06
  // of the password block, and every later frame follows an 0x06 of its own.
  EXPECT_EQ(rec.write_steps.size(), 783u);
  // Frame 0 reports no step, so the 783 steps run from 1 to 783.
  EXPECT_EQ(rec.write_steps.front(), 1);
  EXPECT_EQ(rec.write_steps.back(), 783);
  // Memory is shared program state; every cell goes back to 255 for the tests that follow.
  for (auto& row : Memory.Radio_Image) row.fill(255);
}

// A frame's bytes leave the port together, each lone 0x06 at once, and nothing stays behind
// in the output buffer when the session ends.
TEST_F(Link_Engine_Test, EachFrameLeavesInOneFlush) {
  struct Row {
    const char* name;
    const Link_Profile& profile;
    Link_Direction direction;
    std::vector<size_t> departures;  // bytes in each flush, in order
  };
  // Both regions are set below, so each row has a region for its direction.
  const std::vector<Row> rows = {
      // Head, 06, password request, 06, frame 0, then 06 + frame for frames 1 and 2.
      {"write dialog", Profile_Form_Comm_Write, Link_Direction::Write, {8, 1, 4, 1, 20, 21, 21}},
      // Head, 06, password request, 06 + first request, then 06 and a request per block.
      {"read dialog", Profile_Form_Comm_Read, Link_Direction::Read, {8, 1, 4, 5, 1, 4, 1, 4, 1}},
      {"main window, a byte a tick", Profile_MDImain, Link_Direction::Read, std::vector<size_t>(8, 1)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    radio.clear_log();
    Link_Engine engine(r.profile, rec.callbacks(clock));
    engine.set_read_region({0, 0, 2});
    engine.set_write_region({0, 0, 3});
    engine.press(r.direction);
    run_until([&] { return !engine.busy(); });
    std::vector<size_t> departures;
    size_t flushed = 0;
    for (size_t at : radio.flushes) {
      // flushes holds running byte totals; differences give bytes per flush, and flushes that add
      // nothing are skipped.
      if (at > flushed) departures.push_back(at - flushed);
      flushed = at;
    }
    EXPECT_EQ(departures, r.departures);
    // The last flush must cover every byte the engine wrote.
    EXPECT_EQ(flushed, radio.host_bytes.size()) << "bytes left unflushed";
  }
}

// Work in the receive event before the next frame is queued (a progress bar redrawn) does
// not add to the 15 ms: they count from the answer's arrival.
TEST_F(Link_Engine_Test, TheWaitBeforeAFrameCountsFromTheAnswersArrival) {
  constexpr int Handler_Ms = 4;
  Link_Callbacks callbacks = rec.callbacks(clock);
  // The progress step uses 4 ms of clock time inside the receive event.
  callbacks.write_step = [&](int) { clock.advance(Handler_Ms); };
  Link_Engine engine(Profile_Form_Comm_Write, callbacks);
  engine.set_write_region({0, 0, 4});
  engine.press(Link_Direction::Write);
  run_until([&] { return !engine.busy(); });
  std::vector<int64_t> frame_times;
  const auto times = Unit_Times(radio);
  for (size_t i = 0; i < radio.units.size(); ++i)
    if (radio.units[i][0] == 0x58) frame_times.push_back(times[i]);
  ASSERT_EQ(frame_times.size(), 4u);
  for (size_t k = 1; k < frame_times.size(); ++k)
    EXPECT_EQ(frame_times[k] - frame_times[k - 1], radio.reply_delay_ms + 15) << "frame " << k;
}

TEST_F(Link_Engine_Test, WriteTimeOutIsNotRetried) {
  // The emulator answers three times and then stays silent.
  radio.stop_after_replies = 3;  // identification, password block, first answer
  Link_Engine engine(Profile_Form_Comm_Write, rec.callbacks(clock));
  engine.set_write_region({0, 0, 784});
  engine.press(Link_Direction::Write);
  run_until([&] { return rec.failed == 1; });
  EXPECT_EQ(radio.heads, 1);
  // Frame 0 is answered and frame 1 is not, so two frames leave and the opening frame is not sent
  // again.
  EXPECT_EQ(radio.units_starting(0x58).size(), 2u);
  // 1000 ms after the last byte of the unanswered frame, then 5000 ms.
  EXPECT_EQ(rec.failed_at, radio.host_bytes.back().at_ms + 1000 + 5000);
}

TEST_F(Link_Engine_Test, ChannelEditorInterleavesRecordsAndNames) {
  Fill_Pattern(radio);
  // Record bytes 38 and 39 are patched so the channel data can be checked in panel 4.
  radio.record_patch = {{38, 'C'}, {39, 'H'}};
  // Band limits and panel 14 get markers so the test can show that the channel read leaves them
  // alone.
  Memory.Band_D_Low = 1;
  Memory.Band_D_High = 2;
  panels[14] = "kept";
  Link_Engine engine(Profile_frm_chann, rec.callbacks(clock));
  const Rx_Table& Rx_Block = engine.replies().Rx_Block;
  const Rx_Table& Rx_Block2 = engine.replies().Rx_Block2;
  engine.set_read_region({0, 0, 51});
  ASSERT_EQ(engine.press(Link_Direction::Read), Link_Engine::Start_Result::Started);
  Link_Setup.Write_Step = 0;
  run_until([&] { return rec.read_done == 1; });

  auto requests = radio.units_starting(0x53);
  requests.erase(requests.begin());  // the password block
  // 51 records and 51 names requested in turn: 102 after the password block.
  ASSERT_EQ(requests.size(), 102u);
  EXPECT_EQ(requests.front(), (Bytes{0x53, 0x00, 0x00, 0x40}));
  EXPECT_EQ(requests[1], (Bytes{0x53, 0x10, 0x00, 0x40}));
  EXPECT_EQ(requests[2], (Bytes{0x53, 0x00, 0x40, 0x40}));
  // Pair k asks for 64 (k - 1) and 0x1000 + 64 (k - 1); pair 51 asks for 0x0C80 and 0x1C80.
  EXPECT_EQ(requests.back(), (Bytes{0x53, 0x1C, 0x80, 0x40}));
  // A 5-byte unit would be a 0x06 sent together with a request; this profile sends none.
  for (const auto& unit : After_Head(radio)) EXPECT_NE(unit.size(), 5u) << "no leading 0x06";
  for (int k : {1, 51}) {
    const auto records = Block_Data(Rx_Block[k]);
    // Names are stored one row further down than records: name row k + 1 goes with record row k.
    const auto names = Block_Data(Rx_Block2[k + 1]);
    EXPECT_EQ(records[0], radio.memory[64 * (k - 1)]) << k;
    EXPECT_EQ(names[63], radio.memory[0x1000 + 64 * (k - 1) + 63]) << k;
  }
  EXPECT_EQ(panels[4].left(2), "CH") << "record bytes 38 and 39 lead panel 4";
  EXPECT_EQ(panels[14], "kept");
  EXPECT_EQ(Memory.Band_D_Low, 1);
  EXPECT_EQ(Memory.Band_D_High, 2);

  // The write: 402 frames, records and names alternately, rows 0..200 and 256..456.
  for (int r : {0, 200, 256, 456}) Memory.Radio_Image[r].fill(static_cast<Cell>(r % 251));
  radio.clear_log();
  engine.set_write_region({0, 0, 200});
  ASSERT_EQ(engine.press(Link_Direction::Write), Link_Engine::Start_Result::Started);
  Link_Setup.Write_Step = 0;
  run_until([&] { return rec.write_done == 1; });
  const auto frames = radio.units_starting(0x58);
  // Write region rows 0 to 200 give 201 record frames plus 201 name frames.
  ASSERT_EQ(frames.size(), 402u);
  EXPECT_EQ(frames[0].size(), 20u);
  // Image row 256 goes to address 256 * 16 = 0x1000.
  EXPECT_EQ(Bytes(frames[1].begin(), frames[1].begin() + 4), (Bytes{0x58, 0x10, 0x00, 0x10}));
  EXPECT_EQ(frames[1][4], 256 % 251) << "image row 256";
  // The last frame carries row 456, at 0x1000 + 200 * 16 = 0x1C80.
  EXPECT_EQ(Bytes(frames.back().begin(), frames.back().begin() + 4), (Bytes{0x58, 0x1C, 0x80, 0x10}));
  EXPECT_EQ(frames.back()[4], 456 % 251);
  EXPECT_EQ(frames[400][4], 200);
  EXPECT_EQ(rec.write_steps.front(), 1);
  // The steps run from 1 to 200.
  EXPECT_EQ(rec.write_steps.back(), 200);
  for (auto& row : Memory.Radio_Image) row.fill(255);
}

TEST_F(Link_Engine_Test, RegionTransfersOfTheEditors) {
  Fill_Pattern(radio);
  struct Row {
    const char* name;
    const Link_Profile& profile;
    Read_Region read;
    int first_row, last_row;
    // Reads start at row 2, which reports no step, so the steps start at 3.
    std::vector<int> steps;  // read_step values
  };
  const std::vector<Row> rows = {
      {"option", Profile_frm_option, {0x0E, 0, 8}, 2, 9, {3, 4, 5, 6, 7, 8, 9}},
      {"FM", Profile_frm_FM, {0x30, 0, 4}, 2, 5, {3, 4, 5}},
      {"two-tone", Profile_Signalling, {0x2D, 0, 12}, 2, 13, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"tuning", Profile_frm_Adj_Txp, {0x3C, 0, 8}, 2, 9, {3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Recorder local;
    radio.clear_log();
    Link_Engine engine(r.profile, local.callbacks(clock));
    const Rx_Table& Rx_Block = engine.replies().Rx_Block;
    engine.set_read_region(r.read);
    engine.press(Link_Direction::Read);
    run_until([&] { return local.read_done == 1; });
    EXPECT_EQ(local.read_steps, r.steps);
    // Row r holds base + 64 (r - 2); option row 9 reads 0x0E00 + 448.
    const int base = r.read.base_high << 8;
    for (int row = r.first_row; row <= r.last_row; ++row) {
      const auto data = Block_Data(Rx_Block[row]);
      ASSERT_EQ(data[0], radio.memory[base + 64 * (row - 2)]) << row;
    }
    // The row after the last one read keeps its zero contents.
    EXPECT_EQ(Rx_Block[r.last_row + 1][1], 0) << "nothing past the last reply";
  }
}

// A window's replies are its engine's: another window's read, over the same rows, leaves
// them alone, and read_done hands over the engine's own tables.
TEST_F(Link_Engine_Test, EachEngineKeepsItsOwnReplies) {
  Fill_Pattern(radio);
  Link_Engine option(Profile_frm_option, rec.callbacks(clock));
  option.set_read_region({0x0E, 0, 8});
  option.press(Link_Direction::Read);
  run_until([&] { return rec.read_done == 1; });
  // A snapshot of the option engine's tables, compared after the FM read.
  const auto kept = std::make_unique<Link_Replies>(option.replies());

  const Link_Replies* handed = nullptr;
  Link_Callbacks callbacks;
  callbacks.read_done = [&](const Link_Replies& replies) { handed = &replies; };
  Link_Engine fm(Profile_frm_FM, callbacks);
  fm.set_read_region({0x30, 0, 4});
  fm.press(Link_Direction::Read);
  run_until([&] { return handed != nullptr; });
  // read_done hands over the engine's own tables, not a copy.
  EXPECT_EQ(handed, &fm.replies());
  // FM row 2 holds base 0x30 << 8 = 0x3000.
  EXPECT_EQ(Block_Data(fm.replies().Rx_Block[2])[0], radio.memory[0x3000]);
  // FM reads rows 2 to 5, so row 6 stays default.
  EXPECT_EQ(fm.replies().Rx_Block[6], Rx_Row{}) << "never written by this engine";
  EXPECT_TRUE(option.replies().Rx_Block == kept->Rx_Block);
  EXPECT_TRUE(option.replies().Rx_Block2 == kept->Rx_Block2);
}

TEST_F(Link_Engine_Test, TuningWriteTakesItsRowsFromTheCallerAndLeadsEveryFrameWithAck) {
  Recorder local;
  Link_Callbacks callbacks = local.callbacks(clock);
  // Each row's bytes come from the caller: row (address - 0x3C00) / 16 is filled with its own row
  // number.
  callbacks.frame_data = [](int address) {
    Line16 line;
    line.fill(static_cast<uint8_t>((address - 0x3C00) / 16));
    return line;
  };
  Link_Engine engine(Profile_frm_Adj_Txp, callbacks);
  engine.set_write_region({0x3C, 0, 28, 24});
  engine.press(Link_Direction::Write);
  run_until([&] { return local.write_done == 1; });
  const auto units = After_Head(radio);
  // This region gives rows 24 to 27, at 0x3C00 + 16 * 24 = 0x3D80 through 0x3DB0, each frame led
  // by its own 0x06.
  const std::vector<Bytes> expected_heads = {
      {0x06}, {0x58, 0x3D, 0x80, 0x10}, {0x06}, {0x58, 0x3D, 0x90, 0x10},
      {0x06}, {0x58, 0x3D, 0xA0, 0x10}, {0x06}, {0x58, 0x3D, 0xB0, 0x10}};
  ASSERT_EQ(units.size(), expected_heads.size());
  for (size_t i = 0; i < units.size(); ++i)
    EXPECT_EQ(Bytes(units[i].begin(), units[i].begin() + std::min<size_t>(4, units[i].size())),
              expected_heads[i]);
  // Each 0x06 leaves with its frame, in the same tick.
  const auto times = Unit_Times(radio);
  // Index 0 is the opening frame, so each odd index is a 0x06 and the next index is its frame.
  for (size_t i = 1; i < times.size(); i += 2) EXPECT_EQ(times[i], times[i + 1]);
  EXPECT_EQ(radio.memory[0x3D80], 24);
  // 0x3DBF is the last byte of row 27.
  EXPECT_EQ(radio.memory[0x3DBF], 27);
  // The first frame reports no step.
  EXPECT_EQ(local.write_steps, (std::vector<int>{25, 26, 27}));
}

TEST_F(Link_Engine_Test, ARowOutsideRxBlockIsNeverStored) {
  Link_Engine engine(Profile_frm_option, rec.callbacks(clock));
  // A 300-row region runs past the rows the table shows here; the run must still finish, within
  // 120000 ms.
  engine.set_read_region({0, 0, 300});
  engine.press(Link_Direction::Read);
  run_until([&] { return rec.read_done == 1; }, 120000);
  // Row 256 keeps the 64 (n - 2) layout: 64 * 254.
  EXPECT_EQ(Block_Data(engine.replies().Rx_Block[256])[0], radio.memory[64 * 254]);
}

TEST_F(Link_Engine_Test, BusyWindowRefusesStartAndClose) {
  Link_Engine engine(Profile_Form_Comm_Read, rec.callbacks(clock));
  engine.set_read_region({0, 0, 200});
  engine.press(Link_Direction::Read);
  // A second press during the session is refused with a box.
  EXPECT_EQ(engine.press(Link_Direction::Read), Link_Engine::Start_Result::Busy);
  EXPECT_FALSE(engine.start(Link_Direction::Read, 3)) << "the silent start says nothing";
  // Closing is refused with a box while the session runs.
  EXPECT_FALSE(engine.close_request());
  EXPECT_EQ(box_texts(),
            (std::vector<QString>{"Read-write operating with transceiver .",
                                  QString::fromUtf8("Read-write operating，don't close the window. ,")}));
  EXPECT_TRUE(engine.busy());
  engine.stop();
  EXPECT_FALSE(engine.busy());
  EXPECT_FALSE(engine.port_is_open());
  EXPECT_TRUE(engine.close_request());
  clock.advance(10000);
  // After stop, no callback fires, even after ten seconds.
  EXPECT_EQ(rec.read_done + rec.failed, 0) << "a stopped session reports nothing";
}

TEST_F(Link_Engine_Test, ChineseTextsFollowTheLanguageFlag) {
  Language.Lang_Chinese = 1;
  // Port 9 cannot open, which brings the port-error box in its Chinese text and title.
  Link_Setup.Comm_Port = 9;
  Link_Engine engine(Profile_Form_Comm_Read);
  EXPECT_EQ(engine.press(Link_Direction::Read), Link_Engine::Start_Result::Port_Failed);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8("通讯端口打开错误，请正确设置通讯端口 ！"));
  EXPECT_EQ(boxes.boxes()[0].title, QString::fromUtf8("操作提示"));
}

namespace {

// Stands in for a password-change dialog: it checks the old password, supplies the new frame and
// records the radio's answer.
struct Change_Dialog {
  Recorder rec;
  std::vector<int> answers;
  QString old_password = "123456";
  Link_Callbacks callbacks(Clock& clock) {
    Link_Callbacks c = rec.callbacks(clock);
    c.old_password_ok = [this](const std::array<int, 16>& block) {
      // The typed old password is padded to six places with 32; the remaining places stay 0.
      std::array<int, 17> typed{32, 32, 32, 32, 32, 32};
      for (int i = 0; i < old_password.size() && i < 6; ++i) typed[i] = old_password[i].unicode();
      return PassWord_Passes(block, typed);
    };
    c.password_frame_data = [] {
      Line16 data{};
      const char* fresh = "abcdef";
      for (int i = 0; i < 6; ++i) data[i] = static_cast<uint8_t>(fresh[i]);
      // The new first password is followed by the current second password from PassWord_Block, so
      // only the first changes.
      for (int i = 0; i < 6; ++i) data[6 + i] = static_cast<uint8_t>(Link_Setup.PassWord_Block[6 + i]);
      return data;
    };
    c.password_answer = [this](int answer) { answers.push_back(answer); };
    return c;
  }
};

}  // namespace

TEST_F(Link_Engine_Test, PasswordChangeExchange) {
  radio.set_passwords("123456", "654321");
  Change_Dialog dialog;
  Link_Engine engine(Profile_Form_Write_PassWord, dialog.callbacks(clock));
  // The password dialog uses start with step 0 rather than press.
  ASSERT_TRUE(engine.start(Link_Direction::Write, 0));
  run_until([&] { return dialog.answers.size() == 1; });
  EXPECT_EQ(dialog.answers[0], 0x06);
  const auto units = After_Head(radio);
  // A lone 0x06, the request for 0x3DC0, a lone 0x06, the frame to 0x3DF0, then a single 0x45.
  ASSERT_EQ(units.size(), 5u);
  EXPECT_EQ(units[0], (Bytes{0x06}));
  EXPECT_EQ(units[1], (Bytes{0x53, 0x3D, 0xC0, 0x40}));
  EXPECT_EQ(units[2], (Bytes{0x06}));
  EXPECT_EQ(Bytes(units[3].begin(), units[3].begin() + 4), (Bytes{0x58, 0x3D, 0xF0, 0x10}));
  EXPECT_EQ(units[4], (Bytes{0x45}));
  const std::string written(radio.memory.begin() + 0x3DF0, radio.memory.begin() + 0x3DFC);
  // Twelve bytes from 0x3DF0: the new first password, then the kept second one.
  EXPECT_EQ(written, "abcdef654321");
  EXPECT_EQ(radio.memory[0x3DFC], 0);
  EXPECT_FALSE(engine.port_is_open());
  EXPECT_FALSE(engine.busy());
  // The password profile fills none of the fixture's panels.
  EXPECT_TRUE(panels.empty()) << "the password dialog parses nothing";
}

TEST_F(Link_Engine_Test, PasswordChangeRefusesAWrongOldPasswordWithEnd) {
  radio.set_passwords("123456", "654321");
  Change_Dialog dialog;
  dialog.old_password = "000000";
  Link_Engine engine(Profile_Form_Write_PassWord, dialog.callbacks(clock));
  engine.start(Link_Direction::Write, 0);
  run_until([&] { return dialog.rec.refused == 1; });
  const auto units = After_Head(radio);
  // With a wrong old password no frame is sent: after the second 0x06 only 0x45 follows.
  ASSERT_EQ(units.size(), 4u);
  EXPECT_EQ(units[2], (Bytes{0x06}));
  EXPECT_EQ(units[3], (Bytes{0x45}));
  EXPECT_EQ(box_texts(), (std::vector<QString>{"Old PassWord Error, Writeing Stop"}));
  // The radio's first password is left unchanged.
  EXPECT_EQ(radio.memory[0x3DF0], '1');
}

TEST_F(Link_Engine_Test, PasswordChangeAnswerCountsOnlyAfterTheWholeFrame) {
  radio.set_passwords("123456", "654321");
  Change_Dialog dialog;
  Link_Engine engine(Profile_Form_Write_PassWord, dialog.callbacks(clock));
  engine.start(Link_Direction::Write, 0);
  run_until([&] { return engine.stage() == Link_Engine::Stage::Answer; });
  // 100 ms into the frame, while it is still going out a byte every 15 ms, a 0x06 is injected.
  clock.advance(100);  // a few bytes of the frame are out, one byte every 15 ms
  radio.to_host(Bytes{0x06});
  run_until([&] { return dialog.answers.size() == 1; });
  // The early 0x06 neither cuts the frame short nor counts as its answer.
  EXPECT_EQ(radio.units_starting(0x58).at(0).size(), 20u) << "the frame went out whole";
  EXPECT_EQ(radio.units.back(), (Bytes{0x45}));
  EXPECT_EQ(std::string(radio.memory.begin() + 0x3DF0, radio.memory.begin() + 0x3DF6), "abcdef");
}

TEST_F(Link_Engine_Test, PasswordChangeDropsABlockWhoseSecondPasswordLiesPastTheReply) {
  radio.set_passwords("123456", "654321");
  Change_Dialog dialog;
  Link_Engine engine(Profile_Form_Write_PassWord, dialog.callbacks(clock));
  // The same engine runs twice, with 5 and 6 prefix bytes before the password block.
  for (int shift : {5, 6}) {
    SCOPED_TRACE(shift);
    radio.block_prefix.assign(shift, 0x00);
    dialog.rec.failed = 0;
    dialog.answers.clear();
    engine.start(Link_Direction::Write, 0);
    run_until([&] { return dialog.rec.failed == 1 || !dialog.answers.empty(); });
    if (shift == 5) {
      EXPECT_EQ(dialog.answers, std::vector<int>{0x06}) << "the second password is inside";
    } else {
      // With a shift of 6 the block is dropped without a refusal, and the watchdog reports
      // failure.
      EXPECT_EQ(dialog.rec.failed, 1) << "dropped; the watchdog ends the exchange";
    }
  }
  // Both runs leave the radio's second password in place.
  EXPECT_EQ(std::string(radio.memory.begin() + 0x3DF6, radio.memory.begin() + 0x3DFC), "654321");
}
