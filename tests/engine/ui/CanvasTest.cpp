/*
 * Builds interface nodes from JSON and checks them either by their layout numbers or by the pixels
 * they draw. The canvas measures 3840 by 2160 units with its origin in the middle, and 540 units
 * make one world unit, which is the scale of the pixel positions. So a node of size 540 covers one
 * unit, from -0.5 to 0.5 about its centre. Tests that look at pixels draw with Look before they
 * read a colour or the extent of the ink. The last test needs no canvas and calls the line breaker
 * directly.
 */
#include "engine/render/PixelTest.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"

class CanvasTest : public PixelTest {
protected:
    // Wraps the given components in an object and hangs it under the canvas unless another parent
    // is named. Nodes made later are later siblings and so are drawn on top.
    Ref<Transform> Node(const std::string& components, Ref<Transform> parent = {}) {
        return Make(R"({"components": {)" + components + "}}", parent ? parent : canvas)->GetTransform();
    }

    Ref<Transform> canvas = Make(R"({"components": {"Canvas": {}}})")->GetTransform();
};

TEST_F(CanvasTest, NodesFollowTheirAnchorsAndTheirTransforms) {
    EXPECT_THAT(RectNode::Of(*canvas)->Size(), IsNear({3840, 2160}));
    const auto panel = RectNode::Of(*Node(R"("RectNode": {"stretch": 1})"));
    const auto corner = RectNode::Of(*Node(R"("RectNode": {"anchor": 1, "position": -540})", panel->GetTransform()));
    // The corner anchor lies at 1920, 1080 and the offset takes 540 off each: 1380 / 540 across
    // and 540 / 540 up.
    EXPECT_THAT(corner->GetTransform()->Position(), IsNear({1920 / 540.0f - 1, 1}));

    corner->GetTransform()->Translate({0, -1, 0});
    // Moving the transform down one world unit takes 540 from the anchored position, so the two
    // stay in step.
    EXPECT_THAT(corner->AnchoredPosition(), IsNear({-540, -1080}));
    panel->SetWidth(panel->Width() - 400);
    // The panel is now 3440 wide, its right edge at 1720, and 1720 - 540 = 1180.
    EXPECT_THAT(corner->GetTransform()->LocalPosition(), IsNear({1180, 0}));

    const auto copy = corner->GetSceneObject()->Clone();
    copy->GetTransform()->SetParent(canvas, Keep::Local);
    Step();
    // Keeping the local placing keeps the anchored offset, not the local position: under the full
    // canvas the anchor is at 1920 again, and 1920 - 540 = 1380.
    EXPECT_THAT(copy->GetTransform()->LocalPosition(), IsNear({1380, 0}));
}

TEST_F(CanvasTest, AGridSetsItsActiveChildrenInRows) {
    const auto grid = Node(R"("RectNode": {"size": [400, 400], "pivot": [0, 1]},
                              "GridLayout": {"columns": 2, "spacing": 10, "padding": 5, "align": [0, 1]})");
    for (int i = 0; i < 4; ++i) Node(R"("RectNode": {"size": [100, 50]})", grid);
    grid->Child(0)->SetActive(false);
    Step();
    // The inactive child takes no cell. From the top left corner, the padding of 5 plus half a
    // cell of 100 by 50 gives 55 and -30.
    EXPECT_THAT(grid->Child(1)->LocalPosition(), IsNear({55, -30}));
    EXPECT_THAT(grid->Child(2)->LocalPosition(), IsNear({165, -30}));
    // The next row lies one cell height and one spacing lower: -30 - 50 - 10.
    EXPECT_THAT(grid->Child(3)->LocalPosition(), IsNear({55, -90}));
}

