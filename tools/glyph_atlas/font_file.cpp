#include "font_file.h"

#include <zlib.h>

namespace zewp::glyph_atlas {

std::optional<std::vector<std::uint8_t>> ReadFontFile(const std::string& path) {
  // zlib reads a file without gzip's header as it is.
  gzFile in = gzopen(path.c_str(), "rb");
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[16384];
  int count = 0;
  while ((count = gzread(in, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + count);
  gzclose(in);
  if (count < 0) return std::nullopt;
  return bytes;
}

}  // namespace zewp::glyph_atlas
