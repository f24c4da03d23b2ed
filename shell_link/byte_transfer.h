// The three calls that the link is made of, one interrupt each. Registers that carry nothing go out
// as 0. Sends and queries do not test for the shell.
#pragma once

#include <cstdint>

namespace shell_link {

// 1 when the shell answers the presence test, else 0.
int16_t SH_PRESENT();

// Sends one byte. Always gives 0: the shell acknowledges nothing.
int16_t SH_PUTBYTE(uint8_t subfunction, uint8_t item, uint8_t value, uint16_t index, uint8_t flag);

// Queries one byte: stores it in `value`, then the answer's flag in `flag`, and gives the byte.
// Both are 0 when nobody answers.
uint8_t SH_GETBYTE(uint8_t subfunction, uint8_t item, uint8_t* value, uint16_t index,
                   uint8_t* flag);

}  // namespace shell_link
