#pragma once
// Golden files: what the program produced once, committed, so that a change meant to keep
// behaviour shows the first line or byte it moved. On a mismatch the output is also written
// into the test's working directory as <golden name>.actual, ready for a diff.
//
// A test target that uses it defines GOLDEN_DIR, the folder of its golden files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

inline std::string Golden_Path(const std::string& name) { return std::string(GOLDEN_DIR) + "/" + name; }

inline std::string Read_Whole_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace golden_detail {

inline void Write_Actual(const std::string& golden_path, const std::string& actual) {
  const std::string name = std::filesystem::path(golden_path).filename().string() + ".actual";
  std::ofstream(name, std::ios::binary) << actual;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (start < text.size()) {
    std::string::size_type end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

inline std::string Hex(const std::string& bytes, size_t from, size_t to) {
  std::ostringstream out;
  for (size_t i = from; i < std::min(to, bytes.size()); ++i)
    out << (i == from ? "" : " ") << std::hex << std::setw(2) << std::setfill('0')
        << (static_cast<unsigned>(static_cast<unsigned char>(bytes[i])));
  return out.str();
}

}  // namespace golden_detail

// Text compared line by line (lines end at LF; a CR stays part of its line). The message
// names the first line that differs, with both texts, and how many lines differ in all.
inline ::testing::AssertionResult Same_Lines_As_Golden(const std::string& actual, const std::string& golden_path) {
  const std::string golden = Read_Whole_File(golden_path);
  if (actual == golden) return ::testing::AssertionSuccess();
  golden_detail::Write_Actual(golden_path, actual);
  const auto want = golden_detail::Lines(golden), got = golden_detail::Lines(actual);
  size_t first = 0, differing = 0;
  for (size_t i = std::max(want.size(), got.size()); i-- > 0;) {
    const std::string* w = i < want.size() ? &want[i] : nullptr;
    const std::string* g = i < got.size() ? &got[i] : nullptr;
    if (w && g && *w == *g) continue;
    ++differing;
    first = i;
  }
  auto at = [](const std::vector<std::string>& lines, size_t i) {
    return i < lines.size() ? "\"" + lines[i] + "\"" : std::string("(no line)");
  };
  return ::testing::AssertionFailure() << golden_path << ": " << differing << " of " << want.size()
                                       << " lines differ (or the line ends); first at line " << first + 1 << " (index "
                                       << first << ")\n  golden: " << at(want, first)
                                       << "\n  actual: " << at(got, first);
}

// Bytes compared one by one. The message names the first offset that differs, with the
// bytes around it on both sides, and both lengths.
inline ::testing::AssertionResult Same_Bytes_As_Golden(const std::vector<uint8_t>& bytes,
                                                       const std::string& golden_path) {
  const std::string actual(bytes.begin(), bytes.end());
  const std::string golden = Read_Whole_File(golden_path);
  if (actual == golden) return ::testing::AssertionSuccess();
  golden_detail::Write_Actual(golden_path, actual);
  size_t first = 0;
  while (first < actual.size() && first < golden.size() && actual[first] == golden[first]) ++first;
  const size_t from = first < 8 ? 0 : first - 8;
  return ::testing::AssertionFailure() << golden_path << ": golden has " << golden.size() << " bytes, actual "
                                       << actual.size() << "; first difference at byte " << first
                                       << "\n  golden from byte " << from << ": "
                                       << golden_detail::Hex(golden, from, first + 9) << "\n  actual from byte " << from
                                       << ": " << golden_detail::Hex(actual, from, first + 9);
}
