// The whole-radio read and write, timed against the radio emulator behind a paced 9600 bit/s
// pseudo-terminal, each set beside its floor: the line time of every byte that the next step
// waits for, plus the sender's delay before every frame and the pauses after the
// acknowledgements. The lone acknowledgements cross the line during those delays and so add
// nothing. Beside each run of the program's dialog the same transfer runs once more without
// Qt (reference_link.h), in turn with it on the same line, so that a machine busy with other
// work slows both alike. Prints, for each round and, with several, for them all: the measured
// times, the floor, both ratios to the floor, the program's ratio to the reference and the
// mean reaction of each (from a reply's last byte to the next byte sent).
// The argument gives the number of rounds (default 1).

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/paced_radio.h"
#include "bench/reference_link.h"
#include "image/radio_memory.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "link/link_profile.h"
#include "link/link_settings.h"
#include "link/protocol.h"
#include "platform/message_box.h"
#include "platform/serial_port.h"

namespace {

constexpr int Sender_Delay_Ms = 15;
constexpr int Blocks = 201, Frames = 784;

struct Result {
  double measured_ms = 0;
  double floor_ms = 0;
  bool ok = false;
  double reaction_ms = 0;  // the mean from a reply's last byte to the next byte sent
};

double Read_Floor(double byte_ms) {
  const int frames = 2 + Blocks;  // Link_Head, password request, block requests
  const int host = 8 + 4 + 5 + (Blocks - 1) * 4;  // the first request carries an 0x06
  const int radio = Ident_Reply_Length + PassWord_Reply_Length + Blocks * Block_Reply_Length;
  return frames * Sender_Delay_Ms + (host + radio) * byte_ms + Long_Pause_Ms;
}

double Write_Floor(double byte_ms) {
  const int frames = 2 + Frames;
  const int host = 8 + 4 + 20 + (Frames - 1) * 21;  // frames after the first carry an 0x06
  const int radio = Ident_Reply_Length + PassWord_Reply_Length + Frames;
  return frames * Sender_Delay_Ms + (host + radio) * byte_ms + 2 * Short_Pause_Ms;
}

// Clicks, then runs the event loop until the dialog's first box.
template <typename Click>
double Time_Until_Box(Box_Recorder& boxes, Click click) {
  boxes.clear();
  QElapsedTimer timer;
  timer.start();
  click();
  while (boxes.boxes().empty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Sums over the rounds.
struct Totals {
  double program_ms = 0, reference_ms = 0, floor_ms = 0;
  double program_reaction_ms = 0, reference_reaction_ms = 0;
  int rounds = 0;
  bool ok = true;
  void add(const Result& program, const Result& reference) {
    ++rounds;
    program_reaction_ms += program.reaction_ms;
    reference_reaction_ms += reference.reaction_ms;
    program_ms += program.measured_ms;
    reference_ms += reference.measured_ms;
    floor_ms += program.floor_ms;
    ok = ok && program.ok && reference.ok;
  }
};

void Print(const char* name, const Result& program, const Result& reference) {
  std::printf("%-6s program %9.1f ms  reference %9.1f ms  floor %9.1f ms   to floor %.4f / %.4f   "
              "program to reference %.4f   reaction %.3f / %.3f ms%s\n",
              name, program.measured_ms, reference.measured_ms, program.floor_ms,
              program.measured_ms / program.floor_ms, reference.measured_ms / program.floor_ms,
              program.measured_ms / reference.measured_ms, program.reaction_ms, reference.reaction_ms,
              program.ok && reference.ok ? "" : "   (FAILED: data differ or wrong box)");
}

void Print(const char* name, const Totals& t) {
  Print(name, Result{t.program_ms, t.floor_ms, t.ok, t.program_reaction_ms / t.rounds},
        Result{t.reference_ms, t.floor_ms, t.ok, t.reference_reaction_ms / t.rounds});
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;

  Paced_Radio line(9600);
  if (!line.ok()) {
    std::fprintf(stderr, "no pseudo-terminal\n");
    return 1;
  }
  Use_Serial serial(line.backend(), [&](int port) { return port == 5 ? line.slave_path() : QString(); });
  Reference_Link reference(line.slave_path(), [&](size_t size) { line.written(size); });
  if (!reference.ok()) {
    std::fprintf(stderr, "the reference cannot open the line\n");
    return 1;
  }
  Box_Recorder boxes;
  Link_Setup.Comm_Port = 5;
  Link_Setup.Input_PassWord.fill(32);
  for (int a = 0; a < 0x3DF0; ++a) line.radio().memory[a] = static_cast<uint8_t>(a * 29 + (a >> 7));

  std::printf("Whole-radio transfers at 9600 bit/s over a pseudo-terminal (line time %.4f ms a byte),\n"
              "the program and the reference taking turns; floor and ratios as in the README\n",
              line.byte_ms());
  Totals read_totals, write_totals;
  for (int round = 1; round <= rounds; ++round) {
    // The radio is touched only while the line is stopped.
    const auto held = line.radio().memory;
    for (auto& row : Memory.Radio_Image) row.fill(255);
    line.start();
    Result read, reference_read;
    {
      Form_Comm_Read form;
      read.measured_ms = Time_Until_Box(boxes, [&] { form.Command_read_Click(); });
      read.ok = boxes.boxes()[0].text == "Complete reading data from the transceiver.";
      for (int r = 0; r < 788 && read.ok; ++r)
        for (int c = 0; c < 16; ++c) read.ok = read.ok && Memory.Radio_Image[r][c] == held[16 * r + c];
    }
    read.floor_ms = reference_read.floor_ms = Read_Floor(line.byte_ms());
    line.stop();
    read.reaction_ms = line.take_mean_reaction_ms();
    line.start();
    const Reference_Result ref_read = reference.read(held.data());
    line.stop();
    reference_read.measured_ms = ref_read.measured_ms;
    reference_read.ok = ref_read.ok;
    reference_read.reaction_ms = line.take_mean_reaction_ms();

    for (int r = 0; r < 784; ++r)
      for (int c = 0; c < 16; ++c) Memory.Radio_Image[r][c] = static_cast<Cell>(255 - (r + c + round) % 256);
    Result write, reference_write;
    line.start();
    {
      Form_Comm_Write form;
      write.measured_ms = Time_Until_Box(boxes, [&] { form.Command_Write_Click(); });
      write.ok = boxes.boxes()[0].text == "Complete Written the data to transceiver.";
    }
    write.floor_ms = reference_write.floor_ms = Write_Floor(line.byte_ms());
    line.stop();
    write.reaction_ms = line.take_mean_reaction_ms();
    for (int r = 0; r < 784 && write.ok; ++r)
      for (int c = 0; c < 16; ++c) write.ok = write.ok && line.radio().memory[16 * r + c] == Memory.Radio_Image[r][c];
    // So that the reference's write shows whether it wrote.
    for (int a = 0; a < 784 * 16; ++a) line.radio().memory[a] ^= 0x5A;
    line.start();
    const Reference_Result ref_write = reference.write();
    line.stop();
    reference_write.measured_ms = ref_write.measured_ms;
    reference_write.ok = ref_write.ok;
    reference_write.reaction_ms = line.take_mean_reaction_ms();
    for (int r = 0; r < 784 && reference_write.ok; ++r)
      for (int c = 0; c < 16; ++c)
        reference_write.ok = reference_write.ok && line.radio().memory[16 * r + c] == Memory.Radio_Image[r][c];

    std::printf("round %d\n", round);
    Print("read", read, reference_read);
    Print("write", write, reference_write);
    std::fflush(stdout);
    read_totals.add(read, reference_read);
    write_totals.add(write, reference_write);
  }
  if (rounds > 1) {
    std::printf("all %d rounds\n", rounds);
    Print("read", read_totals);
    Print("write", write_totals);
  }
  return read_totals.ok && write_totals.ok ? 0 : 1;
}
