# Writes OUTPUT, a source that holds the compiled string tables TABLES (files named dayloom_LANGUAGE.qm) as bytes.
set(arrays "")
set(entries "")
set(index 0)
foreach(table IN LISTS TABLES)
    cmake_path(GET table STEM name)
    string(REGEX REPLACE "^dayloom_" "" language ${name})
    file(READ ${table} bytes HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
    string(REGEX REPLACE "(([^,]*,){24})" "\\1\n    " bytes "${bytes}")
    string(APPEND arrays "alignas(4) const unsigned char table${index}[] = {\n    ${bytes}\n};\n")
    string(APPEND entries "        {\"${language}\", table${index}, sizeof table${index}},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new "#include \"basework/StringTablesPrivate.h\"

namespace {
${arrays}}

std::span<const dayloom::EmbeddedStringTable> dayloom::embeddedStringTables()
{
    static const EmbeddedStringTable tables[] = {
${entries}    };
    return tables;
}
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
