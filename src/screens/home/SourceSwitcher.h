#pragma once

#include <map>

#include "kit/GlossButton.h"

namespace flonk {

// The bar over the level column: the current source and chapter, between two arrows in the colours of the sources
// that they lead to.
class SourceSwitcher : public Widget {
public:
    SourceSwitcher();

    // Shows the hub's current source, and takes presses again.
    void Refresh();
    void SetLevelDataSourceLoadingMode();
    bool IsLoading() const { return !levelDataSourceButton->IsInteractable(); }

    // The source of the cycle that stands for this name: the main chapters, if the name is unknown.
    std::string KnownSource(const std::string& dataSource);

    // The source before (-1) or after (1) the current one.
    std::string Neighbor(int direction);

    Ref<GlossButton> levelDataSourceButton;
    Ref<GlossButton> levelDataSourceDecButton;
    Ref<GlossButton> levelDataSourceIncButton;

private:
    std::size_t DataSourceNameToIndex(const std::string& dataSource);
    void RefreshLevelDataSourceButtonTitle();
    Color GetDecDataSourceColor() { return LastColorOf(Neighbor(-1)); }
    Color GetIncDataSourceColor() { return LastColorOf(Neighbor(1)); }
    Color LastColorOf(const std::string& dataSource) const;
    void PaintButtons(Color color, bool interactable);

    Ref<Label> levelDataSourceTitleText;
    Ref<Label> levelDataSourceChapterText;
    Ref<Image> levelDataSourceDecImage;
    Ref<Image> levelDataSourceIncImage;
    std::vector<std::string> levelDataSourceList;
    std::map<std::string, Color> levelDataSourceColorMap;
};

} // namespace flonk
