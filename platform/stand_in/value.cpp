#include "platform/stand_in/value.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "host_interface/type_codes.h"

namespace stand_in {

using namespace host_interface;

Value::Value(const std::string& text) {
    if (text.size() > UINT16_MAX) {
        throw std::length_error("a string holds at most 65,535 bytes");
    }
    contents_ = std::make_shared<std::vector<char>>(text.c_str(), text.c_str() + text.size() + 1);
}

int16_t Value::type_code() const {
    if (const auto* opaque = std::get_if<Opaque>(&contents_)) {
        if (*opaque == Opaque::date) {
            return TYPE_DATE;
        }
        return *opaque == Opaque::array ? TYPE_ARRAY : TYPE_NONE;
    }
    if (std::holds_alternative<bool>(contents_)) {
        return TYPE_LOGICAL;
    }
    return std::holds_alternative<double>(contents_) ? TYPE_NUMERIC : TYPE_CHARACTER;
}

int16_t Value::integer() const {
    const auto* number = std::get_if<double>(&contents_);
    if (number == nullptr || !std::isfinite(*number)) {
        return 0;
    }
    // The remainder has the same low 16 bits as the number, and always fits 32.
    return static_cast<int16_t>(static_cast<int32_t>(std::fmod(*number, 65536.0)));
}

bool Value::logical() const {
    const auto* logical = std::get_if<bool>(&contents_);
    return logical != nullptr && *logical;
}

char* Value::bytes() const {
    const auto* storage = std::get_if<Storage>(&contents_);
    return storage != nullptr ? (*storage)->data() : nullptr;
}

uint16_t Value::length() const {
    const auto* storage = std::get_if<Storage>(&contents_);
    return storage != nullptr ? static_cast<uint16_t>((*storage)->size() - 1) : 0;
}

std::string Value::text() const { return {bytes(), bytes() + length()}; }

Value Value::private_copy() const { return type_code() == TYPE_CHARACTER ? Value(text()) : *this; }

bool Value::operator==(const Value& other) const {
    if (type_code() == TYPE_CHARACTER && other.type_code() == TYPE_CHARACTER) {
        return text() == other.text();
    }
    return contents_ == other.contents_;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    if (const auto* opaque = std::get_if<Opaque>(&value.contents_)) {
        constexpr const char* NAMES[] = {"NIL", "<date>", "<array>", "<code block>"};
        return out << NAMES[static_cast<int>(*opaque)];
    }
    if (const auto* logical = std::get_if<bool>(&value.contents_)) {
        return out << (*logical ? ".T." : ".F.");
    }
    if (const auto* number = std::get_if<double>(&value.contents_)) {
        return out << *number;
    }
    out << '"';
    for (const char byte : value.text()) {
        if (byte >= ' ' && byte <= '~') {
            out << byte;
        } else {
            out << "\\x" << hex(static_cast<uint8_t>(byte));
        }
    }
    return out << '"';
}

std::string hex(uint8_t byte) {
    constexpr char DIGITS[] = "0123456789ABCDEF";
    return {DIGITS[byte / 16], DIGITS[byte % 16]};
}

}  // namespace stand_in
