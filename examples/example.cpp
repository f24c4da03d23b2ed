// Plays the application on the stand-in platform, and prints each call and what came of it.
#include <algorithm>
#include <iostream>
#include <string>
#include <utility>

#include "platform/stand_in/host.h"
#include "platform/stand_in/shell.h"
#include "shell_link/protocol.h"
#include "shell_link/routines.h"
#include "text_utilities/code_pages.h"
#include "text_utilities/routines.h"

namespace {

using namespace stand_in;
using namespace text_utilities;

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

std::string in_hex(const Value& text) {
    std::string digits;
    for (const char byte : text.text()) {
        digits += ' ' + hex(static_cast<uint8_t>(byte));
    }
    return digits;
}

// The text in UTF-8, as a screen set to that page would show it; a backspace as "←".
std::string readable(const Value& text, int16_t page) {
    constexpr const char* LETTERS[] = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż",
                                       "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};
    std::string utf8;
    for (const char byte : text.text()) {
        const auto code = static_cast<uint8_t>(byte);
        const auto letter = std::ranges::find(row(page), code) - row(page);
        if (code > '~' && letter < LETTER_COUNT) {
            utf8 += LETTERS[letter];
        } else {
            utf8 += code == BACKSPACE ? "←" : std::string{byte};
        }
    }
    return utf8;
}

void convert_a_sentence(Host& host) {
    const Value sentence = "Za\xBE\xA2\x88\x86 g\xA9\x98l\xA5 ja\xAB\xE4";
    constexpr const char* PAGE_NAMES[] = {"Mazovia",       "code page 852", "overstrike",
                                          "plain letters", "ISO 8859-2",    "Windows-1250"};
    std::cout << "\nsentence = " << readable(sentence, CP_852) << ", in code page 852\n";
    for (int16_t page = CP_MAZOVIA; page <= CP_WIN; ++page) {
        Value added;
        const Value text = host.call("_CPXCHANGE", sentence, CP_852, page, by_reference(added));
        std::cout << "_CPXCHANGE(sentence, 2, " << page << ", @added) -> " << readable(text, page)
                  << "\n    " << PAGE_NAMES[page - CP_MAZOVIA] << ", " << added
                  << " added:" << in_hex(text) << '\n';
    }
}

void draw_a_shadow(Host& host) {
    const Value image = "T\x1Ey\x1Fp\x70";
    std::cout << "\nimage =" << in_hex(image) << '\n';
    std::cout << "SETSHADOW(image, 8, 0) ->" << in_hex(host.call("SETSHADOW", image, 8, 0)) << '\n';
}

}  // namespace

int main() {
    Host host{shell_link::SYMBOLS, text_utilities::SYMBOLS};
    talk_to_the_shell(host);
    convert_a_sentence(host);
    draw_a_shadow(host);
}
