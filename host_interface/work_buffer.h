#pragma once

#include <cstdint>

#include "host_interface/operations.h"

namespace host_interface {

// Owns a buffer from the host's allocator. Tests false when none could be had.
class WorkBuffer {
public:
    // A size that does not fit _xalloc's 16 bits gets no buffer, rather than one that is too small.
    explicit WorkBuffer(uint32_t size)
        : bytes_(size <= UINT16_MAX ? static_cast<char*>(_xalloc(static_cast<uint16_t>(size)))
                                    : nullptr) {}

    ~WorkBuffer() {
        if (bytes_ != nullptr) {
            _xfree(bytes_);
        }
    }

    WorkBuffer(const WorkBuffer&) = delete;
    WorkBuffer& operator=(const WorkBuffer&) = delete;

    explicit operator bool() const { return bytes_ != nullptr; }
    char* bytes() const { return bytes_; }

private:
    char* bytes_;
};

}  // namespace host_interface
