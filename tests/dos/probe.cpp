// PROBE.COM: runs the library's transfer code across the real interrupt and prints what it saw.
#include "shell_link/byte_transfer.h"
#include "shell_link/multiplex.h"
#include "shell_link/protocol.h"
#include "shell_link/string_transfer.h"

extern "C" void put_char(char byte);

// Calls multiplex_interrupt under the given flags. True when the interrupt and direction flags, ES,
// ESI, EDI and EBP come back as they were.
extern "C" bool interrupt_spares_caller(Registers* registers, uint16_t flags);

namespace {

using namespace shell_link;

// Prints a line: the label, then the number in three digits.
void report(const char* label, int number) {
    while (*label != '\0') {
        put_char(*label++);
    }
    for (int weight = 100; weight > 0; weight /= 10) {
        put_char(static_cast<char>('0' + number / weight % 10));
    }
    put_char('\n');
}

void probe_a_value() {
    uint8_t value = 0;
    uint8_t flag = 0;
    SH_PUTBYTE(SHF_KEYB, SHI_SET, 200, 0, FLAG_NONE);
    report("value read back: ", SH_GETBYTE(SHF_KEYB, SHI_GET, &value, 0, &flag));
}

void probe_a_string() {
    // Every byte value, and no repetition at 256 that could hide a lost CH.
    char text[300];
    for (unsigned index = 0; index < sizeof text; ++index) {
        text[index] = static_cast<char>(index + index / 256);
    }
    report("string sent: ", SH_PUTSTR(SHF_PUTDATA, 2, text, sizeof text));

    char buffer[512];
    const uint16_t length = SH_GETSTR(SHF_GETDATA, 2, buffer, sizeof buffer);
    uint16_t same = 0;
    while (same < length && same < sizeof text && buffer[same] == text[same]) {
        ++same;
    }
    report("bytes read back: ", length);
    report("bytes as sent: ", same);
}

// The XMS driver, further down the chain, answers its own presence test with AL = 80h.
void probe_the_chain() {
    Registers registers{};
    registers.ax = 0x4300;
    multiplex_interrupt(&registers);
    report("another program's answer: ", low_byte(registers.ax));
}

// The resident program answers the presence test with its junk in all four registers, AL aside.
void probe_the_stub() {
    constexpr uint16_t JUNK = 0xA55A;
    constexpr uint16_t INTERRUPTS_ON = 0x0200;
    Registers first{word(SHELL_MUXID, SHF_CHECK), 0, 0, 0};
    Registers second = first;
    report("caller's state intact: ",
           interrupt_spares_caller(&first, INTERRUPTS_ON) && interrupt_spares_caller(&second, 0));
    report("registers answered: ", (first.ax == (JUNK | SHELL_INSTALLED)) + (first.bx == JUNK) +
                                       (first.cx == JUNK) + (first.dx == JUNK));
}

}  // namespace

extern "C" void probe() {
    report("shell present: ", SH_PRESENT());
    probe_a_value();
    probe_a_string();
    probe_the_chain();
    probe_the_stub();
}
