// The tables of names take room only where they are used. This use lets the size check count them.
#include "shell_link/routines.h"
#include "text_utilities/routines.h"

extern const host_interface::Symbol* const SYMBOL_TABLES[] = {shell_link::SYMBOLS,
                                                              text_utilities::SYMBOLS};
