// What _parinfo reports for an argument.
#pragma once

#include <cstdint>

namespace host_interface {

constexpr int16_t TYPE_NONE = 0;       // NIL, a missing argument, or a type not listed here
constexpr int16_t TYPE_CHARACTER = 1;  // a memo too
constexpr int16_t TYPE_NUMERIC = 2;
constexpr int16_t TYPE_LOGICAL = 4;
constexpr int16_t TYPE_DATE = 8;
constexpr int16_t TYPE_ARRAY = 512;

// Added to the code, so a test for equality with a plain code accepts only arguments by value.
constexpr int16_t BY_REFERENCE = 32;

}  // namespace host_interface
