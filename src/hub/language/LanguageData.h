#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace flonk {

struct LanguageDatum {
    unsigned id = 0;
    std::string value;
};

// One language's table, from assets/LanguageData. A line is an id, tabs and a text; any other line is skipped, which
// leaves room for comments. The same id means the same text in every table, and of two lines with one id the later
// counts.
class LanguageData {
public:
    explicit LanguageData(std::string_view tableText);

    const std::vector<LanguageDatum>& Entries() const { return entries; }
    const std::string* Find(unsigned id) const;

private:
    std::vector<LanguageDatum> entries;
    std::unordered_map<unsigned, std::size_t> entryIdMap;
};

} // namespace flonk
