#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace dayloom {

/// One language's compiled string tables, as the build embeds them.
struct EmbeddedStringTable {
    std::string_view language;
    const unsigned char* data;
    std::size_t size;
};

std::span<const EmbeddedStringTable> embeddedStringTables();

}
