#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace stand_in {

// The routines never look inside these types, so they have no contents.
enum class Opaque { nil, date, array, code_block };

// A value of the application's language. Copies of a string share its storage, as the
// application's variables do. A memo is a string.
class Value {
public:
    Value(Opaque opaque = Opaque::nil) : contents_(opaque) {}
    Value(bool logical) : contents_(logical) {}
    Value(int number) : Value(static_cast<double>(number)) {}
    Value(double number) : contents_(number) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(const std::string& text);  // throws std::length_error above 65,535 bytes

    int16_t type_code() const;

    // The value as the host's operations read it: 0, false or null when it is of another type.
    int16_t integer() const;
    bool logical() const;
    char* bytes() const;
    uint16_t length() const;

    // A copy of a string's bytes; empty for another type.
    std::string text() const;

    // An equal value that shares nothing with this one.
    Value private_copy() const;

    bool operator==(const Value& other) const;

    // Writes the value much as the application would, with \xNN for all but printable ASCII.
    friend std::ostream& operator<<(std::ostream& out, const Value& value);

private:
    using Storage = std::shared_ptr<std::vector<char>>;  // the bytes, then a zero byte

    std::variant<Opaque, bool, double, Storage> contents_;
};

inline const Value NIL;
inline const Value DATE{Opaque::date};
inline const Value ARRAY{Opaque::array};
inline const Value CODE_BLOCK{Opaque::code_block};

// A byte as two hexadecimal digits.
std::string hex(uint8_t byte);

}  // namespace stand_in
