#include <set>

#include <gmock/gmock.h>

#include "board/Board.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "engine/scene/Scene.h"
#include "hub/themes/KindTraits.h"
#include "items/Item.h"
#include "support/GameTest.h"

namespace flonk {
namespace {

using testing::HasSubstr;

class GalleryTest : public GameTest {
protected:
    GalleryTest() { AllowProblem("failed to find WebManager"); } // a board that reports no try

    Driver driver;
};

// Every kind stands on some page in every look that it lists, or comes with a piece that does, and each look is a
// piece on the board that stays as it was made.
TEST_F(GalleryTest, ShowsEveryKindInEveryLookStandingStill) {
    const std::vector<GalleryPage> pages = GalleryPages();
    EXPECT_THAT(driver.Answer("gallery"), HasSubstr(R"("page":1,"pages":)" + std::to_string(pages.size()) + "}"));

    std::set<std::string> shown;
    for (std::size_t number = 1; number <= pages.size(); ++number) {
        driver.Run("gallery " + std::to_string(number));
        const std::string before = driver.Run("board");
        driver.Run("wait 5");
        EXPECT_EQ(driver.Run("board"), before) << "page " << number << " moved";

        const Ref<Board> board = Scene::Current().Root().Find<Board>();
        for (const Ref<Item>& item : board->GetItemList(".*"))
            shown.insert(item->flavor);
        for (const ItemSpec& look : pages[number - 1].level.itemSpecs) {
            const Ref<Item> item = board->GetSpotItem(look.col, look.row);
            EXPECT_TRUE(item) << look.flavor << " " << look.color << " " << look.extra << " is missing";
            if (item) // a random item is some other kind by now
                shown.insert(look.flavor);
        }
    }
    for (const RegisteredItemKind& kind : RegisteredItemKinds()) {
        if (!(kind.traits.omits & kindOmits::pellet) && kind.flavor != "noitem") {
            EXPECT_TRUE(shown.contains(kind.flavor)) << kind.flavor << " is not in the gallery";
        }
    }
}

TEST_F(GalleryTest, KeepsTheKitAndRefusesPagesItLacks) {
    driver.Run("gallery kit");
    EXPECT_THAT(driver.Answer("screen"), HasSubstr(R"("name":"cardButton")"));
    const std::size_t pages = GalleryPages().size();
    for (const std::size_t page : {std::size_t{0}, pages + 1})
        EXPECT_THAT(driver.Answer("gallery " + std::to_string(page)), HasSubstr("pages 1 to " + std::to_string(pages)));
}

} // namespace
} // namespace flonk
