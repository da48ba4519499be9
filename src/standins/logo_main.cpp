#include "logo_script.h"
#include "terminal/program_main.h"

int main(int argc, char** argv) {
  const zewp::terminal::ProgramInfo info{"logo", "the title card of the ZEWP tutorial, shown between its programs", {}};
  return zewp::terminal::RunProgram(info, argc, argv, zewp::standins::PlayLogo);
}
