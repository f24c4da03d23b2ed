#pragma once

namespace host_interface {

// An entry for the host's symbol table: a routine and the name by which the application calls it.
struct Symbol {
    const char* name;
    void (*routine)();
};

}  // namespace host_interface
