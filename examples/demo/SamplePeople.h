#pragma once

#include <string>

namespace dayloom::demo {

/// Makes a folder of the sample address book's cards the shared book, and fills the directory that stands for the
/// accounts' servers with invented people, groups, rooms and their busy times around today.
void feedSamplePeople(const std::string& bookFolder);

}
