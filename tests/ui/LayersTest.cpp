/*
 * Opens and closes panels and popups on one LayerStack and follows them through its two lists.
 * OpenLayers changes as soon as a layer opens or starts to close, while Drawn keeps a closing
 * screen until its transition is over. Opening takes 500 ms and closing 300 ms unless a layer
 * chooses otherwise, and the tests step the clock to either side of those moments.
 */
#include "support/ClientFixture.h"
#include "ui/Shell.h"
#include "ui/layers/PanelManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Layers : public ClientFixture
{
protected:
    LayerStack& stack = services.layers;
    PanelManager panel{stack, QUrl(u"qrc:/Page.qml"_s)};
    PopupManager popup{stack, QUrl(u"qrc:/Dialog.qml"_s)};
};

TEST_F(Layers, EachScreenHasOneEntryAndRemovesItsOwn)
{
    panel.Open();
    popup.Open();
    // Opening again moves the panel to the end, which is the top, and adds no second entry.
    panel.Open();
    EXPECT_THAT(stack.OpenLayers(), ElementsAre(&popup, &panel));
    EXPECT_THAT(stack.Drawn()->Screens(), ElementsAre(&popup, &panel));

    clock.Advance(500ms);
    EXPECT_TRUE(stack.IsCovered());
    // The second call finds the popup already closing and must not take the panel's entry with it.
    popup.Close();
    popup.Close();
    EXPECT_THAT(stack.OpenLayers(), ElementsAre(&panel));
    EXPECT_EQ(stack.Drawn()->rowCount(), 2) << "still fading out";
    clock.Advance(300ms);
    EXPECT_THAT(stack.Drawn()->Screens(), ElementsAre(&panel));

    panel.CloseFullScreen();
    EXPECT_FALSE(stack.IsCovered());
}

TEST_F(Layers, ADestroyedLayerLeavesNothingBehind)
{
    auto page = std::make_unique<PanelManager>(stack, QUrl(u"qrc:/Page.qml"_s));
    page->Open();
    clock.Advance(500ms);
    // The layer is destroyed while open, so its entries have to go without any closing transition;
    // a pointer left in the stack would dangle.
    page.reset();
    EXPECT_THAT(stack.OpenLayers(), IsEmpty());
    EXPECT_THAT(stack.Drawn()->Screens(), IsEmpty());
    EXPECT_FALSE(stack.IsCovered());
}

TEST_F(Layers, APageThatGrowsAwayDoesSoOnlyWhenThePlayerLeavesIt)
{
    struct Growing : PanelManager
    {
        using PanelManager::PanelManager;
        void Grow() { DismissGrowing(); }
    } page{stack, QUrl(u"qrc:/Page.qml"_s)};
    // Asked once, before the first opening, and it holds for the later showings too.
    page.Grow();
    const auto leave = [&](auto close) {
        page.Open();
        clock.Advance(500ms);
        close();
        clock.Advance(300ms);
        return page.BackdropGrows();
    };
    EXPECT_TRUE(leave([&] { page.OnBackPress(); }));
    EXPECT_FALSE(leave([&] { page.CloseFullScreen(true); })) << "a close of its own picks its way";
    // Comes after a close that did not grow, so that close must not have switched the growing off.
    EXPECT_TRUE(leave([&] { page.AutoClose(); }));

    panel.Open();
    clock.Advance(500ms);
    panel.OnBackPress();
    EXPECT_FALSE(panel.BackdropGrows()) << "a page steps back unless it asks to grow";
}

TEST_F(Layers, EachWayInAndOutTakesItsOwnTime)
{
    struct Direct : PopupManager
    {
        Direct(LayerStack& layers)
            : PopupManager(layers, QUrl(u"qrc:/Dialog.qml"_s))
        {
            // Makes the opening take 0 ms; closing keeps the popup's usual 300 ms.
            OpenAtOnce();
        }
    } direct{stack};
    struct Way
    {
        const char* name;
        std::function<void()> move;
        Layer& layer;
        std::chrono::milliseconds takes;
        bool fades;
    };
    // The rows depend on their order, as each move starts from the state the last one left. Fades
    // is read from panel in every row, so the rows for direct also check that panel's last close,
    // made as a page, left no fade behind.
    const std::vector<Way> ways{
        {"a page opens", [&] { panel.Open(); }, panel, 500ms, false},
        {"a page put aside fades out", [&] { panel.FadeOut(true); }, panel, 500ms, true},
        {"and back in", [&] { panel.FadeIn(true); }, panel, 500ms, true},
        {"and still closes as a page", [&] { panel.CloseFullScreen(); }, panel, 300ms, false},
        {"a screen shown directly", [&] { direct.Open(); }, direct, 0ms, false},
        {"closes as a popup", [&] { direct.Close(); }, direct, 300ms, false},
    };
    for (const Way& way : ways) {
        way.move();
        EXPECT_EQ(way.layer.TransitionMs(), int(way.takes.count())) << way.name;
        EXPECT_EQ(panel.Fades(), way.fades) << way.name;
        // A way of 0 ms gets no first wait, since 1 ms less would be negative. Its layer is still
        // Opening here and becomes Open only when the clock next moves.
        if (way.takes > 0ms)
            clock.Advance(way.takes - 1ms);
        EXPECT_TRUE(way.layer.CurrentState() == Layer::State::Opening ||
                    way.layer.CurrentState() == Layer::State::Closing)
            << way.name;
        clock.Advance(1ms);
        EXPECT_TRUE(way.layer.CurrentState() == Layer::State::Open || way.layer.CurrentState() == Layer::State::Closed)
            << way.name;
    }
}

