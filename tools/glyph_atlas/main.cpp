// glyph_atlas FONT OUTPUT: reads a console font (gzip-compressed or not) and writes the page's
// glyph atlas script; a font without a glyph of its own for each of the 256 characters is refused,
// naming the characters it lacks.
#include <cstdio>
#include <fstream>
#include <string>

#include "font_file.h"
#include "glyph_atlas.h"

int main(int argc, char** argv) {
  using namespace zewp::glyph_atlas;
  if (argc != 3) {
    std::fprintf(stderr, "usage: glyph_atlas FONT.psf[.gz] OUTPUT.js\n");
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
  std::ofstream out(argv[2], std::ios::binary);
  out << AtlasScript(*building.atlas, font_name);
  out.close();
  if (!out) {
    std::fprintf(stderr, "glyph_atlas: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("glyph_atlas: 256 glyphs from %s\n", font_name.c_str());
  return 0;
}
