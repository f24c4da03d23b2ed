#include "shell_link/multiplex.h"

#include "platform/stand_in/shell.h"

void multiplex_interrupt(Registers* registers) { stand_in::Shell::dispatch(*registers); }
