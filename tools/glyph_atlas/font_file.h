// The bytes of a console font file, gunzipped when the file is compressed (as Debian keeps them).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zewp::glyph_atlas {

// Nothing when the file cannot be opened or its compressed data is damaged.
std::optional<std::vector<std::uint8_t>> ReadFontFile(const std::string& path);

}  // namespace zewp::glyph_atlas
