/*
 * Writes numbers in the shared text form and reads them back. Put_Number appends one number and
 * Byte_Number checks one item. Number_Reader splits streamed text into items and hands each one to
 * the subclass through take_item. It stops when the wanted count is reached or an item fails.
 */
#include "image/number_file.h"

#include <charconv>

// Example: -7 gives "-7 " and 42 gives " 42 ".
void Put_Number(std::string& out, long value) {
  out += value < 0 ? '-' : ' ';
  char digits[24];
  // Through unsigned, so that the most negative value has a magnitude too.
  const unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, magnitude);
  out.append(digits, end);
  out += ' ';
}

std::optional<int> Byte_Number(std::string_view item) {
  std::size_t i = 0;
  bool negative = false;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) negative = item[i++] == '-';
  if (i == item.size()) return std::nullopt;
  int v = 0;
  for (; i < item.size(); ++i) {
    if (item[i] < '0' || item[i] > '9') return std::nullopt;
    v = v * 10 + (item[i] - '0');
    // The limit is checked after each digit, so a long digit string fails as soon as it passes
    // 255: "256" stops at its third digit.
    if (v > 255) return std::nullopt;
  }
  if (negative && v != 0) return std::nullopt;
  return v;
}

Number_Reader::State Number_Reader::feed(std::string_view chunk) {
  for (char c : chunk) {
    if (state_ != State::Reading) break;
    if (c == ' ' || c == '\r' || c == '\n' || (c == '\t' && syntax_.tab_separates) ||
        (c == ',' && !syntax_.comma_ends_empty_item)) {
      if (in_item_) end_item();
    } else if (c == ',') {
      if (in_item_) {
        end_item();
        comma_taken_ = true;
      } else if (!comma_taken_) {
        comma_taken_ = true;
      } else {
        take_item({});
      }
    } else {
      if (!in_item_) {
        in_item_ = true;
        item_.clear();
        item_length_ = 0;
      }
      // Skipped items are held to the limit as well: a file that is no number file then
      // fails one character past the limit instead of being read to its end.
      if (syntax_.max_item != 0 && item_length_ == syntax_.max_item) {
        state_ = State::Invalid;
        break;
      }
      ++item_length_;
      if (examined(items_)) item_ += c;
    }
  }
  return state_;
}

Number_Reader::State Number_Reader::finish() {
  if (state_ == State::Reading && in_item_) end_item();
  // Still reading after the last item means fewer items arrived than wanted.
  if (state_ == State::Reading) state_ = State::Invalid;
  return state_;
}

void Number_Reader::end_item() {
  in_item_ = false;
  comma_taken_ = false;
  take_item(item_);
}

void Number_Reader::take_item(std::string_view item) {
  const long index = items_++;
  if (examined(index) && !take(index, item)) {
    state_ = State::Invalid;
    return;
  }
  if (items_ == wanted_) state_ = State::Complete;
}
