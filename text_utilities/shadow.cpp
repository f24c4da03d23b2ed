#include "host_interface/operations.h"
#include "host_interface/type_codes.h"
#include "host_interface/work_buffer.h"
#include "text_utilities/routines.h"

namespace text_utilities {
namespace {

// Only the numbers' low bytes can reach the result, and with those a 16-bit int cannot overflow.
char colour_attribute(int16_t foreground, int16_t background) {
    return static_cast<char>(static_cast<uint8_t>(foreground) +
                             16 * static_cast<uint8_t>(background));
}

// A cell is a character, then its attribute. `out` may be the image itself.
void return_recoloured(const char* image, uint16_t length, char attribute, char* out) {
    for (uint16_t offset = 0; offset < length; ++offset) {
        out[offset] = offset % 2 == 0 ? image[offset] : attribute;
    }
    _retclen(out, length);
}

}  // namespace

extern "C" void SETSHADOW() {
    char* image = _parc(1);
    const uint16_t length = _parclen(1);
    const int16_t background = _parni(3);
    const char attribute = colour_attribute(_parni(2), background);

    // Other variables may share an image passed by value, so that one is only read.
    if (_parinfo(1) == host_interface::TYPE_CHARACTER + host_interface::BY_REFERENCE) {
        return_recoloured(image, length, attribute, image);
    } else if (const host_interface::WorkBuffer copy{length}) {
        return_recoloured(image, length, attribute, copy.bytes());
    } else {
        _retclen(image, length);
    }
}

}  // namespace text_utilities