TEST_F(CanvasTest, TheScreenCanvasIgnoresTheCameraAndAWorldCanvasDoesNot) {
    Node(R"("RectNode": {"size": 540}, "Image": {"color": "#ff0000"})");
    const auto sign = Node(R"("Canvas": {"world": true}, "RectNode": {"size": 540}, "Image": {"color": "#00ff00"})");
    // With the camera at 20 the sign shows at 2 and spans 1.5 to 2.5, so 2.25 falls on it and 2.75
    // on the sprite beyond its edge.
    sign->SetPosition({22, 0, -1});
    MakeSprite("white", {22.5f, 0, 0}, blue);
    camera->GetTransform()->SetPosition({20, 0, 0});
    Step();
    Look();
    EXPECT_THAT(At(0, 0), Looks(red));
    EXPECT_THAT(At(2.25f, 0), Looks(green));
    EXPECT_THAT(At(2.75f, 0), Looks(blue));
}

TEST_F(CanvasTest, GroupsFadeAndClipAndLaterSiblingsCover) {
    const auto group = Node(R"("RectNode": {"size": 540}, "UiGroup": {"clip": true})");
    Node(R"("RectNode": {"size": 2000}, "Image": {"color": "#ff0000"})", group);
    Node(R"("RectNode": {"size": 100}, "Image": {"color": "#00ff00"})", group);
    Look();
    EXPECT_THAT(At(0, 0), Looks(green));
    // The red image is 2000 units wide, but the group clips it to its own 540, which is one world
    // unit.
    EXPECT_THAT(Ink().Size(), IsWithin(Vector2(1, 1), 0.03f));

    group->GetComponent<UiGroup>()->TweenFade(0.5f, 0.1f);
    StepSeconds(0.2f);
    Look();
    // Taken beside the small green image, where half-faded red lies over black.
    EXPECT_THAT(At(0.4f, 0), Looks(Color{0.5f, 0, 0}));
}

TEST_F(CanvasTest, ImagesFillFromASideOrRoundTheClock) {
    const auto bar = Node(R"("RectNode": {"size": 540}, "Image": {"fillFrom": "Bottom", "fillAmount": 0.25})");
    Look();
    // A quarter filled from the bottom edge at -0.5 reaches up to -0.25.
    EXPECT_THAT(Ink().max, IsWithin(Vector2(0.5f, -0.25f), 0.02f));

    bar->SetActive(false);
    Node(R"("RectNode": {"size": 540}, "Image": {"fillFrom": "Radial", "fillAmount": 0.625})");
    Look();
    // A fill of 0.625 is 225 degrees, clockwise from the top. The lit points lie at about 14, 104
    // and 194 degrees, the dark ones at about 256 and 346.
    for (const Vector2 lit : {Vector2(0.1f, 0.4f), {0.4f, -0.1f}, {-0.1f, -0.4f}})
        EXPECT_THAT(At(lit.x, lit.y), Looks(white));
    for (const Vector2 dark : {Vector2(-0.4f, -0.1f), {-0.1f, 0.4f}}) EXPECT_THAT(At(dark.x, dark.y), Looks(black));
}

TEST_F(CanvasTest, AnImageKeepsItsSpritesAspectOrTakesItsSize) {
    const auto image =
        Node(R"("RectNode": {"size": [1080, 270]}, "Image": {"preserveAspect": true})")->GetComponent<Image>();
    image->SetSprite(TestAtlas().Find("halves"));
    Look();
    // The box is 2 by 0.5 world units, so a square sprite is limited by the height.
    EXPECT_THAT(Ink().Size(), IsWithin(Vector2(0.5f, 0.5f), 0.03f));
    image->SetNativeSize();
    EXPECT_THAT(image->Rect()->Size(), IsNear({540, 540}));
}

TEST_F(CanvasTest, AChineseLabelIsDrawnWithItsOwnGlyphsWhereItsAlignmentSays) {
    const auto label = Node(R"("RectNode": {"size": [2160, 1080]}, "Label": {"text": "十一", "fontSize": 540})")
                           ->GetComponent<Label>();
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 1080);
    Look();
    EXPECT_THAT(Ink().Center(), IsWithin(Vector2(0, 0), 0.06f));
    EXPECT_THAT(Ink().Size(), IsWithin(Vector2(1.9f, 0.9f), 0.1f));
    EXPECT_GT(At(-0.5f, -0.3f).r, 0.5f) << "the upright stroke of the first character";
    // The second character is a single level stroke, so there is no ink this low, unlike in the
    // first.
    EXPECT_THAT(At(0.5f, -0.3f), Looks(black));

    label->SetAlignment(TextAlignment::Left);
    Look();
    // The box is four units wide, which puts its left edge at -2.
    EXPECT_NEAR(Ink().min.x, -2, 0.1f);
}

TEST_F(CanvasTest, ALabelMeasuresAndShrinksAtOnce) {
    const auto label = Node(R"("RectNode": {"size": [300, 125]}, "Label": {"fontSize": 100, "minFontSize": 20})")
                           ->GetComponent<Label>();
    EXPECT_EQ(label->PreferredHeight(), 0);
    label->SetText("一二三四五六七");
    // Three characters fit in 300 at size 100, so seven take three lines of 125. This height is
    // for the full font size, even though the label is drawn smaller.
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 375);
    EXPECT_LE(label->DrawnSize().x, 300);
    EXPECT_LE(label->DrawnSize().y, 125);
    // At size 50 two lines need just 125, so a height above 100 shows that the text shrank no more
    // than it had to.
    EXPECT_GT(label->DrawnSize().y, 100);
}

TEST_F(CanvasTest, LinesBreakBetweenWordsOrIdeographsAndNeverLeaveOneIdeographOrWordAlone) {
    // The two widths below are measured from the font, so the word cases do not depend on how wide
    // its letters are.
    const auto widthOf = [](std::u32string_view text) {
        float width = 0;
        for (const char32_t character : text) width += Font::Get().Advance(character);
        return width;
    };
    const float narrow = widthOf(U"m mm mm"), wide = widthOf(U"mmm mm");
    // Widths are in multiples of the font size, so 3 holds three ideographs. Filling lines
    // greedily would give three and one for the first case; one is moved down to make two and two.
    // A closing full stop neither starts a line nor counts as company for the last ideograph.
    const std::tuple<std::u32string, float, std::vector<std::u32string>> cases[] = {
        {U"one two three", 3, {U"one", U"two", U"three"}},
        // The last ideograph never stands alone on its line.
        {U"一二三四", 3, {U"一二", U"三四"}},
        {U"一二三四五六七", 3, {U"一二三", U"四五", U"六七"}},
        {U"一二三四。", 3, {U"一二", U"三四。"}},
        {U"一二三。四", 3, {U"一二", U"三。四"}},
        {U"一二\n三", 3, {U"一二", U"三"}},
        {U"mmmmm", 3, {U"mmm", U"mm"}},
        {U"a\n\nb", 3, {U"a", U"", U"b"}},
        // Nor does the last word, where the line before keeps two and both fit.
        {U"m mm mm mm", narrow, {U"m mm", U"mm mm"}},
        {U"mmm mm mm", wide, {U"mmm mm", U"mm"}},
        {U"m mm mmmmm mmmmm", narrow, {U"m mm", U"mmmmm", U"mmmmm"}},
    };
    for (const auto& [text, width, expected] : cases) {
        std::vector<std::u32string> lines;
        for (const TextLine& line : BreakIntoLines(text, width)) lines.push_back(line.characters);
        EXPECT_EQ(lines, expected);
    }
}
