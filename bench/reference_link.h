#pragma once
// The whole-radio read and write as a bare sender runs them: no Qt and no event loop, one
// thread that blocks in poll on the line and in a timer file descriptor for its waits. The
// same frames in the same order as the program's read and write dialogs, and the same
// waits: each frame 15 ms after the reply that calls for it was read off the line (after
// the start, or after a pause, for the others); a lone acknowledgement at once and its pause
// after it. What the program takes beyond this is the program's own.

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct Reference_Result {
  double measured_ms = 0;
  bool ok = false;  // every reply arrived and was what the radio holds
};

class Reference_Link {
 public:
  // written(n) is told after every write to the line, with its byte count.
  Reference_Link(const QString& device, std::function<void(size_t)> written);
  ~Reference_Link();
  Reference_Link(const Reference_Link&) = delete;
  Reference_Link& operator=(const Reference_Link&) = delete;

  bool ok() const { return fd_ >= 0 && timer_fd_ >= 0; }

  // Addresses 0x0000 to 0x31FF, checked against memory (the radio's, 0x4010 bytes).
  Reference_Result read(const uint8_t* memory);
  // Image rows 0 to 783.
  Reference_Result write();

 private:
  int64_t now_ns() const;
  void wait_until(int64_t at_ns);
  void send(const std::vector<uint8_t>& frame);
  // Reads until count bytes are in; false after a second without enough. *at_ns: when the
  // read that completed the reply returned. Whatever came beyond count is dropped.
  bool receive(size_t count, std::vector<uint8_t>* reply, int64_t* at_ns);
  // The opening frame, the identification and its acknowledgement, the pause, and the
  // password request; false unless the password reply arrived (in reply).
  bool open_session(int64_t start_ns, int pause_ms, std::vector<uint8_t>* reply, int64_t* at_ns);

  int fd_ = -1;
  int timer_fd_ = -1;
  std::function<void(size_t)> written_;
};
