#include "host_interface/operations.h"
#include "host_interface/work_buffer.h"
#include "text_utilities/code_pages.h"
#include "text_utilities/routines.h"

namespace text_utilities {
namespace {

constexpr uint8_t ESCAPE = 0x1B;

// Copies what remains of the text to `out` and gives its length.
uint16_t strip(const char* text, uint16_t length, bool backspaces, bool escapes, char* out) {
    uint16_t kept = 0;
    // The index has 32 bits because it can step to 65,536.
    for (uint32_t index = 0; index < length;) {
        const char byte = text[index];
        if ((backspaces && byte == BACKSPACE) || (escapes && byte == ESCAPE)) {
            index += 2;
        } else {
            out[kept++] = byte;
            ++index;
        }
    }
    return kept;
}

}  // namespace

extern "C" void CPX_STRIP() {
    const char* text = _parc(1);
    const uint16_t length = _parclen(1);
    const bool backspaces = _parl(2) != 0;
    const bool escapes = _parl(3) != 0;

    uint16_t kept = length;
    if (const host_interface::WorkBuffer buffer{length}) {
        kept = strip(text, length, backspaces, escapes, buffer.bytes());
        _retclen(buffer.bytes(), kept);
    } else {
        _retclen(text, length);
    }
    _storni(static_cast<int16_t>(length - kept), 4);
}

}  // namespace text_utilities
