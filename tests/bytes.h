#pragma once

#include <string>

namespace tests {

// 00h, 01h, ... FFh, 00h, ... for as long as asked.
inline std::string counting_bytes(size_t length) {
    std::string bytes(length, '\0');
    for (size_t index = 0; index < length; ++index) {
        bytes[index] = static_cast<char>(index);
    }
    return bytes;
}

}  // namespace tests
