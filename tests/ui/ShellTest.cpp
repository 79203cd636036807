/*
 * Tests the pieces that screens are built from: result tables, questions awaited as tasks, pending
 * requests, flows bound to a showing, drawing ranks and lookup of items by name. Coroutines run in
 * a Scope and go on when the clock, a message or a button resumes them, so a test starts a flow,
 * moves one of these and then reads what it left. Most tests share the client's services through
 * the fixture.
 */
#include "ui/Shell.h"
#include "session/Authorization.h"
#include "session/Router.h"
#include "support/ClientFixture.h"
#include "ui/feedback/PendingRequest.h"
#include "ui/feedback/ResultTable.h"
#include "ui/kit/NamedItems.h"
#include "ui/layers/LayerStack.h"
#include "ui/layers/PanelManager.h"
#include "wire/Answers.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

using testing::ElementsAre;
using Toast = ToastController::Type;

class ShellPieces : public ClientFixture
{
protected:
    /// Runs `ask` and keeps what it answers.
    void Start(Task<bool> ask)
    {
        // Forgets the previous answer, so an empty value means that the new question is still
        // open.
        answer.reset();
        // The lambda is mutable because awaiting the task moves it out of the capture. The
        // captures live in the lambda and not in the coroutine's frame, so the callable has to
        // last as long as the flow.
        flows.Start([this, ask = std::move(ask)]() mutable -> Task<> { answer = co_await std::move(ask); });
    }

    ErrorPopup& popup = services.errorPopup;
    std::optional<bool> answer;
    // Declared after answer and so destroyed before it: no flow can outlast the value it writes
    // to.
    Scope flows;
};

TEST_F(ShellPieces, AResultTableShowsItsRowOrTheSupportTextAndGivesTheEffect)
{
    // None comes first, so it is the value of a row that names no effect, such as Error.
    enum class Effect { None, Retry };
    // A row holds the toast's type, text and seconds, then the effect. Quiet gives an effect alone
    // and shows nothing.
    const ResultTable<Effect> table{{{u"Error"_s, {Toast::LowLevelError, u"خطا"_s, 2}},
                                     {u"CoinLow"_s, {Toast::Warning, u"سکه کافی نیست"_s, 3, Effect::Retry}},
                                     {u"Quiet"_s, {.effect = Effect::Retry}}}};
    struct Case
    {
        QString word;
        Effect effect;
        Toast type;
        QString text;
    };
    for (const Case& row : {
             Case{u"CoinLow"_s, Effect::Retry, Toast::Warning, u"سکه کافی نیست"_s},
             Case{u"Error"_s, Effect::None, Toast::LowLevelError, u"خطا"_s},
             Case{u"x01UC_EUNF"_s, Effect::None, Toast::LowLevelError,
                  u"خطای کد x01UC_EUNF جهت رفع خطا با پشتیبانی در تماس باشید"_s},
         }) {
        SCOPED_TRACE(row.word.toStdString());
        // A marker: if Show adds no toast, this text is still the last message.
        services.toasts.AddToast(Toast::Successful, u"-"_s);
        EXPECT_EQ(table.Show(services.toasts, row.word), row.effect);
        EXPECT_EQ(services.toasts.LastType(), row.type);
        EXPECT_EQ(services.toasts.LastMessage().Text(), row.text);
    }

    services.toasts.AddToast(Toast::Successful, u"-"_s);
    EXPECT_EQ(table.Show(services.toasts, u"Quiet"_s), Effect::Retry) << "an effect without a toast";
    EXPECT_EQ(table.Show(services.toasts, {}), Effect::None) << "no word, no support text";
    // A silent table shows nothing for words it does not list. SupportCode makes a listed row that
    // uses the support text, so this one word still shows it.
    const ResultTable<Effect> silent{{ResultTable<Effect>::SupportCode(u"x02UC_EUUG"_s, Effect::Retry)},
                                     ResultTable<Effect>::Silent};
    EXPECT_EQ(silent.Show(services.toasts, u"Strange"_s), Effect::None);
    EXPECT_EQ(services.toasts.LastMessage().Text(), u"-"_s);
    EXPECT_EQ(silent.Show(services.toasts, u"x02UC_EUUG"_s), Effect::Retry) << "a support code it lists";
    EXPECT_EQ(services.toasts.LastType(), Toast::LowLevelError);
    EXPECT_EQ(services.toasts.LastMessage().Text(), u"خطای کد x02UC_EUUG جهت رفع خطا با پشتیبانی در تماس باشید"_s);

    clock.Advance(2s);
    // The row asks for 2 seconds, and the toast is gone exactly that long after.
    table.Show(services.toasts, u"Error"_s);
    clock.Advance(2s);
    EXPECT_FALSE(services.toasts.IsShowing()) << "the row's own seconds";
}

