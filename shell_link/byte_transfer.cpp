#include "shell_link/byte_transfer.h"

#include "shell_link/multiplex.h"
#include "shell_link/protocol.h"

namespace shell_link {

int16_t SH_PRESENT() {
    Registers registers{};
    registers.ax = word(SHELL_MUXID, SHF_CHECK);
    multiplex_interrupt(&registers);
    return low_byte(registers.ax) == SHELL_INSTALLED ? 1 : 0;
}

int16_t SH_PUTBYTE(uint8_t subfunction, uint8_t item, uint8_t value, uint16_t index, uint8_t flag) {
    Registers registers{};
    registers.ax = word(SHELL_MUXID, subfunction);
    registers.bx = word(flag, value);
    registers.cx = index;
    registers.dx = item;
    multiplex_interrupt(&registers);
    return 0;
}

uint8_t SH_GETBYTE(uint8_t subfunction, uint8_t item, uint8_t* value, uint16_t index,
                   uint8_t* flag) {
    Registers registers{};
    registers.ax = word(SHELL_MUXID, subfunction);
    registers.cx = index;
    registers.dx = item;
    multiplex_interrupt(&registers);
    *value = low_byte(registers.bx);
    *flag = high_byte(registers.bx);
    return low_byte(registers.bx);
}

}  // namespace shell_link
