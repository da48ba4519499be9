// Lesson One's main part: the scenes in order on one screen, then the hand-over to menu.
#include "scenes.h"
#include "toolkit/startup.h"

namespace zewp::lesson1b {

void StartLesson1B(toolkit::Lesson& lesson) {
  toolkit::SetLessonValues(lesson);
  lesson.console().InitTextScreen();
}

void PlayLesson1B(toolkit::Lesson& lesson) {
  DocumentDirectoryTour(lesson);
  MainMenuTour(lesson);
  const std::string doc_name = CreatingDocument(lesson);
  EditingScreen(lesson, doc_name);
  // Ends with the hand-over to menu.
  ClosingDocument(lesson, doc_name);
}

}  // namespace zewp::lesson1b
