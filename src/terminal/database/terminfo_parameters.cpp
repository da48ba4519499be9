// Format from terminfo.h: the terminal database's small stack language for parameterised
// strings (cup, Ss ...), evaluated with two numbers.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/database/terminfo.h"

namespace zewp::terminal::terminfo {
namespace {

// Wider or longer conversions, and larger constants, are cut to these: no terminal needs more,
// and an entry must not make us build a huge string.
constexpr int kLongestConversion = 255;
constexpr long kLargestConstant = 1L << 40;

// The digits at the text's position, as a number no larger than the limit.
long ReadNumber(std::string_view text, std::size_t& at, long limit) {
  long value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9')
    value = std::min(limit, value * 10 + (text[at++] - '0'));
  return value;
}

// printf's integer conversions as the language has them: %[[:]flags][width[.precision]]doxXc.
struct Conversion {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alternate = false;
  bool zeros = false;
  int width = 0;
  int precision = -1;
  char kind = 'd';
};

std::string Digits(unsigned long value, unsigned base, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  do {
    out.insert(out.begin(), digits[value % base]);
    value /= base;
  } while (value != 0);
  return out;
}

std::string Convert(const Conversion& c, long value) {
  // A NUL would end the string in the terminal library, which sends 0200 for it; so do we.
  if (c.kind == 'c') {
    const auto byte = static_cast<char>(value & 0xff);
    return std::string(1, byte == 0 ? '\200' : byte);
  }
  std::string sign;
  std::string digits;
  if (c.kind == 'd') {
    const unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    digits = Digits(magnitude, 10, false);
    sign = value < 0 ? "-" : c.plus ? "+" : c.space ? " " : "";
  } else {
    const auto bits = static_cast<unsigned long>(static_cast<unsigned int>(value));
    digits = Digits(bits, c.kind == 'o' ? 8 : 16, c.kind == 'X');
    if (c.alternate && bits != 0) sign = c.kind == 'o' ? "0" : c.kind == 'x' ? "0x" : "0X";
  }
  if (c.precision >= 0 && static_cast<int>(digits.size()) < c.precision) {
    digits.insert(0, static_cast<std::size_t>(c.precision) - digits.size(), '0');
  }
  std::string out = sign + digits;
  const auto width = static_cast<std::size_t>(c.width);
  if (out.size() < width) {
    if (c.left) {
      out.append(width - out.size(), ' ');
    } else if (c.zeros && c.precision < 0) {
      out.insert(sign.size(), width - out.size(), '0');
    } else {
      out.insert(0, width - out.size(), ' ');
    }
  }
  return out;
}

class Evaluation {
 public:
  Evaluation(std::string_view text, int first, int second) : text_(text) {
    parameters_[0] = first;
    parameters_[1] = second;
  }

  std::string Run() {
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c != '%') {
        out_ += c;
      } else if (at_ < text_.size()) {
        Step(text_[at_++]);
      }
    }
    return out_;
  }

 private:
  long Pop() {
    if (stack_.empty()) return 0;
    const long value = stack_.back();
    stack_.pop_back();
    return value;
  }
  void Push(long value) { stack_.push_back(value); }

  void Step(char op) {
    switch (op) {
      case '%':
        out_ += '%';
        return;
      case 'p':
        if (at_ < text_.size() && text_[at_] >= '1' && text_[at_] <= '9') {
          Push(parameters_[static_cast<std::size_t>(text_[at_++] - '1')]);
        }
        return;
      case 'P':
      case 'g':
        if (at_ < text_.size()) Variable(op, text_[at_++]);
        return;
      case '\'':
        if (at_ + 1 < text_.size()) {
          Push(static_cast<unsigned char>(text_[at_]));
          at_ += 2;  // the character and the closing quote
        }
        return;
      case '{': {
        const long value = ReadNumber(text_, at_, kLargestConstant);
        if (at_ < text_.size() && text_[at_] == '}') ++at_;
        Push(value);
        return;
      }
      case 'l':
        Pop();
        Push(0);
        return;  // the length of a string: no string parameters here
      case 'i':  // once only, however often it is written, as the terminal library has it
        if (!incremented_) {
          ++parameters_[0];
          ++parameters_[1];
          incremented_ = true;
        }
        return;
      case '!':
        Push(!Pop());
        return;
      case '~':
        Push(~Pop());
        return;
      case '?':
        return;
      case 't':
        if (Pop() == 0) SkipPast(/*stop_at_else=*/true);
        return;
      case 'e':
        SkipPast(/*stop_at_else=*/false);
        return;  // the then-part ran: the else-part does not
      case ';':
        return;
      default:
        break;
    }
    if (const std::string_view binary = "+-*/m&|^=<>AO"; binary.find(op) != std::string_view::npos) {
      const long right = Pop();
      const long left = Pop();
      Push(Binary(op, left, right));
      return;
    }
    --at_;
    Format();
  }

