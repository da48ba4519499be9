#include "received_block.h"

#include <optional>
#include <string>

namespace zewp::e2e {

::testing::AssertionResult ReceivedBlock(const ScratchBin& bin, std::string_view name,
                                         const toolkit::SharedState& expected) {
  const std::optional<std::string> handed = bin.ReceivedState(name);
  if (!handed) return ::testing::AssertionFailure() << name << " was not started";
  const toolkit::StateDecoding decoded = toolkit::DecodeState(*handed);
  if (!decoded.state) return ::testing::AssertionFailure() << decoded.fault << " in " << *handed;
  if (!(*decoded.state == expected)) {
    return ::testing::AssertionFailure() << "handed over " << *handed << "\nexpected    "
                                         << toolkit::EncodeState(expected);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zewp::e2e
