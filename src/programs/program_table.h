// The set of programs as one table: each one's name, where it hands over, its end-lesson
// settings, its start-up and its scenes. Every way of running the set (a terminal program, the web
// page, the picture tool, the tests, the bench) takes the programs from here.
#pragma once

#include <span>
#include <string_view>

#include "toolkit/program.h"

namespace zewp::programs {

// The five, the start program first.
std::span<const toolkit::Program> AllPrograms();
// The program of that name; nullptr for a name that is not in the set.
const toolkit::Program* FindProgram(std::string_view name);
// The program of that name, which must be in the set (an unknown name aborts).
const toolkit::Program& ProgramNamed(std::string_view name);

}  // namespace zewp::programs
