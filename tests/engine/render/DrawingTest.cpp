/*
 * Puts sprites, a mesh and a canvas before the camera, draws them and compares colours at chosen
 * points, measured in world units from the centre of the view. At and Ink read the last picture,
 * so Look has to run after each change that a check is about. The draw call counts are taken from
 * the same Look. The last two tests draw nothing and check a sprite's outline and the faults for
 * missing art.
 */
#include "engine/render/GlowEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelTest.h"

using DrawingTest = PixelTest;

TEST_F(DrawingTest, TheSmallerZIsNearerAndTheCameraMovesTheView) {
    const auto first = MakeSprite("white", {10, 0, 0.5f}, red);
    // Both sprites cover x from 10 to 10.5, where the first check looks. The green one is made
    // later but lies 0.00001 farther away, so neither order of creation nor coarse depth may
    // decide.
    MakeSprite("white", {10.5f, 0, 0.50001f}, green);
    camera->GetTransform()->SetPosition({10, 0, -10});
    Look();
    EXPECT_THAT(At(0.25f, 0), Looks(red));

    first->GetTransform()->SetPosition({10, 0, 0.50002f});
    Look();
    EXPECT_THAT(At(0.25f, 0), Looks(green));

    first->SetEnabled(false);
    Look();
    EXPECT_THAT(At(-0.25f, 0), Looks(black));
}

TEST_F(DrawingTest, ATrimmedSpriteKeepsItsPlaceInTheFrameAndFlipsAboutItsPivot) {
    const auto corner = MakeSprite("corner");
    Look();
    EXPECT_THAT(Ink().min, IsWithin(Vector2(0, 0), 0.02f));
    EXPECT_THAT(Ink().max, IsWithin(Vector2(0.5f, 0.5f), 0.02f));

    corner->SetFlipX(true);
    corner->GetTransform()->SetLocalScale({1, -2, 1});
    Look();
    EXPECT_THAT(Ink().min, IsWithin(Vector2(-0.5f, -1), 0.02f));
    // The bounds take in the whole frame, trimmed parts too: half a unit each way, doubled in y by
    // the scale of -2.
    EXPECT_THAT(corner->WorldBounds().max, IsNear({0.5f, 1}));
}

TEST_F(DrawingTest, SlicingKeepsTheBorderAndTilingRepeats) {
    const auto sliced = MakeSprite("framed", {0, 1, 0}), tiled = MakeSprite("halves", {0, -1, 0});
    sliced->SetMode(DrawMode::Sliced);
    sliced->SetSize({4, 1});
    tiled->SetMode(DrawMode::Tiled);
    tiled->SetSize({2.5f, 1});
    Look();
    // The right edge is at 2 and the border keeps its 0.25, so red starts at 1.75. Plain
    // stretching would make the border 1 wide and 1.6 red as well.
    EXPECT_THAT(At(1.8f, 1), Looks(red));
    EXPECT_THAT(At(1.6f, 1), Looks(green));
    // Tiles start at the left edge, -1.25, and repeat every unit: red up to -0.75, green up to
    // -0.25, red up to 0.25. The last tile is cut after its red half, at 1.25.
    for (const float x : {-1.245f, -0.24f, 1.2f}) EXPECT_THAT(At(x, -1), Looks(red)) << x;
    for (const float x : {-0.26f, 0.5f}) EXPECT_THAT(At(x, -1), Looks(green)) << x;
    EXPECT_THAT(At(1.3f, -1), Looks(black));
}

TEST_F(DrawingTest, AMaterialChangesItsOwnSpriteOnly) {
    const auto hit = MakeSprite("halves", {-2, 0, 0})->GetMaterial();
    const auto outlined = MakeSprite("halves")->GetMaterial();
    const auto clipped = MakeSprite("halves", {2, 0, 0})->GetMaterial();
    hit->EnableKeyword("HIT_EFFECT");
    outlined->EnableKeyword("OUTBASE_ON");
    outlined->SetColor("_OutlineColor", blue);
    outlined->SetFloat("_OutlineWidth", 2);
    clipped->SetFloat("_ClipLeft", 0.7f);
    Look();
    EXPECT_THAT(At(-2.25f, 0), Looks(white));
    EXPECT_THAT(At(-0.25f, 0), Looks(red));
    EXPECT_THAT(At(-0.515f, 0), Looks(blue));
    EXPECT_THAT(At(0, 0.515f), Looks(blue));
    EXPECT_THAT(At(1.75f, 0), Looks(black));
    EXPECT_THAT(At(1.85f, 0), Looks(red));

    // The ramp takes 0.1 s and the step 0.2 s, so the hit colour has reached black and the sprite
    // shows its own red again.
    hit->TweenColorRamp("_ColorHit", {{{0, white}, {1, black}}}, 0.1f);
    outlined->DisableKeyword("OUTBASE_ON");
    clipped->EnableKeyword("GLOW_ON");
    StepSeconds(0.2f);
    Look();
    EXPECT_THAT(At(-2.25f, 0), Looks(red));
    EXPECT_THAT(At(-0.515f, 0), Looks(black));
    EXPECT_GT(At(2.51f, 0).r, 0.2f);
}

