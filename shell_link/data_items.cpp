#include "host_interface/operations.h"
#include "host_interface/type_codes.h"
#include "host_interface/work_buffer.h"
#include "shell_link/byte_transfer.h"
#include "shell_link/protocol.h"
#include "shell_link/routines.h"
#include "shell_link/string_transfer.h"

namespace shell_link {
namespace {

// The item is signed here, so items 128 to 255 fall in with 0 and 1.
constexpr uint16_t SH_ITEMSIZE(int8_t item) {
    if (item < 2) {
        return 6000;
    }
    if (item == 2) {
        return 1024;
    }
    return item <= 12 ? 256 : 100;
}

// Without a buffer the result stays NIL.
void return_item(uint8_t item, uint16_t size) {
    if (const host_interface::WorkBuffer buffer{size}) {
        _retclen(buffer.bytes(), SH_GETSTR(SHF_GETDATA, item, buffer.bytes(), size));
    }
}

// Whether the argument was sent.
bool send_if_fitting_string(int16_t position, uint8_t item, uint16_t size) {
    if (_parinfo(position) != host_interface::TYPE_CHARACTER) {
        return false;
    }
    const uint16_t length = _parclen(position);
    return length <= size && SH_PUTSTR(SHF_PUTDATA, item, _parc(position), length);
}

}  // namespace

extern "C" void SETDATA() {
    bool done = false;
    if (SH_PRESENT()) {
        const auto item = static_cast<uint8_t>(_parni(1));
        const uint16_t size = SH_ITEMSIZE(static_cast<int8_t>(item));
        return_item(item, size);
        done = send_if_fitting_string(2, item, size);
    } else {
        _retc("");
    }
    _storl(done ? 1 : 0, 3);
}

}  // namespace shell_link
