#include "menu_script.h"
#include "terminal/program_main.h"

int main(int argc, char** argv) {
  const zewp::terminal::ProgramInfo info{"menu", "the Tutorial Directory of the ZEWP tutorial: choose a lesson or leave", {}};
  return zewp::terminal::RunProgram(info, argc, argv, zewp::standins::PlayMenu);
}
