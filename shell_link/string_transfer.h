// Whole strings, one byte per interrupt. Zero bytes are data. Each transfer begins with a presence
// test of its own.
#pragma once

#include <cstdint>

namespace shell_link {

// Sends the bytes, then a closing call with the length. `text` may be null when `length` is 0.
// False when the shell is absent: nothing was sent.
bool SH_PUTSTR(uint8_t subfunction, uint8_t item, const char* text, uint16_t length);

// Reads until the shell marks the end or the buffer is full, and gives the string's length.
// The last byte fetched is stored but never counted, so the length is at most size - 1.
// Gives 0 and leaves the buffer alone when the shell is absent or `size` is 0.
uint16_t SH_GETSTR(uint8_t subfunction, uint8_t item, char* buffer, uint16_t size);

}  // namespace shell_link
