// glyph_atlas FONT OUTPUT.js ICON_FOLDER: reads a console font (gzip-compressed or not) and writes
// the page's glyph atlas script, and the page's icons drawn from its glyphs into the folder; a font
// without a glyph of its own for each of the 256 characters is refused, naming the characters it
// lacks.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "font_file.h"
#include "glyph_atlas.h"
#include "page_icons.h"

namespace {

// The favicon at the PC's own size, and the two sizes an installed web app asks for.
struct IconFile {
  const char* name;
  int size;
};
constexpr IconFile kIconFiles[] = {{"favicon.png", 48}, {"icon-192.png", 192}, {"icon-512.png", 512}};

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "glyph_atlas: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zewp::glyph_atlas;
  if (argc != 4) {
    std::fprintf(stderr, "usage: glyph_atlas FONT.psf[.gz] OUTPUT.js ICON_FOLDER\n");
    return 2;
  }
  const auto bytes = ReadFontFile(argv[1]);
  if (!bytes) {
    std::fprintf(stderr, "glyph_atlas: cannot read %s\n", argv[1]);
    return 1;
  }
  const PsfReading reading = ReadPsf(*bytes);
  if (!reading.font) {
    std::fprintf(stderr, "glyph_atlas: %s: %s\n", argv[1], reading.fault.c_str());
    return 1;
  }
  const AtlasBuilding building = BuildAtlas(*reading.font);
  if (!building.atlas) {
    std::fprintf(stderr, "glyph_atlas: %s: %s\n", argv[1], building.fault.c_str());
    return 1;
  }
  std::string font_name = argv[1];
  font_name = font_name.substr(font_name.find_last_of('/') + 1);
  if (!WriteFile(argv[2], AtlasScript(*building.atlas, font_name))) return 1;
  for (const IconFile& icon : kIconFiles) {
    const std::vector<std::uint8_t> png = PngOf(IconPicture(*building.atlas, icon.size));
    if (!WriteFile(std::string(argv[3]) + "/" + icon.name, std::string(png.begin(), png.end()))) return 1;
  }
  std::printf("glyph_atlas: 256 glyphs from %s, and the icons\n", font_name.c_str());
  return 0;
}
