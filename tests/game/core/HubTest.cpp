/*
 * Exercises the message hub from both ends: handlers are registered under a name, a payload of
 * mixed items is sent to that name, and the handlers read the items back by index and type. The
 * tests pin down which registrations a removal hits, when a change made during a dispatch takes
 * effect, and how long a handler tied to an object lives. They also separate the ways of sending
 * by what happens to an error. Expectations placed inside a handler prove nothing unless it runs,
 * so such tests also record that it was called.
 */
#include "game/core/hub/Message.h"
#include "game/roles/HitInfoStu.h"
#include "support/AllocationCounter.h"
#include "support/GameTest.h"

using HubTest = EngineTest;

namespace {

// A second base beside Component, used to read one object through either. The virtual destructor
// makes it polymorphic, which a checked cast from IBell back to Listener needs.
struct IBell {
    virtual ~IBell() = default;
};

// The two handlers add 1 and 100, so the total tells which of them ran and how often.
struct Listener : Component, IBell {
    void Hear() { ++heard; }
    void HearOther() { heard += 100; }

    int heard = 0;
};

}  // namespace

TEST_F(HubTest, ItemsAreReadByTheirOwnTypeAndAnythingElseGivesTheDefault) {
    const auto listener = MakeWith<Listener>();
    bool heard = false;
    MessageCenter::RegisterResquest("m", [&](const Payload& msg) {
        heard = true;
        EXPECT_EQ(Util::ObjConvertObj<int>(msg, 0), 3);
        // Item 0 is an int, and asking it for an enum gives the default rather than a conversion.
        // In the same way item 1, a float, yields the 514 passed as default when read as an int.
        EXPECT_EQ(Util::ObjConvertObj<UserViewSite>(msg, 0), UserViewSite::LOBBY);
        EXPECT_EQ(Util::ObjConvertObj<float>(msg, 1), 5);
        EXPECT_EQ(Util::ObjConvertObj<int>(msg, 1, 514), 514);
        EXPECT_EQ(Util::ObjConvertObj<std::string>(msg, 2), "text");
        EXPECT_EQ(Util::ObjConvertObj<UserViewSite>(msg, 3), UserViewSite::LAND);
        EXPECT_EQ(Util::ObjConvertT<Component>(msg, 4), listener);
        EXPECT_EQ(Util::ObjConvertT<IBell>(msg, 4), listener);
        EXPECT_FALSE(Util::ObjConvertT<Transform>(msg, 4));
        // Item 5 was sent as a Ref<IBell> and is still found as the Listener behind it.
        EXPECT_EQ(Util::ObjConvertT<Listener>(msg, 5), listener);
        EXPECT_EQ(Util::ObjConvertObj<std::vector<int>>(msg, 6), std::vector({1, 2}));
        EXPECT_FALSE(Util::ObjConvertT<Listener>(msg, 7));
        // The payload has items 0 to 7, so 8 is one past the end and -1 lies before the start.
        // Both read as the default.
        EXPECT_FALSE(Util::ObjConvertObj<bool>(msg, 8));
        EXPECT_FALSE(Util::ObjConvertObj<bool>(msg, -1));
    });
    MessageCenter::MessageDispatch(
        "m", {3, 5.0f, "text", UserViewSite::LAND, listener.Get(), Ref<IBell>(listener), std::vector{1, 2}, nullptr});
    EXPECT_TRUE(heard);
}

TEST_F(HubTest, AHandlerIsKnownByItsFunctionAndObjectAndRemovedOneRegistrationAtATime) {
    const auto first = MakeWith<Listener>(), second = MakeWith<Listener>();
    for (const auto listener : {first, first, second})
        MessageCenter::RegisterResquest("m", {listener, &Listener::Hear});

    // The object matches but the function does not, so nothing is removed and both registrations
    // of first still answer.
    MessageCenter::UnRegisterResquest("m", {first, &Listener::HearOther});
    MessageCenter::MessageDispatch("m");
    EXPECT_EQ(first->heard, 2);

    // Removes one of the two equal registrations: first goes from 2 to 3, and second from 1 to 2.
    MessageCenter::UnRegisterResquest("m", {first, &Listener::Hear});
    MessageCenter::MessageDispatch("m");
    EXPECT_EQ(first->heard, 3);
    EXPECT_EQ(second->heard, 2);
}

TEST_F(HubTest, ChangesMadeDuringADispatchHoldFromTheNext) {
    std::string order;
    MessageCenter::RegisterResquest("m", [&] {
        // The handler removes itself and then goes on using its captures, so it has to stay alive
        // until it returns. The running dispatch still reaches b and does not reach c, which gives
        // "ab"; the next one runs c alone.
        MessageCenter::UnRegisterResquestAllArray("m");
        MessageCenter::RegisterResquest("m", [&] { order += 'c'; });
        order += 'a';
    });
    MessageCenter::RegisterResquest("m", [&] { order += 'b'; });

    MessageCenter::MessageDispatch("m");
    EXPECT_EQ(order, "ab");
    MessageCenter::MessageDispatch("m");
    EXPECT_EQ(order, "abc");
}

