/*
 * Opens a pseudo-terminal pair with a raw slave and a non-blocking master, and moves bytes on the
 * master side; when openpty fails both descriptors stay -1, which ok() reports.
 */
#include "tests/support/pty_pair.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

Pty_Pair::Pty_Pair() {
  char name[256] = {};
  if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
    master_ = slave_ = -1;
    return;
  }
  // Raw both ways: no echo and no line editing before the program sets the line up.
  termios tio{};
  if (tcgetattr(slave_, &tio) == 0) {
    cfmakeraw(&tio);
    tcsetattr(slave_, TCSANOW, &tio);
  }
  // Without O_NONBLOCK, read_available would block on an empty master instead of returning.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  slave_path_ = QString::fromLocal8Bit(name);
}

Pty_Pair::~Pty_Pair() {
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
}

bool Write_All(int fd, const uint8_t* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    // A short write resumes where it stopped; zero, EINTR and EAGAIN retry straight away, so a
    // full buffer is waited out by looping.
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      return false;
    }
  }
  return true;
}

void Pty_Pair::write(const std::vector<uint8_t>& bytes) { Write_All(master_, bytes.data(), bytes.size()); }

std::vector<uint8_t> Pty_Pair::read_available() {
  std::vector<uint8_t> out;
  uint8_t buf[512];
  for (;;) {
    const ssize_t n = ::read(master_, buf, sizeof buf);
    // Zero or an error, EAGAIN on an empty buffer included, ends the drain.
    if (n <= 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  return out;
}
