#include "platform/stand_in/shell.h"

#include "shell_link/protocol.h"

namespace stand_in {

using namespace shell_link;

namespace {

Shell* installed = nullptr;

}  // namespace

void Shell::install() { installed = this; }

void Shell::remove() {
    if (installed == this) {
        installed = nullptr;
    }
}

void Shell::dispatch(Registers& registers) {
    if (installed != nullptr && high_byte(registers.ax) == SHELL_MUXID) {
        installed->answer(registers);
    }
}

void Shell::answer(Registers& registers) {
    switch (low_byte(registers.ax)) {
        case SHF_CHECK:
            registers.ax = word(SHELL_MUXID, SHELL_INSTALLED);
            break;
        case SHF_PROGRAM:
            take_program_item(registers);
            break;
        case SHF_PUTDATA:
            if (take_string_byte(registers)) {
                data[low_byte(registers.dx)] = incoming_;
            }
            break;
        case SHF_GETDATA:
            give_data_byte(registers);
            break;
        default:
            take_or_give_value(registers);
    }
}

void Shell::take_program_item(const Registers& registers) {
    const uint8_t item = low_byte(registers.dx);
    if (item == PRG_P1) {
        program.clear();
    }
    const bool is_string = item == PRG_P1 || item == PRG_P2 || item == PRG_P5 || item == PRG_P6;
    if (!is_string) {
        program[item] = low_byte(registers.bx) != 0;
    } else if (take_string_byte(registers)) {
        program[item] = incoming_;
    }
}

void Shell::take_or_give_value(Registers& registers) {
    const uint8_t subfunction = low_byte(registers.ax);
    const uint8_t item = low_byte(registers.dx);
    if (item == SHI_GET) {
        registers.bx = values[subfunction];
    } else if (item == SHI_SET) {
        values[subfunction] = low_byte(registers.bx);
    } else if (subfunction == SHF_CLOCK) {
        clock_items[item] = low_byte(registers.bx);
    }
}

void Shell::give_data_byte(Registers& registers) const {
    const std::string& text = data[low_byte(registers.dx)];
    registers.bx = registers.cx < text.size()
                       ? word(FLAG_NONE, static_cast<uint8_t>(text[registers.cx]))
                       : word(FLAG_END, 0);
}

// True for the closing call, after which incoming_ holds the whole string.
bool Shell::take_string_byte(const Registers& registers) {
    incoming_.resize(registers.cx);
    if (high_byte(registers.bx) == FLAG_END) {
        return true;
    }
    incoming_ += static_cast<char>(low_byte(registers.bx));
    return false;
}

}  // namespace stand_in
