// The whole-radio read and write, timed against the radio emulator behind a paced 9600 bit/s
// pseudo-terminal, each set beside its floor: the line time of every byte that the next step
// waits for, plus the sender's delay before every frame and the pauses after the
// acknowledgements. The lone acknowledgements cross the line during those delays and so add
// nothing. Prints the measured time, the floor and their ratio for each.

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "bench/paced_radio.h"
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

void Print(const char* name, const Result& r) {
  std::printf("%-6s measured %9.1f ms   floor %9.1f ms   ratio %.4f%s\n", name, r.measured_ms, r.floor_ms,
              r.measured_ms / r.floor_ms, r.ok ? "" : "   (FAILED: data differ or wrong box)");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  Paced_Radio line(9600);
  if (!line.ok()) {
    std::fprintf(stderr, "no pseudo-terminal\n");
    return 1;
  }
  Use_Serial serial(line.backend(), [&](int port) { return port == 5 ? line.slave_path() : QString(); });
  Box_Recorder boxes;
  Link_Setup.Comm_Port = 5;
  Link_Setup.Input_PassWord.fill(32);

  for (int a = 0; a < 0x3DF0; ++a) line.radio().memory[a] = static_cast<uint8_t>(a * 29 + (a >> 7));
  const auto before = line.radio().memory;
  for (auto& row : Memory.Radio_Image) row.fill(255);
  line.start();

  Result read;
  {
    Form_Comm_Read form;
    read.measured_ms = Time_Until_Box(boxes, [&] { form.Command_read_Click(); });
    read.ok = boxes.boxes()[0].text == "Complete reading data from the transceiver.";
    for (int r = 0; r < 788 && read.ok; ++r)
      for (int c = 0; c < 16; ++c) read.ok = read.ok && Memory.Radio_Image[r][c] == before[16 * r + c];
  }
  read.floor_ms = Read_Floor(line.byte_ms());

  for (int r = 0; r < 784; ++r)
    for (int c = 0; c < 16; ++c) Memory.Radio_Image[r][c] = static_cast<Cell>(255 - (r + c) % 256);
  Result write;
  {
    Form_Comm_Write form;
    write.measured_ms = Time_Until_Box(boxes, [&] { form.Command_Write_Click(); });
    write.ok = boxes.boxes()[0].text == "Complete Written the data to transceiver.";
  }
  write.floor_ms = Write_Floor(line.byte_ms());
  line.stop();
  for (int r = 0; r < 784 && write.ok; ++r)
    for (int c = 0; c < 16; ++c) write.ok = write.ok && line.radio().memory[16 * r + c] == Memory.Radio_Image[r][c];

  std::printf("Whole-radio transfers at 9600 bit/s over a pseudo-terminal (line time %.4f ms a byte)\n",
              line.byte_ms());
  Print("read", read);
  Print("write", write);
  return read.ok && write.ok ? 0 : 1;
}
