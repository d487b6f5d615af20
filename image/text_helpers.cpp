#include "image/text_helpers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace {

bool Is_Skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Reads a text from its start, passing over the skipped characters wherever they stand.
class Number_Scanner {
 public:
  explicit Number_Scanner(std::string_view text) : text_(text) {}

  // Takes c when it is the next character.
  bool take(char c) {
    if (next() != c) return false;
    ++at_;
    return true;
  }
  // Takes an optional sign: true for a minus.
  bool take_sign() {
    if (take('-')) return true;
    take('+');
    return false;
  }
  // Takes the next character when it is a digit.
  std::optional<char> take_digit() {
    const std::optional<char> c = next();
    if (!c || !Is_Digit(*c)) return std::nullopt;
    ++at_;
    return c;
  }

 private:
  std::optional<char> next() {
    while (at_ < text_.size() && Is_Skipped(text_[at_])) ++at_;
    if (at_ >= text_.size()) return std::nullopt;
    return text_[at_];
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// What follows an E: optional sign, at least one digit; without a digit the E ends the
// number and the exponent is 0.
long long Exponent_After_E(Number_Scanner& scan) {
  const bool negative = scan.take_sign();
  long long exponent = 0;
  while (const std::optional<char> digit = scan.take_digit()) {
    // Saturate: anything this large over- or underflows a double anyway.
    if (exponent < 1000000) exponent = exponent * 10 + (*digit - '0');
  }
  return negative ? -exponent : exponent;
}

// The magnitude int_digits.frac_digits times ten to the exponent, through from_chars
// (which ignores the locale): infinity when too large, 0 when too small.
double Magnitude(std::string int_digits, const std::string& frac_digits, long long exponent) {
  std::size_t first_nonzero = int_digits.find_first_not_of('0');
  if (first_nonzero == std::string::npos) int_digits.clear();
  else int_digits.erase(0, first_nonzero);
  if (int_digits.empty() && frac_digits.find_first_not_of('0') == std::string::npos) return 0.0;

  std::string number = (int_digits.empty() ? "0" : int_digits) + "." +
                       (frac_digits.empty() ? "0" : frac_digits) + "e" +
                       std::to_string(exponent);
  double value = 0.0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Decimal magnitude of the first significant digit decides over- or underflow.
    long long magnitude =
        !int_digits.empty()
            ? static_cast<long long>(int_digits.size()) + exponent
            : exponent - static_cast<long long>(frac_digits.find_first_not_of('0'));
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    value = 0.0;
  }
  return value;
}

}  // namespace

double Leading_Number(std::string_view text) {
  Number_Scanner scan(text);
  const bool negative = scan.take_sign();
  std::string int_digits, frac_digits;
  bool seen_point = false;
  for (;;) {
    if (const std::optional<char> digit = scan.take_digit()) (seen_point ? frac_digits : int_digits) += *digit;
    else if (!seen_point && scan.take('.')) seen_point = true;
    else break;
  }
  if (int_digits.empty() && frac_digits.empty()) return 0.0;

  const long long exponent = scan.take('E') || scan.take('e') ? Exponent_After_E(scan) : 0;
  const double value = Magnitude(std::move(int_digits), frac_digits, exponent);
  return negative ? -value : value;
}

std::string Decimal_Text(double x, bool leading_blank) {
  std::string text;
  if (std::isnan(x)) {
    text = "NaN";
  } else if (std::isinf(x)) {
    text = x < 0 ? "-Infinity" : "Infinity";
  } else {
    // Fifteen significant digits from to_chars (locale-free), laid out without exponent.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                             std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    std::size_t e = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    int exp10 = std::stoi(sci.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (digits == "0") {
      text = "0";
    } else {
      if (exp10 >= 0) {
        std::size_t int_len = static_cast<std::size_t>(exp10) + 1;
        if (digits.size() <= int_len) {
          text = digits + std::string(int_len - digits.size(), '0');
        } else {
          text = digits.substr(0, int_len) + "." + digits.substr(int_len);
        }
      } else {
        text = "0." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
      }
      if (x < 0) text = "-" + text;
    }
  }
  if (leading_blank && text[0] != '-') text = " " + text;
  return text;
}

double Round_Half_Even(double x) {
  if (!std::isfinite(x)) return x;
  double f = std::floor(x);
  double d = x - f;
  if (d > 0.5) return f + 1;
  if (d < 0.5) return f;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1;
}

double Floor(double x) { return std::floor(x); }

double Truncate(double x) { return std::trunc(x); }

std::optional<int> Checked_Int(double x, int lo, int hi) {
  if (!(x >= lo && x <= hi)) return std::nullopt;
  return static_cast<int>(x);
}

std::optional<int> Round_Half_Even_Int(double x, int lo, int hi) {
  return Checked_Int(Round_Half_Even(x), lo, hi);
}

std::string Trimmed(std::string_view text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  std::size_t e = text.find_last_not_of(' ');
  return std::string(text.substr(b, e - b + 1));
}