  // Sums, differences and products wrap around, as the machine's arithmetic does.
  static long Binary(char op, long left, long right) {
    const auto l = static_cast<unsigned long>(left);
    const auto r = static_cast<unsigned long>(right);
    switch (op) {
      case '+':
        return static_cast<long>(l + r);
      case '-':
        return static_cast<long>(l - r);
      case '*':
        return static_cast<long>(l * r);
      case '/':  // nothing for a division by zero; by -1 a negation, which wraps too
        if (right == 0) return 0;
        return right == -1 ? static_cast<long>(0UL - l) : left / right;
      case 'm':
        return right == 0 || right == -1 ? 0 : left % right;
      case '&':
        return left & right;
      case '|':
        return left | right;
      case '^':
        return left ^ right;
      case '=':
        return left == right;
      case '<':
        return left < right;
      case '>':
        return left > right;
      case 'A':
        return left && right;
      default:
        return left || right;  // 'O'
    }
  }

  void Variable(char op, char name) {
    long* variable = nullptr;
    if (name >= 'a' && name <= 'z') variable = &dynamic_[static_cast<std::size_t>(name - 'a')];
    if (name >= 'A' && name <= 'Z') variable = &static_[static_cast<std::size_t>(name - 'A')];
    if (!variable) return;
    if (op == 'P') {
      *variable = Pop();
    } else {
      Push(*variable);
    }
  }

  // After a false condition: on to its else-part (or its end); after a then-part: on past the end.
  // Conditions nested inside are passed over whole.
  void SkipPast(bool stop_at_else) {
    int depth = 0;
    while (at_ < text_.size()) {
      if (text_[at_++] != '%' || at_ >= text_.size()) continue;
      const char op = text_[at_++];
      if (op == '?') {
        ++depth;
      } else if (op == ';') {
        if (depth-- == 0) return;
      } else if (op == 'e' && depth == 0 && stop_at_else) {
        return;
      }
    }
  }

  // %[[:]flags][width[.precision]]doxXcs, the text at the first character after the %.
  void Format() {
    Conversion c;
    if (at_ < text_.size() && text_[at_] == ':') ++at_;
    for (; at_ < text_.size(); ++at_) {
      const char flag = text_[at_];
      if (flag == '-')
        c.left = true;
      else if (flag == '+')
        c.plus = true;
      else if (flag == ' ')
        c.space = true;
      else if (flag == '#')
        c.alternate = true;
      else if (flag == '0')
        c.zeros = true;
      else
        break;
    }
    c.width = static_cast<int>(ReadNumber(text_, at_, kLongestConversion));
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      c.precision = static_cast<int>(ReadNumber(text_, at_, kLongestConversion));
    }
    if (at_ >= text_.size()) return;
    const char kind = text_[at_++];
    if (std::string_view("doxXcs").find(kind) == std::string_view::npos) return;  // not a conversion: dropped
    c.kind = kind == 's' ? 'd' : kind;
    out_ += Convert(c, Pop());
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::array<long, 9> parameters_{};
  std::array<long, 26> dynamic_{};
  std::array<long, 26> static_{};
  std::vector<long> stack_;
  bool incremented_ = false;
  std::string out_;
};

}  // namespace

std::string Format(const std::string& capability, int first, int second) {
  return StripPadding(Evaluation(capability, first, second).Run());
}

}  // namespace zewp::terminal::terminfo
