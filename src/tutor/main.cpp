#include "terminal/program_main.h"
#include "tutor_script.h"

int main(int argc, char** argv) {
  const zewp::terminal::ProgramInfo info{"tutor", "the start program of the ZEWP tutorial: the note about beeps and the colour-monitor question", {}};
  return zewp::terminal::RunProgram(info, argc, argv, zewp::tutor::PlayTutor);
}
