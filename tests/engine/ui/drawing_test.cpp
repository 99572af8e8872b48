#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/text_3d.h"
#include "engine/ui/sketch.h"
#include "support/ui_test.h"

namespace umber::ui {
namespace {

struct UiDrawing : UiTest {
    UiDrawing() { screen::setSize({192, 108}); }

    /// The mean red over a part of the screen, given in canvas units from its centre.
    float brightness(Rect units) {
        updateLayout();
        const Image image = graphics().screenshot();
        const IVec2 low = units.min / 10.f + Vec2(96, 54), high = units.max / 10.f + Vec2(96, 54);
        float sum = 0;
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) sum += image.at(x, y).color().r;
        }
        return sum / ((high.x - low.x) * (high.y - low.y));
    }

    static Builder filled(Picture::Fill mode, float fill) {
        const Builder widget = box({}).size(800);
        widget.get<Picture>().fillMode = mode;
        widget.get<Picture>().setFill(fill);
        return widget;
    }
};

TEST_F(UiDrawing, ShapesCoverWhatTheyShould) {
    using enum Picture::Fill;
    constexpr Rect kWhole{{-400, -400}, {400, 400}}, kUpperRight{{0, 0}, {400, 400}};
    const struct {
        const char* name;
        Builder widget;
        float whole, upperRight;
    } cases[] = {
        {"circle", box({.radius = kFullyRound}).size(800), kPi / 4, kPi / 4},
        {"frame", box({.fill = kClear, .border = 200}).size(800), 0.75f, 0.75f},
        {"gradient", box({.fadeTo = kBlack}).size(800), 0.5f, 0.75f},
        {"bar", filled(Rightwards, 0.75f), 0.75f, 0.5f},
        {"overfull bar", filled(Upwards, 7), 1, 1},
        {"dial", filled(Clockwise, 0.25f), 0.25f, 1},
        {"round clip", node("Clip").size(800).clipped(kFullyRound).with({box({}).size(2000)}), kPi / 4, kPi / 4},
        {"nested groups", layer("Group", {box({}).size(800).opacity(0.5f)}).opacity(0.5f), 0.25f, 0.25f},
        {"wide picture", picture(makeTexture(Image(8, 4))).size(800), 0.5f, 0.5f},
    };
    for (const auto& [name, widget, whole, upperRight] : cases) {
        root.add(widget);
        EXPECT_NEAR(brightness(kWhole), whole, 0.025f) << name;
        EXPECT_NEAR(brightness(kUpperRight), upperRight, 0.025f) << name;
        destroyNow(widget.object());
    }
}

// The screen's programs are all built with the first picture: a dial's sweeping mask, first met in the second match of
// a run, built its program there and kept it, a megabyte that the first match's reading never had.
TEST_F(UiDrawing, TheFirstPictureBuildsTheProgramsOfMasksThatNothingShowsYet) {
    const auto programs = [] {
        int count = 0;
        for (GLuint id = 1; id < 4096; ++id) count += glIsProgram(id) == GL_TRUE;
        return count;
    };
    root.add(box({}).size(800));
    EXPECT_GT(brightness({{-400, -400}, {400, 400}}), 0.9f);
    const int ready = programs();
    const Builder dial = filled(Picture::Fill::Clockwise, 0.25f);
    const Builder roundClip = node("Clip").size(800).clipped(kFullyRound).with({box({}).size(2000)});
    for (const Builder& masked : {dial, roundClip}) {
        root.add(masked);
        EXPECT_GT(brightness({{-400, -400}, {400, 400}}), 0.1f);
        EXPECT_EQ(programs(), ready);
    }
}

// A full-screen ad's first frame painted and sent the HUD beneath it, which nobody could see.
TEST_F(UiDrawing, WhatACurtainHidesIsLeftOutOfThePictureButGotReadyUnderIt) {
    constexpr Rect kMiddle{{-100, -100}, {100, 100}};
    int paintings = 0;
    root.add(picture(makeLazyTexture({4, 4}, [&] {
                         ++paintings;
                         return Image(4, 4, kWhite);
                     })).size(800));
    const Builder cover = canvas("Cover", 5);
    cover.add(box({.fill = kBlack}).fullScreen());
    cover.attach<Curtain>();
    EXPECT_LT(brightness(kMiddle), 0.01f);
    EXPECT_EQ(paintings, 0);
    EXPECT_TRUE(graphics().prepare(std::chrono::steady_clock::time_point::max()));
    EXPECT_EQ(paintings, 1);

    cover.object().hide();
    EXPECT_GT(brightness(kMiddle), 0.99f);
    EXPECT_EQ(paintings, 1);
}

