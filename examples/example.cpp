// Plays the application on the stand-in platform, and prints each call and what came of it.
#include <iostream>
#include <string>
#include <utility>

#include "platform/stand_in/host.h"
#include "platform/stand_in/shell.h"
#include "shell_link/protocol.h"
#include "shell_link/routines.h"

namespace {

using namespace stand_in;

void show_call(Host& host, const std::string& name, const Arguments& arguments = {}) {
    std::cout << name << '(';
    const char* separator = "";
    for (const Argument& argument : arguments) {
        std::cout << std::exchange(separator, ", ");
        if (argument.variable != nullptr) {
            std::cout << "@variable";
        } else {
            std::cout << argument.value;
        }
    }
    std::cout << ") -> " << host.run(host.find(name), arguments) << '\n';
}

void talk_to_the_shell(Host& host) {
    Shell shell;
    show_call(host, "IS_SHELL");
    shell.install();
    std::cout << "    the shell is installed\n";
    show_call(host, "IS_SHELL");

    show_call(host, "SETKEYB", {2});
    std::cout << "    the shell's keyboard is " << int{shell.values[shell_link::SHF_KEYB]} << '\n';

    Value done = false;
    show_call(host, "SETDATA", {3, "Kowalski", by_reference(done)});
    std::cout << "    the variable is " << done << '\n';
    std::cout << "    the shell's item 3 is " << Value(shell.data[3]) << '\n';
    show_call(host, "SETDATA", {3});

    show_call(host, "SETPROGRAM", {"KADRY.EXE", "C:\\FIRMA", true});
    for (const auto& [item, value] : shell.program) {
        std::cout << "    the shell's record has item " << hex(item) << "h = " << value << '\n';
    }
}

}  // namespace

int main() {
    Host host{shell_link::SYMBOLS};
    talk_to_the_shell(host);
}
