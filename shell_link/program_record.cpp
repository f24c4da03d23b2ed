#include "host_interface/operations.h"
#include "host_interface/type_codes.h"
#include "shell_link/byte_transfer.h"
#include "shell_link/protocol.h"
#include "shell_link/routines.h"
#include "shell_link/string_transfer.h"

namespace shell_link {
namespace {

using host_interface::TYPE_CHARACTER;
using host_interface::TYPE_LOGICAL;

struct Field {
    int16_t position;
    int16_t type;
    uint8_t item;
    bool always_sent = false;
};

// In the order of transmission.
constexpr Field RECORD[] = {
    {1, TYPE_CHARACTER, PRG_P1, /*always_sent=*/true},  // opens the record
    {2, TYPE_CHARACTER, PRG_P2},
    {3, TYPE_LOGICAL, PRG_P3},
    {4, TYPE_LOGICAL, PRG_P4},
    {5, TYPE_CHARACTER, PRG_P5},
    {6, TYPE_CHARACTER, PRG_P6},
    {7, TYPE_LOGICAL, PRG_P7},
    {8, TYPE_LOGICAL, PRG_P8},
    {9, TYPE_LOGICAL, PRG_P9},
};

// False when the field was dropped because the shell was gone, which only a string can tell.
bool send(const Field& field) {
    if (field.type == TYPE_CHARACTER) {
        const uint16_t length = _parclen(field.position);
        return SH_PUTSTR(SHF_PROGRAM, field.item, _parc(field.position), length);
    }
    SH_PUTBYTE(SHF_PROGRAM, field.item, static_cast<uint8_t>(_parl(field.position)), 0, FLAG_END);
    return true;
}

}  // namespace

extern "C" void SETPROGRAM() {
    if (!SH_PRESENT()) {
        _retl(0);
        return;
    }
    bool complete = true;
    for (const Field& field : RECORD) {
        if (field.always_sent || _parinfo(field.position) == field.type) {
            complete &= send(field);
        }
    }
    _retl(complete ? 1 : 0);
}

}  // namespace shell_link
