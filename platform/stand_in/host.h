// A host run time for machines that have none. It implements host_interface/operations.h.
#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host_interface/symbol.h"
#include "platform/stand_in/value.h"

namespace stand_in {

// A value, or the variable that by_reference() names.
struct Argument {
    template <typename T>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved, which the check misses
    Argument(T passed) : value(std::move(passed)) {}

    const Value& current() const { return variable != nullptr ? *variable : value; }

    Value value;
    Value* variable = nullptr;
};

using Arguments = std::vector<Argument>;

// The application's @variable.
Argument by_reference(Value& variable);

class Host {
public:
    explicit Host(std::initializer_list<std::span<const host_interface::Symbol>> tables);

    // Calls a routine by its registered name and gives its result:
    //     host.call("SETDATA", 3, "text", by_reference(done))
    template <typename... Passed>
    Value call(const std::string& name, const Passed&... passed) {
        return run(find(name), {Argument(passed)...});
    }

    // The routine registered under a name. Throws std::invalid_argument when there is none.
    using Routine = void (*)();
    Routine find(const std::string& name) const;

    // Calls any routine. Throws std::logic_error when it has left a buffer behind, or freed one
    // that it did not hold.
    Value run(Routine routine, Arguments arguments);

    // The operations of the current or latest call, in order, each with its position or size:
    // "_parni(1) _xalloc(256) _retclen _xfree".
    const std::string& operations() const { return operations_; }

    // While true, every allocation fails.
    bool out_of_memory = false;

private:
    std::map<std::string, Routine> routines_;
    std::string operations_;
};

}  // namespace stand_in