TEST_F(ShellPieces, AResultTableOfAFamilyOfWordsGivesItsCaseAndTheUnlistedRowForAnyOther)
{
    // The plus turns the lambda into a plain function pointer, whose parameter type tells which
    // family of words the table reads.
    const auto rows = +[](Answers::Report word) -> ResultRow<bool> {
        // There is no default case, so a compiler that warns about unhandled enumerators points
        // here when the family gains a word. The cases that break share the row below the switch.
        switch (word) {
        case Answers::Report::Successful:
            return {Toast::Successful, u"ثبت شد"_s, 2, true};
        case Answers::Report::DuplicateReport:
            return {.effect = true};
        case Answers::Report::CantFindMessage:
        case Answers::Report::Error:
        case Answers::Report::Unknown:
            break;
        }
        // Names no effect, so Show answers false.
        return {Toast::Warning, u"نشد"_s};
    };
    const ResultTable<bool> table{rows};
    const ResultTable<bool> silent{rows, ResultTable<bool>::Silent};

    services.toasts.AddToast(Toast::LowLevelError, u"-"_s);
    EXPECT_TRUE(table.Show(services.toasts, u"Successful"_s));
    EXPECT_EQ(services.toasts.LastMessage().Text(), u"ثبت شد"_s);
    EXPECT_TRUE(silent.Show(services.toasts, u"DuplicateReport"_s)) << "an effect without a toast";
    // The text is still that of the earlier toast, as this row has none of its own.
    EXPECT_EQ(services.toasts.LastMessage().Text(), u"ثبت شد"_s);
    EXPECT_FALSE(table.Show(services.toasts, u"Error"_s));
    EXPECT_EQ(services.toasts.LastMessage().Text(), u"نشد"_s);

    // Words of other families, and of none, are unlisted here, however near they come.
    for (const QString& word : {u"successful"_s, u"Unknown"_s, u"MaxReferee"_s}) {
        EXPECT_FALSE(table.Lists(word)) << word.toStdString();
        services.toasts.AddToast(Toast::Successful, u"-"_s);
        EXPECT_FALSE(silent.Show(services.toasts, word));
        EXPECT_EQ(services.toasts.LastMessage().Text(), u"-"_s);
        EXPECT_FALSE(table.Show(services.toasts, word));
        EXPECT_EQ(services.toasts.LastMessage().Text(),
                  u"خطای کد "_s + word + u" جهت رفع خطا با پشتیبانی در تماس باشید"_s);
    }
    EXPECT_TRUE(table.Lists(u"CantFindMessage"_s));
}

TEST_F(ShellPieces, AQuestionIsAlwaysAnswered)
{
    int confirms = 0;
    // The task answers true beside the action and does not replace it: one tap both counts a
    // confirm and resumes the flow.
    Start(popup.Ask({.title = u"خرید"_s, .confirmAction = [&] { ++confirms; }}));
    EXPECT_FALSE(answer);
    popup.Confirm();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(confirms, 1);

    clock.Advance(1s);
    Start(popup.Ask({.title = u"first"_s}));
    std::optional<bool> second;
    // A flow runs up to its first real wait inside Start. This question is refused at once, so
    // second is set before the next line, while the first question stays open.
    flows.Start([&]() -> Task<> {
        ErrorPopup::Request request{.title = u"second"_s};
        second = co_await popup.Ask(std::move(request));
    });
    EXPECT_EQ(second, false) << "the popup was taken";
    // Lets the popup finish opening, since one that is still opening does not take the back key.
    clock.Advance(500ms);
    client.GetShell()->Back();
    EXPECT_EQ(answer, false);

    clock.Advance(1s);
    // The answer comes with the tap although the popup stays up. Closing it later would count as a
    // refusal, so the second check makes sure that the true already given is kept.
    Start(popup.Ask({.title = u"left open"_s, .autoClose = false}));
    popup.Confirm();
    EXPECT_EQ(answer, true);
    popup.ClosePopup();
    EXPECT_EQ(answer, true) << "answered once";

    clock.Advance(1s);
    Start(popup.Ask({.title = u"overtaken"_s}));
    services.errorPanel.SetUpError(u"خطای شبکه"_s, u"قطع شد"_s);
    EXPECT_FALSE(answer) << "the error page waits for the answer";
    // Closing without a button answers false and so frees the waiting flow; the error page, held
    // back until now, comes up in the same call.
    popup.ClosePopup();
    EXPECT_EQ(answer, false) << "closed by someone else";
    EXPECT_TRUE(services.errorPanel.IsActive());
    // With the error page up a question cannot be shown, so it is answered false at once and its
    // flow does not hang.
    Start(popup.Ask({.title = u"under the page"_s}));
    EXPECT_EQ(answer, false);
}

