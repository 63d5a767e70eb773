/*
 * Tries the small interface and scene components one by one, most of them on a single red button
 * in the middle of the screen. Each test adds a component to its node, feeds it input or lets time
 * run frame by frame, and then looks at the node's colour, scale, place or activity. The clock is
 * the test's own, so the waits are chosen to fall just before or after the moment of change.
 */
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "foundation/capture/ObjectScreenshotHelper.h"
#include "foundation/capture/TextureScaler.h"
#include "foundation/components/BackgroundMover.h"
#include "foundation/components/ButtonLongPress.h"
#include "foundation/components/ButtonSqueeze.h"
#include "foundation/components/CameraOrthoSizeHelper.h"
#include "foundation/components/CanvasScalerHelper.h"
#include "foundation/components/ImageColorLerper.h"
#include "foundation/components/ImageFader.h"
#include "foundation/components/ImageSpriteCycler.h"
#include "foundation/components/SafeAreaHelper.h"
#include "foundation/components/SpriteHueCycler.h"
#include "foundation/components/TapOob.h"
#include "foundation/components/TimeoutHider.h"
#include "foundation/interpolation/InterpolatedTransform.h"
#include "foundation/interpolation/InterpolationController.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

class ComponentsTest : public EngineTest {
protected:
    ComponentsTest() {
        // The button is made by its member initialiser, which runs before this body, so it can be
        // placed here. At the centre and 200 by 100 in size, it lies under onButton and well away
        // from offButton.
        button->Pin({0.5f, 0.5f});
        button->SetSize({200, 100});
    }

    const Ref<Button> button = Root().Add<Canvas>("canvas")->Add<Button>("button", Color::Hex(0xff0000));
    const Vec2 onButton = Screen::Size() / 2.0f;
    const Vec2 offButton{5, 5};
};

TEST_F(ComponentsTest, ASqueezeFollowsTheFingerAndSparesScaledChildren) {
    const auto icon = button->Add<Image>("icon");
    const auto badge = button->Add<Image>("badge");
    // The badge has a scale of its own, which the squeeze must neither change nor reset to 1.
    badge->SetScale(0.5f);
    const auto squeeze = button->Add<ButtonSqueeze>("squeeze");
    squeeze->iconImage = icon;

    Input::PointerDown(onButton);
    EXPECT_EQ(icon->Scale().x, 0.95f);
    Input::PointerMove(offButton);
    EXPECT_EQ(icon->Scale().x, 1);
    Input::PointerMove(onButton);
    EXPECT_EQ(icon->Scale().x, 0.95f);
    Input::PointerUp();
    EXPECT_EQ(icon->Scale().x, 1);
    EXPECT_EQ(badge->Scale().x, 0.5f);

    squeeze->SetInteractable(false);
    // Disabling twice must not take the faded alpha of 0.2 for the one to restore: enabling once
    // brings back 1.
    squeeze->SetInteractable(false);
    Input::PointerDown(onButton);
    EXPECT_EQ(icon->Scale().x, 1);
    EXPECT_EQ(icon->GetColor().a, 0.2f);
    squeeze->SetInteractable(true);
    EXPECT_EQ(icon->GetColor().a, 1);
}

TEST_F(ComponentsTest, PressesAreToldApart) {
    std::string heard;
    const auto press = button->Add<ButtonLongPress>("press");
    press->onPress.Add({press, [&] { heard += "tap "; }});
    press->onLongPress.Add({press, [&] { heard += "hold "; }});
    button->Add<TapOob>("outside", button)->tapOobCallback.Add({press, [&](const PointerEvent&) {
                                                                    heard += "outside ";
                                                                }});
    const auto gesture = [&](Vec2 from, Vec2 to, double seconds) {
        Input::PointerDown(from);
        RunFrame();
        Input::PointerMove(to);
        RunFor(seconds);
        Input::PointerUp();
        // Hands over what was heard and empties it, so that each gesture starts from nothing.
        return std::exchange(heard, "");
    };
    EXPECT_EQ(gesture(onButton, onButton, 0.4), "tap ");
    EXPECT_EQ(gesture(onButton, onButton, 2), "hold ");
    // Leaving the button breaks off the hold, and the release then counts as a tap although 2
    // seconds have passed.
    EXPECT_EQ(gesture(onButton, offButton, 2), "tap ");
    EXPECT_EQ(gesture(offButton, offButton, 2), "outside ");
}

TEST_F(ComponentsTest, AFadeStepsDownAndCallsBackOnceEachShowing) {
    int calls = 0;
    button->SetActive(false);
    const auto fader = button->Add<ImageFader>("fader", ImageFade{.steps = 0});
    // The button was hidden before, and nothing else here shows it, so Init must do so for the
    // fade to run. The step count of 0 must not stop the fade either.
    fader->Init([&] { ++calls; });
    RunFor(0.9);
    EXPECT_EQ(button->GetColor().a, 1);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(button->GetColor().a, 0.6f);
    RunFor(3);
    EXPECT_FALSE(button->IsActive());
    EXPECT_EQ(calls, 1);

    fader->fade.noDeactivate = true;
    button->SetActive(true);
    // A new showing starts at full alpha, not where the last fade ended.
    EXPECT_EQ(button->GetColor().a, 1);
    RunFor(5);
    EXPECT_TRUE(button->IsActive());
    EXPECT_EQ(calls, 2);
}

