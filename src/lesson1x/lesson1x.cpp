// Lesson One's opening: start-up, the title, the recap, the simulated start of ZEWP.
#include "scenes.h"
#include "toolkit/startup.h"

namespace zewp::lesson1x {

void PlayLesson1X(toolkit::Lesson& lesson) {
  toolkit::StartLsn1x(lesson);
  TitleScreen(lesson);
  RecapScreen(lesson);
  DosStartupScreen(lesson);  // hands over to logo: nothing follows
}

}  // namespace zewp::lesson1x
