/*
 * Checks which handlers the router runs for a message, and in what order, by letting each handler
 * add its name to a shared list. Targets match exactly, case included.
 */
#include "session/Router.h"

#include "support/Testing.h"
#include "wire/Message.h"

using testing::ElementsAre;

namespace {

class RouterTest : public testing::Test
{
protected:
    Router::Handler Note(const char* name)
    {
        return [this, name](const Message&) { ran.emplace_back(name); };
    }
    void Dispatch(const QString& target) { router.Dispatch(Message(target, {}, keys)); }

    KeySets keys;
    Router router;
    QObject owner;
    std::vector<std::string> ran;
};

TEST_F(RouterTest, RunsTheRowsOfTheExactTargetInOrder)
{
    // Registered first yet run last: an After row waits behind the On rows.
    router.After("Result", owner, Note("last"));
    router.On("Result", owner, Note("first"));
    router.On("result", owner, Note("other"));
    router.On("Result", owner, Note("second"));

    Dispatch(u"Result"_s);
    Dispatch(u"Unknown"_s);

    EXPECT_THAT(ran, ElementsAre("first", "second", "last"));
}

TEST_F(RouterTest, AnErrorEndsThatMessageOnly)
{
    router.On("Broken", owner, Note("before"));
    // The message has no arguments, so reading index 3 throws, which skips the rows behind it.
    router.On("Broken", owner, [](const Message& message) { message.Raw(3); });
    router.On("Broken", owner, Note("behind"));
    router.On("Next", owner, Note("next"));

    Dispatch(u"Broken"_s);
    Dispatch(u"Next"_s);

    EXPECT_THAT(ran, ElementsAre("before", "next"));
}

TEST_F(RouterTest, AHandlerMayReplaceTheScreenThatOwnsLaterRows)
{
    auto screen = std::make_unique<QObject>();
    router.On("Result", owner, [&](const Message&) {
        // Destroys the owner of a row still waiting in this dispatch. That row is skipped, and the
        // one added next waits for a later message.
        screen = std::make_unique<QObject>();
        router.On("Result", *screen, Note("new screen"));
    });
    router.On("Result", *screen, Note("old screen"));

    Dispatch(u"Result"_s);

    EXPECT_THAT(ran, testing::IsEmpty());
}

} // namespace
