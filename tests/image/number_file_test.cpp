/*
 * Tests number text helpers and the streaming item reader. A Number_Reader subclass is fed text in
 * any chunks and splits it into items. Each item is passed with its index to take(), unless
 * examined() says to skip it. feed() and finish() report Reading, Complete or Invalid, and
 * finish() also ends a last item that has no separator after it. Number_Syntax chooses whether a
 * tab separates items, whether repeated commas make empty items, and the longest item allowed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "image/number_file.h"

namespace {

// Keeps every item it takes; refuses the item "bad"; leaves items at `skip_every` places
// unexamined.
class Item_Log : public Number_Reader {
 public:
  Item_Log(Number_Syntax syntax, long wanted, long skip_every = 0)
      : Number_Reader(syntax, wanted), skip_every_(skip_every) {}
  std::vector<std::string> items;
  std::vector<long> indexes;

 private:
  // With skip_every 2, even indexes from 0 are skipped, so the first item goes unexamined.
  bool examined(long index) const override { return skip_every_ == 0 || index % skip_every_ != 0; }
  bool take(long index, std::string_view item) override {
    indexes.push_back(index);
    items.emplace_back(item);
    // A false return is what turns the reader Invalid.
    return item != "bad";
  }
  long skip_every_;
};

constexpr Number_Syntax Strict{};  // comma rule, 32 characters, tabs inside items
// A max_item of 0 means no length limit, as the 10000-character item below shows.
constexpr Number_Syntax Loose{.tab_separates = true, .comma_ends_empty_item = false, .max_item = 0};

using Items = std::vector<std::string>;

// Put_Number appends a blank for a non-negative value or a minus otherwise, then the digits and
// one trailing blank. LONG_MIN is written out in full.
TEST(Number_Text, SignPositionDigitsAndABlank) {
  struct {
    long value;
    const char* text;
  } cases[] = {{0, " 0 "}, {7, " 7 "}, {255, " 255 "}, {-1, "-1 "}, {-32768, "-32768 "},
               {LONG_MAX, " 9223372036854775807 "}, {LONG_MIN, "-9223372036854775808 "}};
  for (const auto& c : cases) {
    std::string out = "x";
    Put_Number(out, c.value);
    EXPECT_EQ(out, std::string("x") + c.text) << c.value;
  }
}

// One optional sign, leading zeros and values 0..255 are accepted, so "-0" is 0 but "-1" is not.
// Blanks, points, double signs and overlong digit runs give no value.
TEST(Number_Text, ByteNumbers) {
  struct {
    const char* item;
    std::optional<int> value;
  } cases[] = {{"0", 0},          {"255", 255},     {"007", 7},     {"+7", 7},
               {"-0", 0},         {"-00", 0},       {"256", {}},    {"-1", {}},
               {"", {}},          {"-", {}},        {"+", {}},      {"+-1", {}},
               {"--0", {}},       {"1a", {}},       {" 1", {}},     {"1.0", {}},
               {"99999999999999999999", {}}};
  for (const auto& c : cases) EXPECT_EQ(Byte_Number(c.item), c.value) << '"' << c.item << '"';
}

TEST(Number_Reader_Items, CommaRule) {
  struct {
    const char* name;
    std::string text;
    Items strict;  // with the comma rule
    Items loose;   // with commas as plain separators
  } cases[] = {
      {"comma between items", "1,2", {"1", "2"}, {"1", "2"}},
      {"blanks and line ends around a comma", "1 \r\n, \n2", {"1", "2"}, {"1", "2"}},
      {"leading comma", ",1", {"", "1"}, {"1"}},
      {"two commas", "1,,2", {"1", "", "2"}, {"1", "2"}},
      {"two commas across a line end", "1,\r\n,2", {"1", "", "2"}, {"1", "2"}},
      {"three commas", "1,,,2", {"1", "", "", "2"}, {"1", "2"}},
      {"a trailing comma", "1,", {"1"}, {"1"}},
  };
  for (const auto& c : cases) {
    Item_Log strict(Strict, 100);
    strict.feed(c.text);
    strict.finish();
    EXPECT_EQ(strict.items, c.strict) << c.name;
    Item_Log loose(Loose, 100);
    loose.feed(c.text);
    loose.finish();
    EXPECT_EQ(loose.items, c.loose) << c.name;
  }

  // A tab is part of an item unless the syntax makes it a separator.
  Item_Log strict(Strict, 100), loose(Loose, 100);
  strict.feed("1\t2 3");
  loose.feed("1\t2 3");
  strict.finish();
  loose.finish();
  EXPECT_EQ(strict.items, (Items{"1\t2", "3"}));
  EXPECT_EQ(loose.items, (Items{"1", "2", "3"}));
}

TEST(Number_Reader_Items, ChunkBoundariesChangeNothing) {
  const std::string text = " 12 ,\r\n,-3,  +45\t6,,7 8";
  Item_Log whole(Strict, 100);
  whole.feed(text);
  // 100 items are wanted but fewer are present, so finish() reports Invalid.
  EXPECT_EQ(whole.finish(), Number_Reader::State::Invalid) << "fewer items than wanted";
  // Every chunk size from 1 byte to the whole text must give the same items, so a part item and a
  // pending comma must carry across feed() calls.
  for (std::size_t chunk = 1; chunk <= text.size(); ++chunk) {
    Item_Log pieces(Strict, 100);
    for (std::size_t at = 0; at < text.size(); at += chunk) pieces.feed(std::string_view(text).substr(at, chunk));
    pieces.finish();
    EXPECT_EQ(pieces.items, whole.items) << "chunk " << chunk;
  }
}

TEST(Number_Reader_Items, ItemLengthLimit) {
  // Exactly 32 characters is still within the strict limit.
  const std::string longest(32, '9');
  Item_Log at_limit(Strict, 2);
  EXPECT_EQ(at_limit.feed(longest + " 1 "), Number_Reader::State::Complete);
  EXPECT_EQ(at_limit.items, (Items{longest, "1"}));

  // One character more fails at once, before the item ends.
  Item_Log past(Strict, 2);
  EXPECT_EQ(past.feed(longest + "9"), Number_Reader::State::Invalid);
  EXPECT_TRUE(past.items.empty());
  EXPECT_EQ(past.finish(), Number_Reader::State::Invalid);

  // Unexamined items are held to it as well: the reader stops one character past the limit
  // whatever the item, so a long run of text is never read to its end.
  Item_Log skipping(Strict, 2, 2);
  EXPECT_EQ(skipping.feed(longest + " 5 "), Number_Reader::State::Complete);
  EXPECT_EQ(skipping.items, (Items{"5"}));
  EXPECT_EQ(skipping.indexes, (std::vector<long>{1}));
  Item_Log skipped_too_long(Strict, 2, 2);
  EXPECT_EQ(skipped_too_long.feed(longest + "9"), Number_Reader::State::Invalid);
  // Once Invalid, the reader stays Invalid and later input is never taken.
  EXPECT_EQ(skipped_too_long.feed(" 5 "), Number_Reader::State::Invalid);
  EXPECT_TRUE(skipped_too_long.items.empty());

  // No limit takes any length.
  const std::string huge(10000, '1');
  Item_Log unlimited(Loose, 1);
  EXPECT_EQ(unlimited.feed(huge + " "), Number_Reader::State::Complete);
  EXPECT_EQ(unlimited.items, (Items{huge}));
}

TEST(Number_Reader_Items, StopsAfterTheLastWantedItemOrTheFirstRefused) {
  Item_Log complete(Strict, 3);
  EXPECT_EQ(complete.feed("1 2 3 bad ,,, " + std::string(100, 'x')), Number_Reader::State::Complete);
  // Once Complete, further text, even "bad" or a long run, is ignored.
  EXPECT_EQ(complete.feed("more bad"), Number_Reader::State::Complete);
  EXPECT_EQ(complete.finish(), Number_Reader::State::Complete);
  EXPECT_EQ(complete.items, (Items{"1", "2", "3"}));

  // The last wanted item ends at the end of the input as well.
  Item_Log at_end(Strict, 3);
  // "3" has no separator after it, so the reader is still Reading until finish() ends that item.
  EXPECT_EQ(at_end.feed("1 2 3"), Number_Reader::State::Reading);
  EXPECT_EQ(at_end.finish(), Number_Reader::State::Complete);

  Item_Log refused(Strict, 5);
  EXPECT_EQ(refused.feed("1 bad 3 4 5 "), Number_Reader::State::Invalid);
  EXPECT_EQ(refused.feed("6 "), Number_Reader::State::Invalid);
  EXPECT_EQ(refused.finish(), Number_Reader::State::Invalid);
  EXPECT_EQ(refused.items, (Items{"1", "bad"}));

  Item_Log empty(Strict, 1);
  // Nothing was fed but one item was wanted, so finish() reports Invalid.
  EXPECT_EQ(empty.finish(), Number_Reader::State::Invalid);
  EXPECT_TRUE(empty.items.empty());
}

}  // namespace
