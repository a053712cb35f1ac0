#pragma once

// Older clang cannot compile the standard library's source_location, which needs a newer built-in; the fuzzers are
// built with clang, so they get this stand-in made of the older built-ins.
#include <version>

#if !defined(__cpp_lib_source_location)
#include <cstdint>

namespace std {

struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
        const char* function = __builtin_FUNCTION(), std::uint_least32_t line = __builtin_LINE()) noexcept
    {
        source_location location;
        location._file = file;
        location._function = function;
        location._line = line;
        return location;
    }
    constexpr const char* file_name() const noexcept { return _file; }
    constexpr const char* function_name() const noexcept { return _function; }
    constexpr std::uint_least32_t line() const noexcept { return _line; }
    constexpr std::uint_least32_t column() const noexcept { return 0; }

    const char* _file = "";
    const char* _function = "";
    std::uint_least32_t _line = 0;
};

}
#endif
