// A host that does nothing but copy the result, so that the time measured is the routine's own.
// It has only the operations that the text routines use.
#pragma once

#include <cstdint>
#include <string>

namespace bare_host {

// Arguments 1 to 3 of the calls to come, all by value. The numbers serve as logicals too.
void pass(const std::string& text, int16_t second, int16_t third);

// The result of the latest call.
std::string result();

}  // namespace bare_host