TEST_F(Layers, APopupClosedWhileOpeningClosesAfterwardsAndRunsEachActionOnce)
{
    QStringList steps;
    popup.OpenAction = [&] { steps << u"opened"_s; };
    popup.CloseAction = [&] { steps << u"closed"_s; };
    popup.Open();
    // Code closing a popup that is still opening is remembered: the popup stays open up to 500 ms
    // and starts to close right then.
    popup.Close();
    clock.Advance(499ms);
    EXPECT_TRUE(popup.IsOpen());

    clock.Advance(1ms);
    popup.Open();
    EXPECT_FALSE(popup.IsOpen()) << "a closing popup stays closed";
    clock.Advance(300ms);
    EXPECT_FALSE(popup.IsShown());

    // Both actions were used up by the first showing, so this one adds nothing to steps.
    popup.Open();
    clock.Advance(1s);
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_THAT(steps, ElementsAre(u"opened"_s, u"closed"_s));
}

TEST_F(Layers, APlayersCloseIsIgnoredWhileThePopupOpens)
{
    popup.Open();
    clock.Advance(400ms);
    EXPECT_FALSE(popup.TakesBackPress());
    // Unlike Close, a back press during the opening is dropped and not remembered.
    stack.Back();
    clock.Advance(1s);
    EXPECT_TRUE(popup.IsOpen()) << "the press is not kept for later";

    stack.Back();
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(Layers, TheBackKeyRestsBetweenPressesEvenWhenALayerRefuses)
{
    struct Stubborn : PopupManager
    {
        using PopupManager::PopupManager;
        void OnBackPress() override { ++presses; }
        int presses = 0;
    } stubborn{stack};
    stubborn.Open();
    panel.Open();
    // Adds to the usual rest of 500 ms, so the key is dead for 700 ms after this panel's press and
    // the one at 699 ms is lost.
    panel.nextBackPressDelay = 200ms;

    stack.Back();
    EXPECT_FALSE(panel.IsOpen());
    clock.Advance(699ms);
    stack.Back();
    EXPECT_EQ(stubborn.presses, 0);

    for (int press = 1; press <= 2; ++press) {
        clock.Advance(500ms);
        stack.Back();
        EXPECT_EQ(stubborn.presses, press);
    }
}

TEST_F(Layers, TheBackKeyGoesToTheErrorPopupBeforeALayerThatOpenedBeneathIt)
{
    services.errorPopup.SetUpErrorPopup(u"title"_s, u"text"_s);
    // The panel is now the latest to open, so going by the order of opening alone would close it
    // and leave the error popup.
    panel.Open();
    clock.Advance(500ms);

    client.GetShell()->Back();
    EXPECT_THAT(stack.OpenLayers(), ElementsAre(&panel));
}

TEST_F(Layers, CloseAllGoesOnPastALayerThatFails)
{
    struct Failing : PopupManager
    {
        using PopupManager::PopupManager;
        void AutoClose() override { throw std::runtime_error("no key"); }
    } failing{stack};
    panel.Open();
    failing.Open();

    Scope flow;
    flow.Start(stack.CloseAllPanels());
    // The failing layer is on top and still open, yet the panel beneath it was closed.
    EXPECT_THAT(stack.OpenLayers(), ElementsAre(&failing));
}

TEST_F(Layers, CloseAllSparesTheExceptionAndTheErrorPopup)
{
    Scope flow;
    popup.Open();
    // With the popup as the only open layer nothing is closed and the flow ends at once. A
    // remembered close would show 500 ms later, where the popup is expected to be open still.
    flow.Start(stack.CloseAllPanels(&panel, 1));
    EXPECT_FALSE(flow.IsBusy());

    panel.Open();
    services.errorPopup.SetUpErrorPopup(u"title"_s, u"text"_s);
    clock.Advance(500ms);
    EXPECT_TRUE(popup.IsOpen());
    flow.Start(stack.CloseAllPanels(&panel, 1));
    // Only the popup went: the panel is the named exception, and the error popup is spared without
    // being named.
    EXPECT_THAT(stack.OpenLayers(), ElementsAre(&panel, &services.errorPopup));
    clock.Advance(499ms);
    EXPECT_TRUE(flow.IsBusy());
    clock.Advance(1ms);
    EXPECT_FALSE(flow.IsBusy());
}

} // namespace
