#pragma once
// A pseudo-terminal for end-to-end tests: the program opens the slave path as a serial
// device (through a port map) while the test plays the far end on the master.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

// Writes every byte to the terminal fd, through interruptions and a full buffer; false when
// it gave up on any other error.
bool Write_All(int fd, const uint8_t* data, size_t size);

class Pty_Pair {
 public:
  Pty_Pair();
  ~Pty_Pair();
  Pty_Pair(const Pty_Pair&) = delete;
  Pty_Pair& operator=(const Pty_Pair&) = delete;

  bool ok() const { return master_ >= 0; }
  QString slave_path() const { return slave_path_; }
  int master_fd() const { return master_; }

  // Writes everything to the master side.
  void write(const std::vector<uint8_t>& bytes);
  // What the program has written so far and not yet taken; never blocks.
  std::vector<uint8_t> read_available();

 private:
  int master_ = -1;
  int slave_ = -1;  // kept open so the master never sees a hang-up between opens
  QString slave_path_;
};