// The break's offer cards painted both powers' icons in the frame that brought the break in, a stall of tens of ms.
TEST_F(UiDrawing, APicturePaintedInStepsTakesAPieceAFrameAfterItsFirstAndFadesInOnceReady) {
    struct Strokes final : PaintingInSteps {
        explicit Strokes(int& done) : done(done) {}
        bool step() override { return ++done == 3; }
        Image take() override { return Image(4, 4, kWhite); }
        int& done;
    };
    constexpr Rect kMiddle{{-100, -100}, {100, 100}};
    int strokes = 0;
    const Texture::StepPainter painter = [&] { return std::make_unique<Strokes>(strokes); };
    root.add(picture(makeLazyTexture({4, 4}, painter)).paintsInSteps().size(800));
    std::vector<float> seen{brightness(kMiddle)};
    EXPECT_EQ(strokes, 0) << "the frame that shows it paints none of it";
    for (int frame = 1; frame < 30; ++frame) {
        runFrames();
        seen.push_back(brightness(kMiddle));
        EXPECT_LE(strokes, frame) << "a piece a frame at most";
    }
    EXPECT_EQ(strokes, 3);
    const auto first = std::ranges::find_if(seen, [](float shown) { return shown > 0; });
    EXPECT_EQ(first - seen.begin(), 5) << "shown in the frame after the last piece, which it follows in";
    EXPECT_TRUE(std::ranges::is_sorted(seen)) << "it fades in, and never back out";
    EXPECT_LT(*first, 0.2f);
    EXPECT_GT(seen.back(), 0.99f);
}

// A letter new to the font's atlas was painted as the screen was drawn, after the world, and the driver had to finish
// the world before it could take the changed page: 4 ms of a frame, and tens on a busy machine. So too a label's
// letters in a font given after its text, and an icon put in place of another while shown.
TEST_F(UiDrawing, NewLettersAndIconsAreReadyToSendBeforeTheFrameIsDrawn) {
    brightness({});
    EXPECT_EQ(fonts::sendNewGlyphs(), 0);
    // Each made in its turn, as making an icon paints it; of letters and icons that nothing else shows, as the atlas
    // lasts as long as the process.
    const struct {
        const char* name;
        std::function<Builder()> show;
        std::function<void(const Builder&)> change = nullptr;  ///< After it is first laid out.
    } cases[] = {
        {"a label laid out", [] { return label("\u0416\u0419", {.size = 200}).size(800); }},
        {"an icon come on", [] { return icon("cow", 200); }},
        {"a label given another font", [] { return label("\u0174\u0176", {.size = 200}).size(800); },
         [](const Builder& shown) { shown.get<Label>().setFont(Font::Display); }},
        {"an icon swapped", [] { return icon("cat", 200); },
         [](const Builder& shown) { shown.get<Picture>().sprite = Sprite::icon("owl"); }},
    };
    for (const auto& [name, show, change] : cases) {
        const Builder shown = root.add(show());
        updateLayout();
        if (change) {
            fonts::sendNewGlyphs();
            change(shown);
            updateLayout();
        }
        EXPECT_EQ(fonts::sendNewGlyphs(), 1) << name;
        EXPECT_EQ(fonts::sendNewGlyphs(), 0) << name;
        destroyNow(shown.object());
    }
}

TEST_F(UiDrawing, TextShowsOnTheScreenInTheWorldAndForOneFrame) {
    constexpr Rect kMiddle{{-100, -100}, {100, 100}};
    Object& eye = Object::create("Camera");
    eye.add<Camera>().backdrop = Backdrop::Color;
    const std::function<Object&()> ways[] = {
        [&]() -> Object& { return root.add(label("H", {.size = 400})).object(); },
        [&]() -> Object& {
            return eye.addChild("Text", {0, 0, 3}).add<Text3D>("H").object();
        },
        [&]() -> Object& {
            return worldCanvas(eye, "Plate", {0, 0, 3}).with({icon("heart", 200)}).object();
        },
    };
    for (const auto& show : ways) {
        Object& shown = show();
        EXPECT_GT(brightness(kMiddle), 0.25f) << shown.name();
        destroyNow(shown);
    }
    sketch::text("H", {96, 54}, {.size = 400});
    EXPECT_GT(brightness(kMiddle), 0.25f);
    runFrames();
    EXPECT_EQ(brightness(kMiddle), 0);
}

// The atlas keeps only the letters' fields with the driver, a byte a texel, and sends only the rows of a new letter.
TEST_F(UiDrawing, ALetterAddedToAPageTheDriverHasShowsAndTheOthersStay) {
    constexpr Rect kLeft{{-300, -100}, {-100, 100}}, kRight{{100, -100}, {300, 100}};
    const Builder first = root.add(label("H", {.size = 400}).size(400).at(ui::kCenter, {-200, 0}));
    const float before = brightness(kLeft);
    EXPECT_GT(before, 0.25f);
    EXPECT_EQ(brightness(kRight), 0);
    // A letter that nothing else shows, as the atlas lasts as long as the process.
    root.add(label("\u0490", {.size = 400}).size(400).at(ui::kCenter, {200, 0}));
    EXPECT_GT(brightness(kRight), 0.15f);
    EXPECT_EQ(brightness(kLeft), before);
    destroyNow(first.object());
}

