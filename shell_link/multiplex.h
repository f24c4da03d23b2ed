// The seam to the DOS multiplex interrupt. The build links one implementation.
#pragma once

#include <cstdint>

extern "C" {

struct Registers {
    uint16_t ax, bx, cx, dx;
};

// One INT 2Fh, in and out in place. A call that nobody answers leaves the registers as they were.
void multiplex_interrupt(Registers* registers);
}

namespace shell_link {

constexpr uint16_t word(uint8_t high, uint8_t low) {
    return static_cast<uint16_t>(unsigned{high} << 8U | low);
}

constexpr uint8_t high_byte(uint16_t value) { return static_cast<uint8_t>(value >> 8U); }
constexpr uint8_t low_byte(uint16_t value) { return static_cast<uint8_t>(value); }

}  // namespace shell_link
