#include "scenes.h"
#include "terminal/program_main.h"
#include "toolkit/startup.h"

namespace {

void PlayLsn1b(zewp::toolkit::Lesson& lesson) {
  zewp::toolkit::StartLsn1b(lesson);
  zewp::lesson1b::PlayLesson1B(lesson);
}

}  // namespace

int main(int argc, char** argv) {
  const zewp::terminal::ProgramInfo info{
      "LSN1B", "Lesson One of the ZEWP tutorial: the Document Directory, the Main Menu and a first document",
      zewp::toolkit::kLsn1bEndLesson};
  return zewp::terminal::RunProgram(info, argc, argv, PlayLsn1b);
}