TEST_F(ComponentsTest, EachShowingGetsAWholeTimeout) {
    button->Add<TimeoutHider>("hider");
    RunFor(2);
    button->SetActive(false);
    button->SetActive(true);
    // That is 4.9 s since the hider was added but 2.9 s since the last showing. The timeout of
    // about 3 s counts from the latter, and the next 0.2 s pass it.
    RunFor(2.9);
    EXPECT_TRUE(button->IsActive());
    RunFor(0.2);
    EXPECT_FALSE(button->IsActive());
}

TEST_F(ComponentsTest, PulsesAndCyclesGoOnDuringAPause) {
    const std::vector sprites{Sprite("icons/check"), Sprite("icons/close")};
    button->Add<ImageSpriteCycler>("cycler", sprites);
    button->Add<ImageColorLerper>("lerper");
    // With a scale of 0 the game's time stands still, so what changes below must run on real time.
    Time::SetScale(0);
    RunFrame();
    EXPECT_EQ(button->GetSprite(), sprites[1]);
    RunFor(0.25);
    EXPECT_EQ(button->GetSprite(), sprites[0]);
    EXPECT_TRUE(RunUntil([&] { return button->GetColor().r < 0.52f; }, 2));
    EXPECT_TRUE(RunUntil([&] { return button->GetColor().r > 0.98f; }, 1.1));
}

TEST_F(ComponentsTest, TheHueTurnsBackAtARangeAcrossRedAndTheBackgroundStaysInItsBox) {
    const auto sprite = Root().Add<SpriteRenderer>("sprite");
    sprite->color = HSVColor(0.5f, 1, 1).ToColor();
    sprite->Add<BackgroundMover>("mover");
    const auto cycler = sprite->Add<SpriteHueCycler>("cycler");
    // The hue starts at 180 and goes down. The barred range runs from 300 through 0 to 60, its
    // minimum above its maximum because it crosses red. The hue must turn at 60, climb to 300 and
    // turn again.
    cycler->hueAnimDeltaValue = -10;
    cycler->hueExclRangeMin = 300;
    cycler->hueExclRangeMax = 60;

    std::set<int> hues;
    std::set<float> places;
    for (int frame = 0; frame < 3600; ++frame) {
        RunFrame();
        hues.insert(RoundToInt(HSVColor(sprite->color).h * 360));
        places.insert(sprite->Position().x);
    }
    // Sets are sorted, so the first and last entries are the least and greatest values seen: both
    // ends are reached and neither is passed.
    EXPECT_EQ(std::pair(*hues.begin(), *hues.rbegin()), std::pair(60, 300));
    EXPECT_NEAR(*places.begin(), -3.5f, 0.07f);
    EXPECT_NEAR(*places.rbegin(), 3.5f, 0.07f);
}

TEST_F(ComponentsTest, OnlyANarrowScreenPullsTheCameraBack) {
    // 1350 by 900 is a ratio of 1.5 and keeps the size of 5; 1200 by 900 is 1.33, narrow enough
    // for a larger one.
    for (const auto& [width, orthoSize] : {std::pair{1350.0f, 5.0f}, {1200.0f, 6.67f}}) {
        Screen::SetSize({width, 900});
        Root().Add<CameraOrthoSizeHelper>("helper");
        RunFrame();
        EXPECT_EQ(Camera::Main().orthoSize, orthoSize);
    }
    button->Add<SafeAreaHelper>("safeArea");
    button->Add<CanvasScalerHelper>("scaler", 4, 3);
    RunFrame();
    EXPECT_EQ(button->Height(), 100);
    // The screen still has the size from the loop's last turn.
    EXPECT_TRUE(log.Contains("872 tgt 4, 3 sc 1200, 900"));
}

TEST_F(ComponentsTest, AnInterpolatedNodeMovesEvenlyThoughItsStepsDoNot) {
    struct Runner : Node {
        Runner() {
            Add<InterpolatedTransform>("transform");
            Add<InterpolatedTransformUpdater>("updater");
        }
        // 60 units a second whatever the length of a fixed step, which comes to 1 unit in each
        // frame at 60 frames a second.
        void OnFixedStep() override { SetPosition(Position() + Vec2{Time::fixedStep * 60, 0}); }
    };
    Root().Add<InterpolationController>("controller");
    const auto runner = Root().Add<Runner>("runner");
    // Lets some steps pass first, so that there are past positions to move between.
    RunFor(0.1);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = runner->Position().x;
        RunFrame();
        EXPECT_NEAR(runner->Position().x - before, 1, 1e-3);
    }
}

TEST_F(ComponentsTest, TheSKeyWritesAPictureOfThePanel) {
    button->Add<ObjectScreenshotHelper>("helper");
    Input::KeyDown("s");
    RunFrame();

    // The file is named after the test's clock, which stands at noon on January 15, 2027.
    auto picture = Bitmap::LoadPng(Folders::InData("../Screenshots/ScreenShot20270115120000.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(200, 100));
    TextureScaler::Scale(*picture, 20, 10);
    // Here 200 is the number of pixels, 20 by 10, and not the width. Scaling a plain red picture
    // must leave it plain red, edges included.
    EXPECT_EQ(picture->pixels, std::vector<Pixel>(200, {255, 0, 0, 255}));
}

} // namespace
} // namespace flonk
