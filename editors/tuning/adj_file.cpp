#include "editors/tuning/adj_file.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void Put_Number(std::string& out, int value) {
  out += value < 0 ? '-' : ' ';
  char digits[12];
  const long magnitude = value < 0 ? -static_cast<long>(value) : value;
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, magnitude);
  out.append(digits, end);
  out += ' ';
}

bool Is_Blank_Or_Line_End(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// A whole number 0..255 with an optional sign; "-0" is 0.
bool Parse_Byte(std::string_view item, Cell& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) negative = item[i++] == '-';
  if (i == item.size()) return false;
  int v = 0;
  for (; i < item.size(); ++i) {
    if (item[i] < '0' || item[i] > '9') return false;
    v = v * 10 + (item[i] - '0');
    if (v > 255) return false;
  }
  if (negative && v != 0) return false;
  value = static_cast<Cell>(v);
  return true;
}

}  // namespace

std::string Adj_File_Text(const Adj_Table& table) {
  std::string out;
  out.reserve(Adj_File_Rows * 82);
  for (int r = 0; r < Adj_File_Rows; ++r) {
    for (int c = 0; c < Adj_File_Cols; ++c) Put_Number(out, table[r][c]);
    out += "\r\n";
  }
  return out;
}

Adj_Reader::State Adj_Reader::feed(std::string_view chunk) {
  for (char c : chunk) {
    if (state_ != State::Reading) break;
    if (Is_Blank_Or_Line_End(c)) {
      if (in_item_) end_item();
    } else if (c == ',') {
      if (in_item_) {
        end_item();
        comma_taken_ = true;
      } else if (!comma_taken_) {
        comma_taken_ = true;
      } else {
        take_item({});  // an empty item: not a number
      }
    } else {
      if (!in_item_) {
        in_item_ = true;
        item_.clear();
      }
      if (item_.size() == Max_Item) {
        state_ = State::Invalid;
        break;
      }
      item_ += c;
    }
  }
  return state_;
}

Adj_Reader::State Adj_Reader::finish() {
  if (state_ == State::Reading && in_item_) end_item();
  if (state_ == State::Reading) state_ = State::Invalid;
  return state_;
}

void Adj_Reader::end_item() {
  in_item_ = false;
  comma_taken_ = false;
  take_item(item_);
}

void Adj_Reader::take_item(std::string_view item) {
  if (!Parse_Byte(item, target_[numbers_ / Adj_File_Cols][numbers_ % Adj_File_Cols])) {
    state_ = State::Invalid;
    return;
  }
  if (++numbers_ == Adj_File_Numbers) state_ = State::Complete;
}

bool Adj_File_Parse(std::string_view text, Adj_Table& target) {
  Adj_Reader reader(target);
  reader.feed(text);
  return reader.finish() == Adj_Reader::State::Complete;
}

bool Adj_File_Write(const QString& path, const Adj_Table& table) {
  if (path.isEmpty()) return false;
  const std::string text = Adj_File_Text(table);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool Adj_File_Read(const QString& path, Adj_Table& table) {
  if (path.isEmpty() || path.contains(QChar(u'\0'))) return false;
  // Opened without blocking and checked before reading: a FIFO or a device would
  // otherwise hang the window or never end.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }

  Adj_Table scratch = table;
  Adj_Reader reader(scratch);
  char buffer[4096];
  while (reader.state() == Adj_Reader::State::Reading) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    if (got == 0) {
      reader.finish();
      break;
    }
    reader.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
  }
  ::close(fd);
  if (reader.state() != Adj_Reader::State::Complete) return false;

  for (int r = 0; r < Adj_File_Rows; ++r)
    for (int c = 0; c < Adj_File_Cols; ++c) table[r][c] = scratch[r][c];
  return true;
}
