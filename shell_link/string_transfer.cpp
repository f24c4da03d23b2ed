/*
 * Carries a string as single-byte calls numbered from 0, after one presence test. A set flag, not
 * a zero byte, ends it in either direction.
 */
#include "shell_link/string_transfer.h"

#include "shell_link/byte_transfer.h"
#include "shell_link/protocol.h"

namespace shell_link {

bool SH_PUTSTR(uint8_t subfunction, uint8_t item, const char* text, uint16_t length) {
    if (!SH_PRESENT()) {
        return false;
    }
    for (uint16_t index = 0; index < length; ++index) {
        SH_PUTBYTE(subfunction, item, static_cast<uint8_t>(text[index]), index, FLAG_NONE);
    }
    SH_PUTBYTE(subfunction, item, 0, length, FLAG_END);
    return true;
}

uint16_t SH_GETSTR(uint8_t subfunction, uint8_t item, char* buffer, uint16_t size) {
    if (!SH_PRESENT() || size == 0) {
        return 0;
    }
    for (uint16_t index = 0;; ++index) {
        uint8_t value = 0;
        uint8_t flag = 0;
        SH_GETBYTE(subfunction, item, &value, index, &flag);
        buffer[index] = static_cast<char>(value);
        // The byte is stored first: with size 4, "abcd" stops at index 3 and counts 3. The index
        // cannot wrap, since size - 1 is at most 65534.
        if (flag != FLAG_NONE || index == size - 1) {
            return index;
        }
    }
}

}  // namespace shell_link