// The marks sketched for a frame (a launcher's lock on a target) took their scale from the screen's height alone, and
// so stood a third larger than the interface on a 4:3 screen and three times on an upright one.
TEST_F(UiDrawing, SketchesAreScaledAsTheInterfaceIs) {
    const auto lit = [this] {
        updateLayout();
        const Image image = graphics().screenshot();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.at(x, y).color().r > 0.5f;
        return count;
    };
    const TexturePtr white = makeTexture(Image(4, 4, kWhite));
    for (const IVec2 size : {IVec2(192, 108), IVec2(144, 108), IVec2(108, 192)}) {
        screen::setSize(size);
        const Builder shown = root.add(picture(white).size(400));
        const int laidOut = lit();
        destroyNow(shown.object());
        sketch::picture(white, Vec2(size) / 2.f, Vec2(400));
        EXPECT_NEAR(lit(), laidOut, laidOut / 10) << size.x << "x" << size.y;
        runFrames();
    }
}

TEST_F(UiDrawing, AWorldCanvasThatGivesWayIsLeftOutWhereANearerOneCoversIt) {
    constexpr Rect kNear{{-40, -40}, {40, 40}}, kFarOnly{{-500, -100}, {-300, 100}};
    Object& eye = Object::create("Camera");
    eye.add<Camera>().backdrop = Backdrop::Color;
    Canvas& nearer = worldCanvas(eye, "Near", {0, 0, 3}).with({box({}).size(100)}).get<Canvas>();
    Canvas& farther = worldCanvas(eye, "Far", {0, 0, 6}).with({box({}).size(1600)}).get<Canvas>();
    EXPECT_GT(brightness(kFarOnly), 0.9f);
    nearer.givesWay = farther.givesWay = true;
    EXPECT_GT(brightness(kNear), 0.9f);
    EXPECT_EQ(brightness(kFarOnly), 0);
    // Apart on the screen, both show.
    nearer.object().setLocalPosition({-4, 0, 3});
    EXPECT_GT(brightness(kFarOnly), 0.9f);
}

// A race rival's place close behind another's gave way to it and vanished.
TEST_F(UiDrawing, AWorldCanvasThatStacksUpIsLiftedOverTheNearerOneThatCoversIt) {
    constexpr Rect kNear{{-40, -40}, {40, 40}}, kAbove{{-40, 130}, {40, 200}};
    Object& eye = Object::create("Camera");
    eye.add<Camera>().backdrop = Backdrop::Color;
    Canvas& nearer = worldCanvas(eye, "Near", {0, 0, 3}).with({box({}).size(100)}).get<Canvas>();
    Canvas& farther = worldCanvas(eye, "Far", {0, 0, 6}).with({box({}).size(200)}).get<Canvas>();
    nearer.givesWay = farther.givesWay = true;
    EXPECT_EQ(brightness(kAbove), 0);
    farther.stacksUp = true;
    EXPECT_GT(brightness(kNear), 0.9f);
    EXPECT_GT(brightness(kAbove), 0.9f);
    // Apart on the screen, neither moves.
    farther.object().setLocalPosition({4, 0, 6});
    EXPECT_EQ(brightness(kAbove), 0);
}

// A bot's name plate never prints under the mini-map or the kill feed, and comes back once the panel is gone.
TEST_F(UiDrawing, AWorldCanvasThatGivesWayIsLeftOutUnderAPanelThatKeepsClear) {
    constexpr Rect kPlate{{-40, -40}, {40, 40}};
    Object& eye = Object::create("Camera");
    eye.add<Camera>().backdrop = Backdrop::Color;
    Canvas& plate = worldCanvas(eye, "Plate", {0, 0, 3}).with({box({}).size(100)}).get<Canvas>();
    plate.givesWay = true;
    // The panel draws nothing itself, so that all the light measured is the plate's.
    const Builder panel = root.add(node("Panel").size(300).at(kCenter, {100, 0}));
    EXPECT_GT(brightness(kPlate), 0.9f) << "a panel that does not keep clear";
    panel.attach<KeepClear>();
    EXPECT_EQ(brightness(kPlate), 0) << "under the panel";
    panel.element().concealed = true;
    EXPECT_GT(brightness(kPlate), 0.9f) << "the panel concealed";
    panel.element().concealed = false;
    panel.opacity(0);
    EXPECT_GT(brightness(kPlate), 0.9f) << "the panel faded out";
    panel.opacity(1);
    plate.object().setLocalPosition({-2, 0, 3});
    EXPECT_GT(brightness({{-700, -40}, {-620, 40}}), 0.9f) << "apart from the panel";
    plate.object().setLocalPosition({0, 0, 3});
    EXPECT_EQ(brightness(kPlate), 0) << "under it again";
    panel.object().setActive(false);
    EXPECT_GT(brightness(kPlate), 0.9f) << "the panel hidden";
}

