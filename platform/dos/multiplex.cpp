#include "shell_link/multiplex.h"

// The shell may change ES and the flags, and keeps only the low 16 bits of SI, DI, BP and SP.
// The caller relies on ES, on its direction and interrupt flags and on all 32 bits of those four.
void multiplex_interrupt(Registers* registers) {
    asm volatile(
        "pushfw; pushw %%es; pushl %%esi; pushl %%edi; pushl %%ebp\n\t"
        "int $0x2f\n\t"
        "movzwl %%sp, %%esp\n\t"
        "popl %%ebp; popl %%edi; popl %%esi; popw %%es; popfw"
        : "+a"(registers->ax), "+b"(registers->bx), "+c"(registers->cx), "+d"(registers->dx)
        :
        : "cc", "memory");
}
