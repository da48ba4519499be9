#include "page_keys.h"

#include "toolkit/cp437.h"

namespace zewp::browser {

std::optional<toolkit::Key> KeyFromPage(int code) {
  if (code >= kScanKey) {
    const int scan_code = code - kScanKey;
    if (scan_code < 1 || scan_code > 255) return std::nullopt;
    return toolkit::Key::Scan(scan_code);
  }
  if (code == '\n') return toolkit::keys::kReturn;
  if (code == 0x7F) return toolkit::keys::kBackspace;
  if (code >= 1 && code < 0x80) return toolkit::Key::Char(static_cast<char>(code));
  if (code < 0x80) return std::nullopt;
  const int byte = toolkit::UnicodeToCp437(static_cast<char32_t>(code));
  // The glyphs below the upper half stand for control characters, not for keys.
  if (byte < 0x80) return std::nullopt;
  return toolkit::Key::Char(static_cast<char>(byte));
}

}  // namespace zewp::browser
