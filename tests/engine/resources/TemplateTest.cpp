/*
 * Registers two small components and builds objects from JSON templates that hold them. One test
 * layers a template over another and checks the merged values on the object and on its clone; the
 * other feeds in flawed templates and checks the fault each one reports. The Describe methods tie
 * the names used in JSON to the members, which is what loading and the error texts go by.
 */
#include "support/EngineTest.h"

namespace {

// The gap before 3 makes sure that names are matched to values and not to positions in the list.
enum class Mood { CALM, ANGRY = 3 };

struct Socket {
    static void Describe(Fields<Socket>& fields) { fields.Add("at", &Socket::at).Add("tint", &Socket::tint); }

    Ref<Transform> at;
    Color tint;
};

class Gadget : public Component {
public:
    static void Describe(Fields<Gadget>& fields) {
        fields.Add("period", &Gadget::period).Add("mood", &Gadget::mood).Add("sockets", &Gadget::sockets);
    }

    float period = 1;
    Mood mood = Mood::CALM;
    std::vector<Socket> sockets;
};

class BigGadget : public Gadget {
public:
    static void Describe(Fields<BigGadget>& fields) {
        // Inherit brings in the fields of Gadget, so a template can set period on a BigGadget.
        // Names::Sound marks hum as the name of a sound, which is how "buzz" turns up in
        // Templates::Mentions.
        fields.Inherit<Gadget>().Add("spare", &BigGadget::spare).Add("hum", &BigGadget::hum, Names::Sound);
    }

    Ref<SceneObject> spare;
    std::string hum;
};
REGISTER_COMPONENT(Gadget);
REGISTER_COMPONENT(BigGadget);

}  // namespace

using TemplateTest = EngineTest;

TEST_F(TemplateTest, ExtendingListsOnlyWhatDiffersAndReferencesFollowTheClone) {
    Resources::Override("t/lamp", R"({ "tag": "Lamp", "position": [1, 0] })");
    Resources::Override("t/base", R"({
        "components": { "BigGadget": { "period": 2, "mood": "ANGRY", "spare": "@t/lamp", "hum": "buzz",
                                       "sockets": [ { "at": "lamp", "tint": "#ff000080" } ] } },
        "children": { "lamp": { "extends": "t/lamp" }, "old": {} } })");
    const auto object = Make(R"({ "extends": "t/base", // Comments are allowed.
        "components": { "BigGadget": { "period": 0.25 }, "Gadget#2": { "enabled": false } },
        "children": { "lamp": { "layer": 8 }, "old": null } })");

    for (const auto clone : {object, object->Clone()}) {
        const auto gadget = clone->GetComponent<BigGadget>();
        const auto lamp = clone->GetTransform()->Child(0);
        EXPECT_EQ(gadget->period, 0.25f);
        EXPECT_EQ(gadget->mood, Mood::ANGRY);
        // On the clone this must be the clone's own lamp, not that of the object it was copied
        // from. The spare, given with "@", stays a reference to the template itself.
        EXPECT_EQ(gadget->sockets.at(0).at, lamp);
        EXPECT_EQ(gadget->sockets.at(0).tint, Color(1, 0, 0, 128 / 255.0f));
        EXPECT_TRUE(gadget->spare->IsTemplate());
        // GetComponents<Gadget> also finds the BigGadget, which derives from it, so index 1 is the
        // added "Gadget#2".
        EXPECT_FALSE(clone->GetComponents<Gadget>().at(1)->Enabled());
        EXPECT_EQ(clone->GetTransform()->ChildCount(), 1);
        // The tag and x come from t/lamp, two levels down, and the layer from the outermost
        // template. The null has taken away "old", so lamp is the only child.
        EXPECT_EQ(std::tuple(lamp->Tag(), lamp->Layer(), lamp->Position().x), std::tuple("Lamp", 8, 1));
    }
    EXPECT_EQ(Templates::Mentions().at(0).name, "buzz");
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndPlaceAndMakesNothing) {
    Resources::Override("t/flawed", R"({ "components": { "Gadget": { "periud": 1 } } })");
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "extends": "t/flawed" })", "t/flawed: Gadget.periud: no such field"},
        {R"({ "extends": "t/none" })", "t/case: extends: no template \"t/none\""},
        {R"({ "children": { "me": { "extends": "t/case" } } })", "t/case: extends: \"t/case\" would contain itself"},
        {R"({ "children": { "a": { "children": { "b": { "layr": 1 } } } } })", "t/case: a/b: layr: no such property"},
        {R"({ "components": { "Gizmo": {} } })", "t/case: Gizmo: no such component"},
        {R"({ "components": { "Gadget": { "period": "long" } } })", "t/case: Gadget.period: expected a number"},
        {R"({ "components": { "Gadget": { "mood": "SAD" } } })", "Gadget.mood: expected one of CALM ANGRY"},
        {R"({ "components": { "Gadget": { "sockets": [{ "at": "x" }] } } })", "Gadget.sockets[0].at: no object \"x\""},
        {"{\n  \"tag\": ", "at line 2"},
        {"[]", "t/case: expected { ... }"}};
    // Each round replaces t/case, which is why most messages begin with that name; the first names
    // t/flawed, where the mistake really is.
    for (const auto& [text, message] : cases) {
        Resources::Override("t/case", text);
        EXPECT_FALSE(Templates::Spawn("t/case")) << text;
        ExpectFault(message);
    }
    EXPECT_TRUE(Scenes::Objects(Inactive::Include).empty());

    EXPECT_FALSE(Templates::Exists("t/none"));
    EXPECT_FALSE(Templates::Load("t/none"));
    ExpectFault("missing template \"t/none\"");
}
