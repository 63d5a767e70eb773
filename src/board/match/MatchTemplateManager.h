#pragma once

#include "board/match/MatchTemplate.h"

namespace flonk {

// The ten match shapes. Where two could claim the same cells, the earlier one wins.
class MatchTemplateManager {
public:
    MatchTemplateManager();

    const std::vector<MatchTemplate>& GetMatchTemplateList() const { return matchTemplates; }

    // The zap item that a shape leaves behind.
    static std::string GetSpecialItemFlavorFromMatchTemplateName(const std::string& matchTemplateName);
    // Whether some shape leaves this kind behind.
    static bool IsMadeByMatches(const std::string& flavor);

private:
    void InitMatchTemplates();

    std::vector<MatchTemplate> matchTemplates;
};

} // namespace flonk
