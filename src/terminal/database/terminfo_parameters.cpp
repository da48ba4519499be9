// Format from terminfo.h: the terminal database's small stack language for parameterised
// strings (cup, Ss ...), evaluated with two numbers.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/database/terminfo.h"
#include "terminal/database/terminfo_conversion.h"

namespace zewp::terminal::terminfo {
namespace {

// Larger constants are cut to this: no terminal needs more, and an entry must not make us build a
// huge string.
constexpr long kLargestConstant = 1L << 40;

// Sums, differences and products wrap around, as the machine's arithmetic does.
long Binary(char op, long left, long right) {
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

  // One operator after its %, by group: the operands pushed, the arithmetic on the stack, the
  // conditions, and what goes out.
  void Step(char op) {
    if (Operand(op) || Arithmetic(op) || Condition(op)) return;
    if (op == '%') {
      out_ += '%';
      return;
    }
    --at_;
    Format();
  }

  // The parameters, the constants and the variables pushed, and the variables set; %i, which
  // changes the parameters. False for an operator of another group.
  bool Operand(char op) {
    switch (op) {
      case 'p':
        if (at_ < text_.size() && text_[at_] >= '1' && text_[at_] <= '9') {
          Push(parameters_[static_cast<std::size_t>(text_[at_++] - '1')]);
        }
        return true;
      case 'P':
      case 'g':
        if (at_ < text_.size()) Variable(op, text_[at_++]);
        return true;
      case '\'':
        if (at_ + 1 < text_.size()) {
          Push(static_cast<unsigned char>(text_[at_]));
          at_ += 2;  // the character and the closing quote
        }
        return true;
      case '{': {
        const long value = ReadNumber(text_, at_, kLargestConstant);
        if (at_ < text_.size() && text_[at_] == '}') ++at_;
        Push(value);
        return true;
      }
      case 'i':  // once only, however often it is written, as the terminal library has it
        if (!incremented_) {
          ++parameters_[0];
          ++parameters_[1];
          incremented_ = true;
        }
        return true;
      default:
        return false;
    }
  }

  // The unary operators and the binary ones, on the stack.
  bool Arithmetic(char op) {
    switch (op) {
      case 'l':
        Pop();
        Push(0);
        return true;  // the length of a string: no string parameters here
      case '!':
        Push(!Pop());
        return true;
      case '~':
        Push(~Pop());
        return true;
      default:
        break;
    }
    if (std::string_view("+-*/m&|^=<>AO").find(op) == std::string_view::npos) return false;
    const long right = Pop();
    const long left = Pop();
    Push(Binary(op, left, right));
    return true;
  }

  // %? condition %t then-part %e else-part %;
  bool Condition(char op) {
    switch (op) {
      case '?':
      case ';':
        return true;
      case 't':
        if (Pop() == 0) SkipPast(/*stop_at_else=*/true);
        return true;
      case 'e':
        SkipPast(/*stop_at_else=*/false);
        return true;  // the then-part ran: the else-part does not
      default:
        return false;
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

  // A conversion of the value on the stack; what is not a conversion is dropped.
  void Format() {
    if (const std::optional<Conversion> conversion = ReadConversion(text_, at_)) out_ += Convert(*conversion, Pop());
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
