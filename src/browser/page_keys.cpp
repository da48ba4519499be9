#include "page_keys.h"

#include "toolkit/typed_character.h"

namespace zewp::browser {

std::optional<toolkit::Key> KeyFromPage(int code) {
  if (code >= kScanKey) {
    const int scan_code = code - kScanKey;
    if (scan_code < 1 || scan_code > 255) return std::nullopt;
    return toolkit::Key::Scan(scan_code);
  }
  if (code == '\n') return toolkit::keys::kReturn;
  if (code == 0x7F) return toolkit::keys::kBackspace;
  if (code < 1) return std::nullopt;
  return toolkit::KeyOfTypedCharacter(static_cast<char32_t>(code));
}

}  // namespace zewp::browser