TEST_F(ShellPieces, APendingRequestEndsOnItsAnswerALostConnectionOrItsPatience)
{
    Connect();
    PendingRequest request(services, {u"ResultBuy"_s});
    int abandoned = 0;
    QObject::connect(&request, &PendingRequest::abandoned, [&] { ++abandoned; });
    bool pendingInHandler = false;
    Scope handlers;
    // The request was built before this handler was registered, yet it must still be pending when
    // the handler runs. A screen can then tell an answer to its own request from one that it did
    // not ask for.
    services.router.On("ResultBuy", handlers, [&](const Message&) { pendingInHandler = request.IsPending(); });

    request.Begin();
    EXPECT_TRUE(services.waiting.IsBusy());
    Receive("ResultBuy", {Personal(Reply(u"Successful"_s))});
    EXPECT_TRUE(pendingInHandler) << "the screen's handler sees its own request";
    EXPECT_FALSE(request.IsPending());
    EXPECT_FALSE(services.waiting.IsBusy());

    request.Begin();
    // One millisecond before the limit the request still waits; at kPatience exactly it gives up
    // and takes the waiting overlay down with it.
    clock.Advance(PendingRequest::kPatience - 1ms);
    EXPECT_TRUE(request.IsPending());
    clock.Advance(1ms);
    EXPECT_FALSE(request.IsPending());
    EXPECT_FALSE(services.waiting.IsBusy());

    // Pending like the others but without the overlay, and a lost connection ends it just the
    // same.
    request.BeginQuietly();
    EXPECT_FALSE(services.waiting.IsBusy());
    services.connection.CloseConnection();
    EXPECT_FALSE(request.IsPending());
    // One for the patience that ran out and one for the lost connection; the request that got its
    // answer adds none.
    EXPECT_EQ(abandoned, 2);

    request.Begin();
    request.End();
    clock.Advance(PendingRequest::kPatience);
    EXPECT_EQ(abandoned, 2) << "an ended request has no time limit left";
}

TEST_F(ShellPieces, AScreenOpenedOverAnotherRemovesItsOwnLayer)
{
    LayerStack& stack = services.layers;
    PanelManager asking{stack, QUrl(u"qrc:/Page.qml"_s)};
    PopupManager shortage{stack, QUrl(u"qrc:/Dialog.qml"_s)};
    PanelManager shop{stack, QUrl(u"qrc:/Shop.qml"_s)};
    asking.Open();
    shortage.Open();
    clock.Advance(500ms);
    // The shortage popup leaves the open layers at once, though it is still closing when the shop
    // opens above it.
    shortage.Close();
    shop.Open();
    EXPECT_THAT(stack.OpenLayers(), ElementsAre(&asking, &shop));

    clock.Advance(500ms);
    // The page closes from beneath the shop. Removing whatever lies on top would take the shop
    // away and leave this page behind.
    asking.CloseFullScreen();
    EXPECT_THAT(stack.OpenLayers(), ElementsAre(&shop)) << "not the top one";
    shop.CloseFullScreen();
    clock.Advance(300ms);
    EXPECT_TRUE(stack.OpenLayers().isEmpty());
}

