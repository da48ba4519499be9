#include "terminal/database/database_keys.h"

namespace zewp::terminal {
namespace {

namespace keys = toolkit::keys;

// The keypad's corner keys (ka1 ...) and Enter (kent) as the keys in their places on a PC.
constexpr DatabaseKey kDatabaseKeys[] = {
    {"kcuf1", keys::kRight},       {"kcub1", keys::kLeft},          {"kcuu1", keys::kUp},
    {"kcud1", keys::kDown},        {"khome", keys::kHome},          {"kend", keys::kEnd},
    {"kpp", keys::kPageUp},        {"knp", keys::kPageDown},        {"kich1", keys::kInsert},
    {"kdch1", keys::kDelete},      {"kf1", keys::FunctionKey(1)},   {"kf2", keys::FunctionKey(2)},
    {"kf3", keys::FunctionKey(3)}, {"kf4", keys::FunctionKey(4)},   {"kf5", keys::FunctionKey(5)},
    {"kf6", keys::FunctionKey(6)}, {"kf7", keys::FunctionKey(7)},   {"kf8", keys::FunctionKey(8)},
    {"kf9", keys::FunctionKey(9)}, {"kf10", keys::FunctionKey(10)}, {"kcbt", keys::kShiftTab},
    {"ka1", keys::kHome},          {"ka3", keys::kPageUp},          {"kc1", keys::kEnd},
    {"kc3", keys::kPageDown},      {"kent", keys::kReturn},
};

}  // namespace

std::span<const DatabaseKey> DatabaseKeys() { return kDatabaseKeys; }

}  // namespace zewp::terminal
