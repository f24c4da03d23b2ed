// A resident shell for machines that have none. It keeps what it is sent and starts no program.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "platform/stand_in/value.h"
#include "shell_link/multiplex.h"

namespace stand_in {

class Shell {
public:
    Shell() = default;
    ~Shell() { remove(); }
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // At most one shell is installed: this one replaces any other. Removal keeps its contents.
    void install();
    void remove();

    // Hands one multiplex call to the installed shell. With none, the registers stay as they were.
    static void dispatch(Registers& registers);

    std::map<uint8_t, uint8_t> values;       // main values, by subfunction
    std::map<uint8_t, uint8_t> clock_items;  // by item
    std::map<uint8_t, Value> program;        // the latest record, by item
    std::array<std::string, 256> data;

private:
    void answer(Registers& registers);
    void take_program_item(const Registers& registers);
    void take_or_give_value(Registers& registers);
    void give_data_byte(Registers& registers) const;
    bool take_string_byte(const Registers& registers);

    std::string incoming_;
};

}  // namespace stand_in
