#pragma once
// The text form shared by the number files (.dat, .adj, .sig): every number is a sign
// position (a blank, or "-" when negative), its decimal digits and one blank, and every line
// ends with CR LF. A file is read back as one stream of items, whatever its line breaks.
// Each format keeps its own counts and decides which items it wants and what they may hold.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view Number_Line_End = "\r\n";

// Appends `value` in the written form.
void Put_Number(std::string& out, long value);

// A whole number 0..255 with an optional sign; "-0" is 0. Nothing for anything else.
std::optional<int> Byte_Number(std::string_view item);

// How the items of a file are told apart. Blanks, CR and LF always end an item.
struct Number_Syntax {
  bool tab_separates = false;  // otherwise a tab is a character of the item
  // A comma that follows an item (blanks and line ends may stand between) belongs to its
  // end, and any other comma ends an empty item. Otherwise a comma is one more separator.
  bool comma_ends_empty_item = true;
  std::size_t max_item = 32;  // the longest item, examined or not; 0 for any length
};

// Reads the items of a text chunk by chunk, so that a file is read as a stream and no more of
// it than needed. A subclass takes each item as it ends; the reader stops at the first item
// refused or too long and after the last one wanted, and the rest of the input is not looked at.
class Number_Reader {
 public:
  enum class State { Reading, Complete, Invalid };

  Number_Reader(Number_Syntax syntax, long items_wanted) : syntax_(syntax), wanted_(items_wanted) {}
  virtual ~Number_Reader() = default;
  Number_Reader(const Number_Reader&) = delete;
  Number_Reader& operator=(const Number_Reader&) = delete;

  State feed(std::string_view chunk);
  // The input has ended: a last item without a separator still counts.
  State finish();
  State state() const { return state_; }

 protected:
  // Examined item `index` (from 0) has ended; false refuses the input.
  virtual bool take(long index, std::string_view item) = 0;
  // Items not examined are counted and held to the length limit, but neither kept nor taken.
  virtual bool examined(long /*index*/) const { return true; }

 private:
  void end_item();
  void take_item(std::string_view item);

  const Number_Syntax syntax_;
  const long wanted_;
  State state_ = State::Reading;
  long items_ = 0;            // items taken so far
  bool in_item_ = false;
  bool comma_taken_ = true;   // nothing before the first item may end with a comma
  std::string item_;          // the examined item being read
  std::size_t item_length_ = 0;  // characters of the item being read, examined or not
};
