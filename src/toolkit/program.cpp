#include "program.h"

namespace zewp::toolkit {

const Program* FindProgram(std::span<const Program> set, std::string_view name) {
  for (const Program& program : set) {
    if (program.name == name) return &program;
  }
  return nullptr;
}

}  // namespace zewp::toolkit
