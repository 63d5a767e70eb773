/*
 * Parses a tab-separated table into a list of entries and an index from id to position.
 */
#include "hub/language/LanguageData.h"

#include "engine/data/Text.h"

namespace flonk {

LanguageData::LanguageData(std::string_view tableText) {
    for (const std::string& line : Text::Split(Text::Replace(tableText, "\r", "\n"), '\n')) {
        const auto pieces = Text::Split(line, '\t', Text::EmptyPieces::Drop);
        const auto id = pieces.size() == 2 ? Text::ParseUnsigned(pieces[0]) : std::nullopt;
        if (!id)
            continue;
        // A repeated id moves the index to the later entry, but the earlier one stays in
        // Entries(). Positions are stored because growing the vector may move its elements.
        entryIdMap[*id] = entries.size();
        entries.push_back({*id, pieces[1]});
    }
}

const std::string* LanguageData::Find(unsigned id) const {
    const auto found = entryIdMap.find(id);
    return found == entryIdMap.end() ? nullptr : &entries[found->second].value;
}

} // namespace flonk