TEST_F(HubTest, AnObjectsHandlersEndWhenItClearsThemOrIsDestroyed) {
    const auto cleared = MakeWith<Listener>(), destroyed = MakeWith<Listener>(), kept = MakeWith<Listener>();
    int ghostCalls = 0;
    GTransformExtensions::RegisterMsg(cleared.Get(), "m", &Listener::Hear);
    // Counts in a local variable, since the listener itself can no longer be read once it is
    // destroyed.
    GTransformExtensions::RegisterMsg(destroyed, "m", [&] { ++ghostCalls; });
    GTransformExtensions::RegisterMsg(kept.Get(), "m", &Listener::Hear);
    GTransformExtensions::RegisterMsg(kept.Get(), "other", &Listener::HearOther);

    GTransformExtensions::ClearRegisterAllMsg(cleared->GetTransform());
    // Ends one message of the object and leaves its "m". Had "other" survived, kept would have
    // heard 101 instead of 1.
    GTransformExtensions::UnRegisterMsg(kept, "other");
    destroyed->GetSceneObject()->Destroy();
    Step();
    MessageCenter::MessageDispatch("m");
    MessageCenter::MessageDispatch("other");

    EXPECT_EQ(cleared->heard, 0);
    EXPECT_EQ(ghostCalls, 0);
    EXPECT_EQ(kept->heard, 1);

    GTransformExtensions::RegisterMsg(cleared.Get(), "later", &Listener::Hear);
    // The two left are the "m" of kept and the "later" of cleared.
    EXPECT_EQ(MessageCenter::RegistrationCount(), 2) << "the destroyed object's handler is swept out";
}

TEST_F(HubTest, AnErrorReachesTheSenderOfAPayloadButNotOfASingleValue) {
    const auto fail = [] { throw std::runtime_error("broken handler"); };
    MessageCenter::RegisterResquest("m", fail);
    EXPECT_THROW(MessageCenter::MessageDispatch("m"), std::runtime_error);

    MessageCenter::RegisterOneResquest("m", fail);
    MessageCenter::RegisterOneResquest("m", [] { ADD_FAILURE() << "ran after the error"; });
    // The error ends this dispatch before the second handler, yet the sender carries on and the
    // error is found in the log.
    MessageCenter::MessageOneDispatch("m", 1);
    ExpectFault("broken handler");

    int sum = 0;
    MessageCenter::RegisterActionListener<int>("typed", [&](int number) { sum += number; });
    MessageCenter::MessageActionDispatch("typed", 4);
    // A float does not match a listener for int. It is reported under the message's name and not
    // cut to 4, so the sum stays 4 instead of becoming 8.
    MessageCenter::MessageActionDispatch("typed", 4.5f);
    ExpectFault("typed");
    EXPECT_EQ(sum, 4);
}

TEST_F(HubTest, ADispatchAllocatesNothing) {
    // Building a std::string from this name would need the heap, so a hidden copy would show up in
    // the count.
    constexpr const char* name = "a name too long for a string's own buffer";
    const auto listener = MakeWith<Listener>();
    int read = 0;
    GTransformExtensions::RegisterMsg(listener.Get(), name, &Listener::Hear);
    GTransformExtensions::RegisterMsg(listener, name, [&](const Payload& msg) {
        read += msg.Is<Listener>(0) + msg.Is<HitInfoStu>(1) + msg.Is<std::string_view>(2) + msg.Is<Vector3>(3);
    });

    // Starts after the registrations, which are free to allocate; the sending and the reading are
    // what it measures.
    const AllocationCounter allocations;
    MessageCenter::MessageDispatch(name, {listener, HitInfoStu{}, name, Vector3(1)});
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(read, 4);
}

TEST_F(HubTest, ADeclaredMessageIsSentInItsOwnTypesAndReadWithDefaultsForWhatIsMissing) {
    const auto listener = MakeWith<Listener>();
    constexpr Message<float, std::string, Ref<Listener>, std::vector<int>, HitInfoStu> sample{"sample"};
    std::vector<Message<float, std::string, Ref<Listener>, std::vector<int>, HitInfoStu>::Values> heard;
    MessageCenter::RegisterResquest(sample, [&](const Payload& msg) {
        heard.push_back(sample.Read(msg));
        // True for the first two sends, which begin with a float, and false for the empty third.
        EXPECT_EQ(sample.Holds<0>(msg), msg.Size() > 0);
    });

    sample.Send(2, "text", listener.Get(), std::vector{1, 2}, HitInfoStu{.damage = 1.5f});  // An int becomes a float.
    // The null in the place of the text is read as an empty string, and the three values left out
    // get their defaults.
    sample.Send(4.5f, nullptr);
    sample.Send();
    ASSERT_EQ(heard.size(), 3u);
    const auto [number, text, who, list, hit] = heard[0];
    EXPECT_EQ(number, 2.0f);
    EXPECT_EQ(text, "text");
    EXPECT_EQ(who, listener);
    EXPECT_EQ(list, std::vector({1, 2}));
    EXPECT_EQ(hit.damage, 1.5f);
    EXPECT_EQ(std::get<0>(heard[1]), 4.5f);
    EXPECT_EQ(std::get<1>(heard[1]), "");
    EXPECT_FALSE(std::get<2>(heard[1]));
    EXPECT_EQ(std::get<0>(heard[2]), 0.0f);
    EXPECT_TRUE(std::get<3>(heard[2]).empty());
}
