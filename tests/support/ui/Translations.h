#pragma once

#include <map>
#include <memory>
#include <string>

namespace dayloom {

/// Translates keys of the string tables as a host's catalogue would, for as long as it lives.
class ScopedTranslations {
public:
    /// By table, then key.
    explicit ScopedTranslations(std::map<std::pair<std::string, std::string>, std::string> texts);
    ScopedTranslations(const ScopedTranslations&) = delete;
    ~ScopedTranslations();

private:
    struct Catalogue;
    std::unique_ptr<Catalogue> _catalogue;
};

}