TEST_F(DrawingTest, AnAdditiveSpriteAndAMesh) {
    const auto mesh = MakeWith<MeshRenderer>();
    mesh->SetMesh(std::make_shared<Mesh>(Mesh{.vertices = {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, .triangles = {0, 1, 2}}));
    MakeSprite("white", {}, blue);
    Make(fmt::format(R"({{"components": {{"SpriteRenderer": {{"sprite": "{}:halves", "additive": true}}}}}})",
                     TestAtlas().Path()));
    Look();
    EXPECT_THAT(At(-0.25f, 0), Looks(Color{1, 0, 1}));
    // The slanted side is x + y = 2: the sum here is 1.6, inside, and 2.4 at the next point,
    // outside.
    EXPECT_THAT(At(1.3f, 0.3f), Looks(white));
    EXPECT_THAT(At(1.7f, 0.7f), Looks(black));
}

TEST_F(DrawingTest, TheThreeScreenValuesChangeTheWorldButNotTheScreenCanvas) {
    const Color amber = Color::FromHex(0xf0a43a);
    MakeSprite("white", {}, amber);
    Make(R"({"components": {"Canvas": {}}, "children": {"badge": {"components": {
        "RectNode": {"position": [1080, 0], "size": 100}, "Image": {"color": "#00ff00"}}}}})");
    const auto glow = camera->AddComponent<GlowEffect>();
    const auto centre = [&] {
        Look();
        EXPECT_THAT(At(2, 0), Looks(green));
        return At(0, 0);
    };
    EXPECT_THAT(centre(), Looks(amber));
    EXPECT_GT(At(0.52f, 0).r, 0.05f) << "no halo";

    glow->SetSaturation(0);
    // The grey must weigh the channels: amber is about (0.94, 0.64, 0.23), and a plain average of
    // 0.60 would miss the expected value by more than Looks allows.
    EXPECT_THAT(centre(), Looks(Color{0.69f, 0.69f, 0.69f}));
    glow->SetLightStrength(0);
    EXPECT_THAT(centre(), Looks(black));
    // The value alone changes nothing; it takes the keyword, enabled next, to fill the world with
    // colour, even at a light strength of 0.
    glow->CompositeMaterial()->SetFloat("_pureColorSat", 1);
    EXPECT_THAT(centre(), Looks(black));
    glow->CompositeMaterial()->EnableKeyword("HIT_EFFECT");
    EXPECT_THAT(centre(), Looks(Color::FromHex(0xeef1fa)));
}

TEST_F(DrawingTest, ThousandsOfSpritesOfManyAtlasesWithTheirOwnMaterialsTakeOneDrawCall) {
    std::vector<const Sprite*> sprites;
    for (int copy = 0; copy < 15; ++copy) sprites.push_back(TestAtlas(copy).Find("white"));
    for (int i = 0; i < 5000; ++i) {
        const auto renderer = MakeWith<SpriteRenderer>();
        renderer->SetSprite(sprites[i % sprites.size()]);
        renderer->SetColor(black);
        renderer->SetSize({0.04f, 0.04f});
        // A grid of 100 columns and 50 rows, 0.05 apart. The point (0, 1) is column 50 and row 40,
        // so its hit colour is 50 / 100 red and 40 / 50 green.
        renderer->GetTransform()->SetPosition({i % 100 * 0.05f - 2.5f, i / 100 * 0.05f - 1, i * 0.00001f});
        renderer->GetMaterial()->EnableKeyword("HIT_EFFECT");
        renderer->GetMaterial()->SetColor("_ColorHit", {i % 100 / 100.0f, i / 100 / 50.0f, 0});
    }
    Look();
    EXPECT_EQ(drawCalls, 1);
    EXPECT_THAT(At(0, 1), Looks(Color{0.5f, 0.8f, 0}));
    EXPECT_THAT(At(2, -0.5f), Looks(Color{0.9f, 0.2f, 0}));
}

TEST_F(DrawingTest, MorePagesThanTheSheetsHoldAreStillDrawn) {
    // Each whole page behind takes a sheet of its own, so that the sheets run out.
    for (int copy = 0; copy < 9; ++copy) {
        // Copy 0 is left out because MakeSprite loads it with the default page side, under the
        // same path.
        const Atlas& atlas = TestAtlas(copy + 1, 1100);
        MakeSprite("white", {copy * 0.6f - 3, 0, copy})->SetSprite(atlas.Find("halves"));
        MakeSprite("white", {copy * 0.6f - 3, 0, 10 + copy})->SetSprite(atlas.Find("page"));
    }
    Look();
    EXPECT_EQ(drawCalls, 1);
    // This is 0.25 right of the sprite's centre, in its green half. The next sprite reaches over
    // the point too, but its larger z puts it behind.
    for (int copy = 0; copy < 9; ++copy) EXPECT_THAT(At(copy * 0.6f - 2.75f, 0), Looks(green)) << copy;
}

TEST_F(DrawingTest, ASpriteKnowsItsOpaqueShape) {
    const auto outline = MakeSprite("ell")->LocalOutline();
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_THAT(outline[0], testing::ElementsAre(IsNear({-0.5f, -0.5f}), IsNear({0.5f, -0.5f}), IsNear({0.5f, 0}),
                                                 IsNear({0, 0}), IsNear({0, 0.5f}), IsNear({-0.5f, 0.5f})));
}

TEST_F(DrawingTest, MissingArtIsReportedButAskingIsNoMiss) {
    EXPECT_FALSE(Atlas::Exists("atlas/unasked"));
    EXPECT_EQ(Atlas::Load("atlas/nowhere"), nullptr);
    ExpectFault("atlas/nowhere");
    EXPECT_TRUE(Make(R"({"components": {"SpriteRenderer": {"sprite": "atlas/gone:thing"}}})"));
    ExpectFault("SpriteRenderer.sprite: no sprite atlas/gone:thing");
}