TEST_F(ShellPieces, AScreensFlowsEndWhenItHides)
{
    PanelManager page{services.layers, QUrl(u"qrc:/Page.qml"_s)};
    QStringList steps;
    const auto load = [&]() -> Task<> {
        const auto end = qScopeGuard([&] { steps << u"end"_s; });
        // The token makes the wait return false when the page hides, so this flow goes on and can
        // tidy up after itself.
        const bool waited = co_await clock.Wait(10s, page.ShownToken());
        steps << (waited ? u"loaded"_s : u"cancelled"_s);
    };
    const auto tiles = [&]() -> Task<> {
        const auto end = qScopeGuard([&] { steps << u"dropped"_s; });
        // Waits without a token: when the page hides, the coroutine is destroyed at this point.
        // The line after it never runs, but the guard above still does.
        co_await clock.Wait(10s);
        steps << u"tiles"_s;
    };

    page.Open();
    page.WhileShown().Start(load);
    page.WhileShown().Start(tiles);
    clock.Advance(1s);
    // Both flows are 1 s into a wait of 10 s. They end within this call, without the clock moving:
    // first the one with the token runs to its end, then the other is dropped.
    page.CloseFullScreen();
    EXPECT_THAT(steps, ElementsAre(u"cancelled"_s, u"end"_s, u"dropped"_s));

    steps.clear();
    page.Open();
    // A token still cancelled from the last showing would end this wait at once with false.
    page.WhileShown().Start(load);
    clock.Advance(10s);
    EXPECT_THAT(steps, ElementsAre(u"loaded"_s, u"end"_s)) << "a new showing has a fresh token";
}

} // namespace

namespace {

TEST_F(ShellPieces, ATutorialLiesAbovePanelsAndBelowTheAlerts)
{
    LayerStack& stack = services.layers;
    PanelManager home{stack, QUrl(u"qrc:/Home.qml"_s)};
    PopupManager readyCheck{stack, QUrl(u"qrc:/Ready.qml"_s)};
    PopupManager tutorial{stack, QUrl(u"qrc:/Tutorial.qml"_s)};
    PanelManager shop{stack, QUrl(u"qrc:/Shop.qml"_s)};
    // The rank is set before the layers open. Within one rank the later opening is drawn higher;
    // between ranks the order of opening does not matter.
    readyCheck.SetDrawingRank(Layer::Rank::Alert);
    tutorial.SetDrawingRank(Layer::Rank::Tutorial);

    home.Open();
    readyCheck.Open();
    tutorial.Open();
    shop.Open();
    // The shop opened last but is drawn below the tutorial and the alert, while the back key's
    // list follows the order of opening alone.
    EXPECT_THAT(stack.Drawn()->Screens(), ElementsAre(&home, &shop, &tutorial, &readyCheck));
    EXPECT_THAT(stack.OpenLayers(), ElementsAre(&home, &readyCheck, &tutorial, &shop)) << "the back key's order";

    clock.Advance(1s);
    // Opening it again lifts the page over the shop, its equal in rank, and no further.
    home.Open();
    EXPECT_THAT(stack.Drawn()->Screens(), ElementsAre(&shop, &home, &tutorial, &readyCheck));
}

TEST(NamedItems, FindsTheTopmostVisibleAndTapsIt)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Each button adds its own power of ten to taps, so the final sum tells which of them were
    // tapped. The hidden button and the one in the transparent shop come after the visible one and
    // would lie above it, so a search for the topmost has to pass over both.
    component.setData(R"(
        import QtQuick
        import QtQuick.Templates as T
        Item {
            property int taps
            Item { objectName: "shop"
                T.Button { objectName: "buy"; onClicked: taps += 1 }
                T.Button { objectName: "buy"; visible: false; onClicked: taps += 10 }
            }
            Item { objectName: "shop"; opacity: 0
                T.Button { objectName: "buy"; onClicked: taps += 100 }
            }
            Item { objectName: "rules"
                T.Button { objectName: "accept"; enabled: false; onClicked: taps += 1000 }
            }
        })",
                      QUrl());
    const std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(root.get());

    // The path names the item last and an item that holds it first; here only one match can be
    // seen.
    QQuickItem* buy = NamedItems::Find(item, u"shop/buy"_s);
    ASSERT_TRUE(buy);
    EXPECT_TRUE(NamedItems::Activate(buy));
    EXPECT_FALSE(NamedItems::Find(item, u"shop/sell"_s));
    EXPECT_FALSE(NamedItems::Activate(NamedItems::Find(item, u"rules/accept"_s))) << "disabled";
    EXPECT_FALSE(NamedItems::Activate(NamedItems::Find(item, u"rules"_s))) << "takes no taps";
    // Just the first button was tapped: a tap on the disabled one would have added 1000.
    EXPECT_EQ(root->property("taps").toInt(), 1);
}

} // namespace
