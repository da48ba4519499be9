#include "lesson.h"

namespace zewp::toolkit {

Lesson::Lesson(Device& device, SharedState state, EndLessonSettings settings)
    : console_(device), state_(std::move(state)), settings_(settings) {}

void Lesson::Locate(int row, int column) { console_.SetCursor({.row = row, .column = column}); }

}  // namespace zewp::toolkit
