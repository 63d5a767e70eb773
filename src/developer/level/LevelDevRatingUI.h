#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class Label;
class Slider;
class TextField;
struct WebLevelDevRatingData;

// Lets a tester rate the level, and lists the ratings that the server holds for it.
class LevelDevRatingUI : public Widget {
public:
    LevelDevRatingUI();
    void OnShown() override;

private:
    void ClearForm();
    void UpdateSliderValueTexts();
    void SaveButtonPressed();
    void UpdateCommentList();
    void ShowRatings(const WebLevelDevRatingData& reply);

    Ref<TextField> playerNameText;
    Ref<TextField> commentText;
    Ref<Slider> difficultySlider;
    Ref<Slider> funSlider;
    Ref<Label> difficultyValueText;
    Ref<Label> funValueText;
    Ref<Label> overallRatingText;
    Ref<Widget> ratingGridPanel;
    Ref<Label> webActionStatusText;
    std::string dataSourceName;
    std::string levelId;
};

} // namespace flonk
