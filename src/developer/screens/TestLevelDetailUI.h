#pragma once

#include "kit/Modal.h"

namespace flonk {

struct LevelData;

// A level of the developer's browser: its summary and its JSON, and buttons that play, edit, clone or export it.
class TestLevelDetailUI : public Modal {
public:
    TestLevelDetailUI();
    void Init(unsigned levelNumber, std::shared_ptr<const LevelData> levelData);

private:
    std::string GetLevelJson() const;
    std::string GetLevelSummary() const;
    void BuildButtons();

    Ref<Label> numberText;
    Ref<Label> nameText;
    Ref<Label> descText;
    Ref<Label> jsonText;
    unsigned levelNumber = 0;
    std::shared_ptr<const LevelData> levelData;
};

} // namespace flonk
