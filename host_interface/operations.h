// The seam to the host run time: the thirteen Extend System operations that the routines use.
// The build links one implementation. Positions count from 1. None of them raises an error.
#pragma once

#include <cstdint>

extern "C" {

// The argument's type code (type_codes.h). Position 0 gives the number of arguments, NILs included.
int16_t _parinfo(int16_t position);

// A string's bytes, followed by a zero byte and valid until the routine returns; else null.
// By value this is storage that other variables share; by reference, the variable's private copy.
char* _parc(int16_t position);

// A string's length; else 0.
uint16_t _parclen(int16_t position);

// A number, cut toward zero and then to its low 16 bits; else 0.
int16_t _parni(int16_t position);

// 1 for true, 0 for false or a missing argument. Undefined for any other type.
int16_t _parl(int16_t position);

// Store into a variable passed by reference. No effect on an array or on any other argument.
void _storni(int16_t value, int16_t position);
void _storl(int16_t value, int16_t position);

// Set the result, which is NIL until one of these is called. For _retl all but 0 is true.
// _retc copies up to the first zero byte, _retclen exactly `length` bytes; both take a null
// pointer for the empty string.
void _retni(int16_t value);
void _retl(int16_t value);
void _retc(const char* text);
void _retclen(const char* bytes, uint16_t length);

// A buffer with undefined contents, also for size 0. Null when memory is short, and always above
// 64,504 bytes.
void* _xalloc(uint16_t size);

// Gives a buffer back. Null is ignored.
void _xfree(void* buffer);
}
