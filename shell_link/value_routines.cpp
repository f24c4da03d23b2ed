// The routines that deal in single bytes.
#include "host_interface/operations.h"
#include "host_interface/type_codes.h"
#include "shell_link/byte_transfer.h"
#include "shell_link/protocol.h"
#include "shell_link/routines.h"

namespace shell_link {
namespace {

// What the family shares: tests for the shell, reads the subfunction's main value, lets `write`
// send the arguments, and gives the value read, sign-extended.
int16_t exchange(uint8_t subfunction, void (*write)(), int16_t without_shell = 0) {
    if (!SH_PRESENT()) {
        return without_shell;
    }
    uint8_t value = 0;
    uint8_t ignored_flag = 0;
    // The read comes before `write`, so the caller gets the setting that its own argument
    // replaces.
    SH_GETBYTE(subfunction, SHI_GET, &value, 0, &ignored_flag);
    write();
    // A byte of 200 comes back as -56; 0 to 127 stay as they are.
    return static_cast<int8_t>(value);
}

// 258 goes out as 2 and -1 as 255.
void send_low_byte(int16_t value, uint8_t subfunction, uint8_t item) {
    SH_PUTBYTE(subfunction, item, static_cast<uint8_t>(value), 0, FLAG_NONE);
}

void send_if_number(int16_t position, uint8_t subfunction, uint8_t item) {
    // The exact comparison also turns away a number passed by reference.
    if (_parinfo(position) == host_interface::TYPE_NUMERIC) {
        send_low_byte(_parni(position), subfunction, item);
    }
}

void send_if_logical(int16_t position, uint8_t subfunction, uint8_t item) {
    if (_parinfo(position) == host_interface::TYPE_LOGICAL) {
        send_low_byte(_parl(position), subfunction, item);
    }
}

}  // namespace

extern "C" void IS_SHELL() { _retl(SH_PRESENT()); }

extern "C" void NEWPROGRAM() {
    const auto write_nothing = [] {};
    // The substitute 1 becomes .T., where the other callers of `exchange` keep the default 0.
    _retl(exchange(SHF_NEWPROG, write_nothing, /*without_shell=*/1));
}

extern "C" void SETKEYB() {
    // The lambda captures nothing, as a plain function pointer requires, so it names the
    // subfunction again.
    _retni(exchange(SHF_KEYB, [] { send_if_number(1, SHF_KEYB, SHI_SET); }));
}

extern "C" void SETALT() {
    _retni(exchange(SHF_ALT, [] { send_if_number(1, SHF_ALT, SHI_SET); }));
}

extern "C" void SETDISPLAY() {
    _retni(exchange(SHF_DISPLAY, [] {
        const int16_t argument_count = _parinfo(0);
        // The count decides, not the type, so an explicit NIL still writes, as 0.
        if (argument_count != 0) {
            send_low_byte(_parni(1), SHF_DISPLAY, SHI_SET);
        }
    }));
}

extern "C" void SETCONT() {
    _retl(exchange(SHF_CONT, [] { send_if_logical(1, SHF_CONT, SHI_SET); }));
}

extern "C" void SETCLOCK() {
    _retl(exchange(SHF_CLOCK, [] {
        // Arguments 2 to 4 go first, so the shell has them when the switch arrives.
        send_if_number(2, SHF_CLOCK, CLK_P2);
        send_if_number(3, SHF_CLOCK, CLK_P3);
        send_if_logical(4, SHF_CLOCK, CLK_P4);
        send_if_logical(1, SHF_CLOCK, SHI_SET);
    }));
}

extern "C" void SETSAVER() {
    _retl(exchange(SHF_DISPLAY, [] {
        send_if_logical(1, SHF_DISPLAY, SHI_SET);
        // This item belongs to the clock's subfunction, although the switch above went to the
        // display's.
        send_if_number(2, SHF_CLOCK, SAV_P2);
    }));
}

}  // namespace shell_link
