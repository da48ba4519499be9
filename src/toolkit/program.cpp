#include "program.h"

namespace zewp::toolkit {

const Program* FindProgram(std::span<const Program> set, std::string_view name) {
  for (const Program& program : set) {
    if (program.name == name) return &program;
  }
  return nullptr;
}

std::string_view NextProgram(const Program& program, std::string_view arrived_from) {
  for (const Route& route : program.routes) {
    if (route.arrived_from == arrived_from) return route.next;
  }
  return program.next;
}

}  // namespace zewp::toolkit
