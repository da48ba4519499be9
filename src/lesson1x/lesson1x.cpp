// Lesson One's opening: start-up, the title, the recap, the simulated start of ZEWP.
#include "scenes.h"
#include "toolkit/startup.h"

namespace zewp::lesson1x {

void CheckColorAdapter(toolkit::Lesson& lesson) {
  if (!lesson.console().DisplayIsMonochrome()) lesson.state().ColorAdapter = 1;
}

void StartLesson1X(toolkit::Lesson& lesson) {
  toolkit::SetLessonValues(lesson);
  CheckColorAdapter(lesson);
  lesson.console().InitTextScreen();
  for (int function_key = 1; function_key <= 10; ++function_key) lesson.console().ClearSoftKey(function_key);
}

void PlayLesson1X(toolkit::Lesson& lesson) {
  TitleScreen(lesson);
  RecapScreen(lesson);
  DosStartupScreen(lesson);  // hands over to logo: nothing follows
}

}  // namespace zewp::lesson1x
