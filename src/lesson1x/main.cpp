/*
 * Starts LSN1X as a program of its own, giving RunProgram its description and its scene sequence.
 */
#include "scenes.h"
#include "terminal/program_main.h"

int main(int argc, char** argv) {
  const zewp::terminal::ProgramInfo info{
      "LSN1X", "the opening of Lesson One of the ZEWP tutorial: the title, a recap and starting ZEWP at the DOS prompt",
      zewp::toolkit::kLsn1xEndLesson};
  // What RunProgram returns becomes the exit status.
  return zewp::terminal::RunProgram(info, argc, argv, zewp::lesson1x::PlayLesson1X);
}
