// The text routines, and iconv beside them, on a line and on a long text.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

#include "benchmarks/bare_host.h"
#include "text_utilities/code_pages.h"
#include "text_utilities/routines.h"

namespace {

using namespace text_utilities;

// Code page 852, with one Polish letter in 16 bytes.
std::string polish_text(const benchmark::State& state) {
    std::minstd_rand random;
    std::string text;
    for (int64_t index = 0; index < state.range(); ++index) {
        text += static_cast<char>(index % 16 == 15 ? row(CP_852)[random() % LETTER_COUNT]
                                                   : 'a' + random() % 26);
    }
    return text;
}

// The same with a backspace in place of each Polish letter.
std::string text_with_backspaces(const benchmark::State& state) {
    std::string text = polish_text(state);
    std::ranges::replace_if(text, [](uint8_t byte) { return byte > 127; }, BACKSPACE);
    return text;
}

void routine(benchmark::State& state, void (*call)(), decltype(polish_text) make_text,
             int16_t second, int16_t third) {
    bare_host::pass(make_text(state), second, third);
    for ([[maybe_unused]] auto iteration : state) {
        call();
    }
    state.SetBytesProcessed(state.iterations() * state.range());
}

void iconv_852_to_1250(benchmark::State& state) {
    std::string text = polish_text(state);
    std::string converted(text.size(), '\0');
    iconv_t descriptor = iconv_open("CP1250", "CP852");
    for ([[maybe_unused]] auto iteration : state) {
        char* in = text.data();
        char* out = converted.data();
        size_t in_left = text.size();
        size_t out_left = converted.size();
        iconv(descriptor, &in, &in_left, &out, &out_left);
    }
    iconv_close(descriptor);
    state.SetBytesProcessed(state.iterations() * state.range());

    bare_host::pass(text, CP_852, CP_WIN);
    _CPXCHANGE();
    if (bare_host::result() != converted) {
        throw std::logic_error("iconv and _CPXCHANGE did not do the same work");
    }
}

void sizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(80)->Arg(48000); }

BENCHMARK(iconv_852_to_1250)->Apply(sizes);
BENCHMARK_CAPTURE(routine, 852_to_1250, _CPXCHANGE, polish_text, CP_852, CP_WIN)->Apply(sizes);
BENCHMARK_CAPTURE(routine, overstrike, _CPXCHANGE, polish_text, CP_852, CP_BACKSPACE)->Apply(sizes);
BENCHMARK_CAPTURE(routine, SETSHADOW, SETSHADOW, polish_text, 8, 0)->Apply(sizes);
BENCHMARK_CAPTURE(routine, CPX_STRIP, CPX_STRIP, text_with_backspaces, 1, 1)->Apply(sizes);

}  // namespace
