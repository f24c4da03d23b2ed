#include "host_interface/operations.h"
#include "host_interface/work_buffer.h"
#include "text_utilities/code_pages.h"
#include "text_utilities/routines.h"

namespace text_utilities {
namespace {

constexpr uint16_t BYTE_VALUES = 256;
constexpr int32_t NOT_FOUND = -1;

// The index of the span's first byte that is in the set. It has 32 bits, so that no index looks
// like NOT_FOUND.
int32_t CPX_FINDANY(const char* span, uint16_t span_length, const uint8_t* set,
                    uint16_t set_length) {
    uint8_t lowest = UINT8_MAX;
    for (uint16_t member = 0; member < set_length; ++member) {
        lowest = set[member] < lowest ? set[member] : lowest;
    }
    for (uint16_t index = 0; index < span_length; ++index) {
        const auto byte = static_cast<uint8_t>(span[index]);
        if (byte < lowest) {  // most of a text: in the real code pages, all of ASCII
            continue;
        }
        for (uint16_t member = 0; member < set_length; ++member) {
            if (byte == set[member]) {
                return index;
            }
        }
    }
    return NOT_FOUND;
}

// How many of the text's bytes are among the letters.
uint16_t CPX_COUNT(const char* text, uint16_t length, const Row& letters) {
    uint16_t count = 0;
    for (uint16_t position = 0; position < length; ++count) {
        const int32_t index =
            CPX_FINDANY(text + position, length - position, letters, LETTER_COUNT);
        if (index == NOT_FOUND) {
            break;
        }
        position = static_cast<uint16_t>(position + index + 1);  // at most `length`
    }
    return count;
}

// Here and in overstrike() the letters go into the map last first, so that a byte which stands
// twice in the source row keeps its first meaning.
void translate(const char* text, uint16_t length, const Row& source, const Row& target, char* out) {
    uint8_t map[BYTE_VALUES];
    for (uint16_t byte = 0; byte < BYTE_VALUES; ++byte) {
        map[byte] = static_cast<uint8_t>(byte);
    }
    for (uint8_t letter = LETTER_COUNT; letter-- > 0;) {
        map[source[letter]] = target[letter];
    }
    for (uint16_t index = 0; index < length; ++index) {
        out[index] = static_cast<char>(map[static_cast<uint8_t>(text[index])]);
    }
}

void overstrike(const char* text, uint16_t length, const Row& source, char* out) {
    uint8_t letter_number[BYTE_VALUES] = {};  // from 1; 0 for a byte that is no letter
    for (uint8_t number = LETTER_COUNT; number > 0; --number) {
        letter_number[source[number - 1]] = number;
    }
    for (uint16_t index = 0; index < length; ++index) {
        const uint8_t number = letter_number[static_cast<uint8_t>(text[index])];
        if (number == 0) {
            *out++ = text[index];
        } else {
            *out++ = static_cast<char>(row(CP_LATIN)[number - 1]);
            *out++ = BACKSPACE;
            *out++ = static_cast<char>(row(CP_BACKSPACE)[number - 1]);
        }
    }
}

void set_results(const char* text, uint16_t length, uint16_t added) {
    _retclen(text, length);
    _storni(static_cast<int16_t>(added), 4);
}

}  // namespace

extern "C" void _CPXCHANGE() {
    const char* text = _parc(1);
    const uint16_t length = _parclen(1);
    const int16_t source = _parni(2);
    const int16_t target = _parni(3);
    if (!has_row(source) || !has_row(target)) {  // CP_NONE is among these
        set_results(text, length, 0);
        return;
    }

    const bool widens = target == CP_BACKSPACE;
    const uint32_t added = widens ? uint32_t{2} * CPX_COUNT(text, length, row(source)) : 0;
    const host_interface::WorkBuffer buffer{length + added};
    if (!buffer) {
        set_results(text, length, 0);
        return;
    }

    if (widens) {
        overstrike(text, length, row(source), buffer.bytes());
    } else {
        translate(text, length, row(source), row(target), buffer.bytes());
    }
    // Both fit 16 bits, or there would be no buffer.
    set_results(buffer.bytes(), static_cast<uint16_t>(length + added),
                static_cast<uint16_t>(added));
}

}  // namespace text_utilities
