// The scenes of Lesson One's main part, in the order the program plays them on one screen.
#pragma once

#include <string>

#include "toolkit/lesson.h"

namespace zewp::lesson1b {

void DocumentDirectoryTour(toolkit::Lesson& lesson);
void MainMenuTour(toolkit::Lesson& lesson);
// Returns DocName: the name the learner typed, letters in capitals.
std::string CreatingDocument(toolkit::Lesson& lesson);
void EditingScreen(toolkit::Lesson& lesson, const std::string& doc_name);
void ClosingDocument(toolkit::Lesson& lesson, const std::string& doc_name);

// The program's start-up: the lesson values and the text screen.
void StartLesson1B(toolkit::Lesson& lesson);
// The whole program after its start-up: the scenes in order, then the hand-over to menu.
void PlayLesson1B(toolkit::Lesson& lesson);

}  // namespace zewp::lesson1b
