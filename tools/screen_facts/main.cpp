// screen_facts OUTPUT: writes the page's screen_facts.js, the facts its script shares with the
// module: the screen's size in cells and pixels, the attribute byte's fields and the cursor's scan
// lines, the colour adapter's palette, the screen's timings (the flash, the blink's and the
// cursor's phases), the settings beside the screen as the address spells them, the names of the
// keys the page's key table knows and the characters it takes as typed (so that the page takes
// those keys from the browser and leaves it the others), the program of the set that starts the
// tutorial, and the code page, by which the page writes the screen's text.
#include <cstdio>
#include <fstream>
#include <span>
#include <string>

#include "browser/module/page_keys.h"
#include "browser/module/page_settings.h"
#include "programs/program_table.h"
#include "toolkit/cp437.h"
#include "toolkit/palette.h"
#include "toolkit/screen_timing.h"
#include "toolkit/text_screen.h"

namespace {

std::string NameList(std::span<const zewp::browser::NamedKey> table) {
  std::string list;
  for (const zewp::browser::NamedKey& entry : table) {
    if (!list.empty()) list += ", ";
    list += "'" + std::string(entry.name) + "'";
  }
  return list;
}

// A JavaScript string literal of those characters.
template <typename Characters>
std::string JsString(const Characters& characters) {
  std::string text = "'";
  for (const char32_t ch : characters) {
    if (ch >= 0x20 && ch < 0x7f && ch != '\'' && ch != '\\') {
      text += static_cast<char>(ch);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
      text += escaped;
    }
  }
  return text + "'";
}

// The characters the page's key table takes as typed keys, as a JavaScript string: of printable
// ASCII and the code page's glyphs, those it gives a key for.
std::string TypedCharacters() {
  std::u32string candidates;
  for (char32_t ch = 0x20; ch < 0x7f; ++ch) candidates += ch;
  for (const char32_t ch : zewp::toolkit::kCp437ToUnicode) {
    if (ch >= 0x80) candidates += ch;
  }
  std::u32string typed;
  for (const char32_t ch : candidates) {
    std::string utf8;
    zewp::toolkit::AppendUtf8(utf8, ch);
    if (zewp::browser::KeyFromPage(utf8)) typed += ch;
  }
  return JsString(typed);
}

// The settings beside the page's screen by their names: {sound: {name: 'sound', on: 'on', ...}}.
std::string SettingsObject() {
  std::string object;
  for (const zewp::browser::PageSetting& setting : zewp::browser::kPageSettings) {
    if (!object.empty()) object += ", ";
    object += std::string(setting.name) + ": Object.freeze({name: " + JsString(setting.name) +
              ", on: " + JsString(setting.on) + ", off: " + JsString(setting.off) +
              ", onByDefault: " + (setting.on_by_default ? "true" : "false") + "})";
  }
  return "Object.freeze({" + object + "})";
}

std::string FactsScript() {
  using namespace zewp;
  std::string palette;
  for (const std::uint32_t rgb : toolkit::kCgaPalette) {
    char text[16];
    std::snprintf(text, sizeof text, "%s0x%06x", palette.empty() ? "" : ", ", static_cast<unsigned>(rgb));
    palette += text;
  }
  return "// The screen's facts as the module has them, written by the build (tools/screen_facts).\n"
         "export const kScreenFacts = Object.freeze({\n"
         "  columns: " +
         std::to_string(toolkit::kScreenColumns) + ",\n  rows: " + std::to_string(toolkit::kScreenRows) +
         ",\n  cellWidth: " + std::to_string(toolkit::kCellWidth) +
         ",\n  cellHeight: " + std::to_string(toolkit::kCellHeight) +
         ",\n  // The attribute byte's fields.\n  attribute: Object.freeze({foregroundMask: " +
         std::to_string(toolkit::Attribute::kForegroundMask) +
         ", backgroundShift: " + std::to_string(toolkit::Attribute::kBackgroundShift) +
         ", backgroundMask: " + std::to_string(toolkit::Attribute::kBackgroundMask) +
         ", blinkBit: " + std::to_string(toolkit::Attribute::kBlinkBit) +
         "}),\n  // The scan lines of a cell that the cursor's start and stop lines count.\n  cursorCellLines: " +
         std::to_string(toolkit::CursorShape::kCellLines) +
         ",\n  // 0xRRGGBB by PC colour.\n  palette: Object.freeze([" + palette +
         "]),\n  // KeyboardEvent.code of the keys sent by their code, and KeyboardEvent.key of the others.\n"
         "  keyCodes: Object.freeze([" +
         NameList(browser::KeysByCode()) + "]),\n  keyNames: Object.freeze([" + NameList(browser::KeysByName()) +
         "]),\n  // The characters taken as typed keys; any other is left to the browser.\n  typedCharacters: " +
         TypedCharacters() +
         ",\n  // Milliseconds: a wrong key's flash, and a phase of blinking cells and of the cursor.\n"
         "  flashMs: " +
         std::to_string(toolkit::kFlashMs) + ",\n  blinkPhaseMs: " + std::to_string(toolkit::kBlinkPhaseMs) +
         ",\n  cursorPhaseMs: " + std::to_string(toolkit::kCursorPhaseMs) +
         ",\n  // The settings beside the screen, as the address and the page's storage spell them; the address\n"
         "  // leaves out a setting at its default.\n  settings: " +
         SettingsObject() +
         ",\n  // The program an address without one starts: the first of the set.\n  firstProgram: '" +
         std::string(programs::AllPrograms().front().name) +
         "',\n  // The Unicode character of each code page 437 byte, for the screen's text.\n  codePage: " +
         JsString(toolkit::kCp437ToUnicode) + ",\n});\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: screen_facts OUTPUT.js\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << FactsScript();
  out.close();
  if (!out) {
    std::fprintf(stderr, "screen_facts: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
