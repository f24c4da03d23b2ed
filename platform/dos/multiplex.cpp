#include "shell_link/multiplex.h"

// The shell may change ES and the flags. Compiled code relies on ES and on a clear direction flag.
void multiplex_interrupt(Registers* registers) {
    asm volatile(
        "pushw %%es\n\t"
        "int $0x2f\n\t"
        "popw %%es\n\t"
        "cld"
        : "+a"(registers->ax), "+b"(registers->bx), "+c"(registers->cx), "+d"(registers->dx)
        :
        : "cc", "memory");
}