// Two walking side by side take turns at being the nearer by a hand's breadth: the plate shown stays shown until the
// other is clearly the nearer, and one that gave way comes back only once it is clearly apart.
TEST_F(UiDrawing, AWorldCanvasThatGaveWayHoldsBackUntilClearlyNearerOrApart) {
    constexpr Rect kOnlyB{{60, -30}, {170, 30}};
    Rect onlyA{{-170, -30}, {-60, 30}};
    Object& eye = Object::create("Camera");
    eye.add<Camera>().backdrop = Backdrop::Color;
    Canvas& a = worldCanvas(eye, "A", {-0.4f, 0, 4.95f}).with({box({}).size(240, 100)}).get<Canvas>();
    Canvas& b = worldCanvas(eye, "B", {0.4f, 0, 5}).with({box({}).size(240, 100)}).get<Canvas>();
    a.givesWay = b.givesWay = true;
    const auto shows = [&](const char* when, bool first, bool second) {
        EXPECT_EQ(brightness(onlyA) > 0.9f, first) << when << ": A";
        EXPECT_EQ(brightness(kOnlyB) > 0.9f, second) << when << ": B";
    };
    shows("A nearer", true, false);
    b.object().setLocalPosition({0.4f, 0, 4.9f});
    shows("B a little nearer", true, false);
    b.object().setLocalPosition({0.4f, 0, 4});
    shows("B clearly nearer", false, true);
    a.object().setLocalPosition({-0.9f, 0, 4.95f});
    onlyA = {{-270, -30}, {-130, 30}};
    shows("just apart", false, true);
    a.object().setLocalPosition({-1.2f, 0, 4.95f});
    shows("clearly apart", true, true);
}

// A crowd's name plates far from the camera are not laid out; one that comes within reach is drawn as it now stands.
TEST_F(UiDrawing, AWorldCanvasChangedOutOfReachIsDrawnAsItStandsOnComingBack) {
    constexpr Rect kMiddle{{-40, -40}, {40, 40}}, kRight{{180, -30}, {290, 30}};
    Object& eye = Object::create("Camera");
    eye.add<Camera>().backdrop = Backdrop::Color;
    const Builder gap = node("Gap").size(300).hidden();
    Canvas& plate =
        worldCanvas(eye, "Plate", {0, 0, 3}).with({row({gap, box({}).size(100)}).gap(0)}).get<Canvas>();
    plate.drawDistance = 5;
    EXPECT_GT(brightness(kMiddle), 0.9f);
    plate.object().setLocalPosition({0, 0, 8});
    EXPECT_EQ(brightness(kMiddle), 0) << "out of reach";
    gap.object().show();
    EXPECT_EQ(brightness(kRight), 0) << "out of reach";
    plate.object().setLocalPosition({0, 0, 3});
    EXPECT_EQ(brightness(kMiddle), 0) << "back in reach";
    EXPECT_GT(brightness(kRight), 0.9f) << "back in reach";
}

// A name plate over someone at the edge of the view is slid whole onto the screen, and left out once he is out of it.
TEST_F(UiDrawing, AWorldCanvasThatStaysOnScreenIsSlidInsideTheEdges) {
    constexpr Rect kEdge{{-960, -20}, {-920, 20}}, kSlidInto{{-760, -20}, {-680, 20}};
    Object& eye = Object::create("Camera");
    eye.add<Camera>().backdrop = Backdrop::Color;
    // Its origin just inside the left edge, and half of it beyond.
    Canvas& plate = worldCanvas(eye, "Plate", {-2.9f, 0, 3}).with({box({}).size(160, 40)}).get<Canvas>();
    EXPECT_GT(brightness(kEdge), 0.9f);
    EXPECT_EQ(brightness(kSlidInto), 0);
    plate.staysOnScreen = true;
    EXPECT_EQ(brightness(kEdge), 0);
    EXPECT_GT(brightness(kSlidInto), 0.9f);
    // Its origin out of sight: the part still in view is not drawn either.
    plate.object().setLocalPosition({-3.2f, 0, 3});
    EXPECT_EQ(brightness(kEdge), 0);
    plate.staysOnScreen = false;
    EXPECT_GT(brightness(kEdge), 0.9f);
}

}  // namespace
}  // namespace umber::ui
