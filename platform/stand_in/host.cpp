#include "platform/stand_in/host.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "host_interface/operations.h"
#include "host_interface/type_codes.h"

namespace stand_in {
namespace {

constexpr uint16_t LARGEST_BUFFER = 64504;
constexpr char FRESH_BUFFER_BYTE = '\xCD';  // anything but 0, which a routine might count on

// The state of one call, on which the operations work.
struct Frame {
    Arguments arguments;
    bool out_of_memory;
    std::string& operations;
    Value result{};
    std::map<void*, std::unique_ptr<char[]>> buffers{};
    bool bad_free = false;
};

Frame* frame = nullptr;

void record(const std::string& operation) {
    frame->operations += (frame->operations.empty() ? "" : " ") + operation;
}

void record(const std::string& operation, int operand) {
    record(operation + '(' + std::to_string(operand) + ')');
}

// Records the operation and gives the argument that it asks for; NIL for a missing one.
const Argument& argument(const char* operation, int16_t position) {
    static const Argument missing = NIL;
    record(operation, position);
    const bool passed = position >= 1 && position <= std::ssize(frame->arguments);
    return passed ? frame->arguments[static_cast<size_t>(position - 1)] : missing;
}

void store(const Value& value, const Argument& target) {
    if (target.variable != nullptr && *target.variable != ARRAY) {
        *target.variable = value;
    }
}

void set_result(const std::string& operation, const Value& value) {
    record(operation);
    frame->result = value;
}

}  // namespace

Argument by_reference(Value& variable) {
    Argument reference = NIL;
    reference.variable = &variable;
    return reference;
}

Host::Host(std::initializer_list<std::span<const host_interface::Symbol>> tables) {
    for (const auto& table : tables) {
        for (const auto& [name, routine] : table) {
            routines_.emplace(name, routine);
        }
    }
}

Host::Routine Host::find(const std::string& name) const {
    const auto found = routines_.find(name);
    if (found == routines_.end()) {
        throw std::invalid_argument("no routine is registered as " + name);
    }
    return found->second;
}

Value Host::run(Routine routine, Arguments arguments) {
    for (const Argument& passed : arguments) {
        if (passed.variable != nullptr) {
            *passed.variable = passed.variable->private_copy();
        }
    }
    for (Argument& passed : arguments) {
        passed.value = passed.current();  // keeps _parc's pointer valid after a store
    }
    operations_.clear();
    Frame call{std::move(arguments), out_of_memory, operations_};
    frame = &call;
    routine();
    frame = nullptr;

    // Reported only now, because an exception must not pass through a routine.
    if (call.bad_free) {
        throw std::logic_error("the routine freed a buffer that it did not hold");
    }
    if (!call.buffers.empty()) {
        throw std::logic_error("the routine left a buffer behind");
    }
    return call.result;
}

extern "C" {

int16_t _parinfo(int16_t position) {
    const Argument& passed = argument("_parinfo", position);
    if (position == 0) {
        return static_cast<int16_t>(frame->arguments.size());
    }
    const int reference = passed.variable != nullptr ? host_interface::BY_REFERENCE : 0;
    return static_cast<int16_t>(passed.current().type_code() + reference);
}

char* _parc(int16_t position) { return argument("_parc", position).current().bytes(); }
uint16_t _parclen(int16_t position) { return argument("_parclen", position).current().length(); }
int16_t _parni(int16_t position) { return argument("_parni", position).current().integer(); }
int16_t _parl(int16_t position) { return argument("_parl", position).current().logical() ? 1 : 0; }

void _storni(int16_t value, int16_t position) { store(value, argument("_storni", position)); }
void _storl(int16_t value, int16_t position) { store(value != 0, argument("_storl", position)); }

void _retni(int16_t value) { set_result("_retni", value); }
void _retl(int16_t value) { set_result("_retl", value != 0); }
void _retc(const char* text) { set_result("_retc", text != nullptr ? text : ""); }

void _retclen(const char* bytes, uint16_t length) {
    set_result("_retclen", std::string(bytes, bytes + length));
}

void* _xalloc(uint16_t size) {
    record("_xalloc", size);
    if (frame->out_of_memory || size > LARGEST_BUFFER) {
        return nullptr;
    }
    auto buffer = std::make_unique<char[]>(size);
    char* const bytes = buffer.get();
    std::fill_n(bytes, size, FRESH_BUFFER_BYTE);
    frame->buffers.emplace(bytes, std::move(buffer));
    return bytes;
}

void _xfree(void* buffer) {
    record("_xfree");
    if (buffer != nullptr && frame->buffers.erase(buffer) == 0) {
        frame->bad_free = true;
    }
}
}

}  // namespace stand_in
