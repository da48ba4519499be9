// The main of each program of the set on a terminal: the build makes one executable of each name
// in the table, naming it in ZEWP_PROGRAM.
#include "program_table.h"
#include "terminal/main/program_main.h"

int main(int argc, char** argv) {
  return zewp::terminal::RunProgram(zewp::programs::ProgramNamed(ZEWP_PROGRAM), zewp::programs::AllPrograms(), argc,
                                    argv);
}
