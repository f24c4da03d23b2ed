#include "benchmarks/bare_host.h"

#include <cstring>

#include "host_interface/operations.h"
#include "host_interface/type_codes.h"

namespace bare_host {
namespace {

std::string argument_1;
int16_t argument_2;
int16_t argument_3;
char work_buffer[UINT16_MAX];
char result_bytes[UINT16_MAX];
uint16_t result_length;

}  // namespace

void pass(const std::string& text, int16_t second, int16_t third) {
    argument_1 = text;
    argument_2 = second;
    argument_3 = third;
}

std::string result() { return {result_bytes, result_length}; }

extern "C" {

int16_t _parinfo(int16_t /*position*/) { return host_interface::TYPE_CHARACTER; }
char* _parc(int16_t /*position*/) { return argument_1.data(); }
uint16_t _parclen(int16_t /*position*/) { return static_cast<uint16_t>(argument_1.size()); }
int16_t _parni(int16_t position) { return position == 2 ? argument_2 : argument_3; }
int16_t _parl(int16_t position) { return _parni(position); }
void _storni(int16_t /*value*/, int16_t /*position*/) {}
void* _xalloc(uint16_t /*size*/) { return work_buffer; }
void _xfree(void* /*buffer*/) {}

void _retclen(const char* bytes, uint16_t length) {
    std::memcpy(result_bytes, bytes, length);
    result_length = length;
}
}

}  // namespace bare_host
