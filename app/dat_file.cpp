#include "app/dat_file.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int Items_Per_Row = 3 + Image_Cols;
constexpr long Items_Needed = static_cast<long>(Items_Per_Row) * Image_Rows;

void Put_Number(std::string& out, int value) {
  out += value < 0 ? '-' : ' ';
  char digits[12];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value < 0 ? -static_cast<long>(value) : value);
  out.append(digits, end);
  out += ' ';
}

bool Is_Separator(char c) { return c == ' ' || c == '\r' || c == '\n'; }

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

std::string Dat_Text(const Image_Table& image) {
  std::string out;
  out.reserve(static_cast<std::size_t>(Image_Rows) * 96);
  for (int k = 0; k < Image_Rows; ++k) {
    Put_Number(out, k / 16);
    Put_Number(out, k % 16);
    Put_Number(out, k);
    for (int c = 0; c < Image_Cols; ++c) Put_Number(out, image[k][c]);
    out += "\r\n";
  }
  return out;
}

Dat_Reader::State Dat_Reader::feed(std::string_view chunk) {
  for (char c : chunk) {
    if (state_ != State::Reading) break;
    if (Is_Separator(c)) {
      if (in_item_) end_item();
    } else if (c == ',') {
      if (in_item_) {
        end_item();
        comma_taken_ = true;
      } else if (after_item_ && !comma_taken_) {
        comma_taken_ = true;
      } else {
        take_item({});
        after_item_ = true;
        comma_taken_ = true;
      }
    } else {
      if (!in_item_) {
        in_item_ = true;
        item_.clear();
      }
      if (items_ % Items_Per_Row >= 3) {
        if (item_.size() == Max_Item) {
          state_ = State::Invalid;
          break;
        }
        item_ += c;
      }
    }
  }
  return state_;
}

Dat_Reader::State Dat_Reader::finish() {
  if (state_ == State::Reading && in_item_) end_item();
  if (state_ == State::Reading) state_ = State::Invalid;
  return state_;
}

void Dat_Reader::end_item() {
  in_item_ = false;
  after_item_ = true;
  comma_taken_ = false;
  take_item(item_);
}

void Dat_Reader::take_item(std::string_view item) {
  const long place = items_ % Items_Per_Row;
  const long row = items_ / Items_Per_Row;
  ++items_;
  if (place >= 3 && !Parse_Byte(item, target_[row][place - 3])) {
    state_ = State::Invalid;
    return;
  }
  if (items_ == Items_Needed) state_ = State::Complete;
}

bool Dat_Parse(std::string_view text, Image_Table& target) {
  Dat_Reader reader(target);
  reader.feed(text);
  return reader.finish() == Dat_Reader::State::Complete;
}

bool Dat_File_Save(const QString& path, const Image_Table& image) {
  const std::string text = Dat_Text(image);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool Dat_File_Save(const QString& path) { return Dat_File_Save(path, Radio_Image); }

bool Dat_File_Load(const QString& path, Image_Table& image) {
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

  auto scratch = std::make_unique<Image_Table>(image);
  Dat_Reader reader(*scratch);
  char buffer[16384];
  while (reader.state() == Dat_Reader::State::Reading) {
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
  if (reader.state() != Dat_Reader::State::Complete) return false;

  for (int k = 0; k < Image_Rows; ++k)
    for (int c = 0; c < Image_Cols; ++c) image[k][c] = (*scratch)[k][c];
  return true;
}

bool Dat_File_Load(const QString& path) { return Dat_File_Load(path, Radio_Image); }
