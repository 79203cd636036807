/*
 * Checks how toasts, the confirm popup, the error page, the waiting overlay and the loading tips
 * behave in time and give way to one another. The fixture's clock decides when openings, closings
 * and toast times end. Ask puts up a popup whose two buttons count their calls, so a lost or
 * doubled answer shows in the counts.
 */
#include "support/ClientFixture.h"
#include "ui/Shell.h"
#include "ui/kit/InputFilter.h"

namespace {

class Feedback : public ClientFixture
{
protected:
    void Ask(const QString& title, bool autoClose = true)
    {
        popup.SetupConfirmPopupWithSa(
            title, u"text"_s, {}, [this] { ++confirms; }, [this] { ++cancels; }, autoClose);
    }

    ErrorPopup& popup = services.errorPopup;
    ErrorPanel& page = services.errorPanel;
    int confirms = 0;
    int cancels = 0;
};

TEST_F(Feedback, ANewToastReplacesTheLastAndHasItsFullTime)
{
    ToastController& toasts = services.toasts;
    toasts.AddToast(ToastController::Type::Successful, u"first"_s, 4);
    // A timer left over from the first toast would hide the second one after only 1 s.
    clock.Advance(3s);
    // A type cast from 7 is reported as Warning.
    toasts.AddToast(static_cast<ToastController::Type>(7), u"second"_s, 4);
    clock.Advance(3999ms);
    EXPECT_TRUE(toasts.IsShowing());
    EXPECT_EQ(toasts.LastMessage().Text(), u"second"_s);
    EXPECT_EQ(toasts.LastType(), ToastController::Type::Warning);
    clock.Advance(1ms);
    EXPECT_FALSE(toasts.IsShowing());
}

TEST_F(Feedback, ADoubleTapAnswersThePopupOnce)
{
    Ask(u"closes"_s);
    popup.Confirm();
    popup.Confirm();
    popup.Cancel();
    EXPECT_EQ(std::pair(confirms, cancels), std::pair(1, 0));

    clock.Advance(1s);
    // Without autoClose the popup stays up and can be tapped again, but taps need a second between
    // them: the one after 999 ms is lost and the one at 1000 ms counts, which brings confirms from
    // 1 to 3.
    Ask(u"stays"_s, false);
    popup.Confirm();
    clock.Advance(999ms);
    popup.Confirm();
    EXPECT_EQ(confirms, 2);
    clock.Advance(1ms);
    popup.Confirm();
    client.GetShell()->Back();
    EXPECT_EQ(std::pair(confirms, cancels), std::pair(3, 1));
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(Feedback, ARequestIsDroppedWhileOneIsUpButWaitsForOneThatIsClosing)
{
    services.waiting.Activate(u"busy"_s);
    Ask(u"first"_s);
    EXPECT_FALSE(services.waiting.IsBusy());
    Ask(u"dropped"_s);
    clock.Advance(500ms);
    popup.Cancel();

    // The first popup is 300 ms from closed, and this request is held until then.
    Ask(u"next"_s);
    popup.Confirm();
    EXPECT_EQ(confirms, 0) << "it has not been seen yet";
    clock.Advance(300ms);
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.Title(), u"next"_s);
}

TEST_F(Feedback, WhatMustBeSeenWaitsItsTurn)
{
    Ask(u"question"_s);
    page.SetUpError(u"lost"_s, u"text"_s);
    page.SetUpError(u"lost again"_s, u"text"_s);
    popup.Insist({.title = u"urgent"_s});
    // Once the question is gone the insisted popup comes first and the error page after it. Of the
    // two page errors the first is kept.
    popup.Cancel();
    clock.Advance(1s);
    EXPECT_EQ(popup.Title(), u"urgent"_s);
    EXPECT_FALSE(page.IsActive());

    popup.Confirm();
    EXPECT_TRUE(page.IsActive());
    EXPECT_EQ(page.Title(), u"lost"_s);
    Ask(u"refused"_s);
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(Feedback, AWaitingGuardReleasesOnlyItsOwnOverlay)
{
    WaitingController& waiting = services.waiting;
    auto first = waiting.Hold(u"first"_s);
    auto second = waiting.Hold(u"second"_s);
    first.reset();
    EXPECT_TRUE(waiting.IsBusy());
    second.reset();
    EXPECT_FALSE(waiting.IsBusy());

    // The weak form does not count as busy.
    waiting.Activate(u"weak"_s, true);
    EXPECT_FALSE(waiting.IsBusy());
}

TEST_F(Feedback, TipsWrapAroundAndBelongToTheLatestScenario)
{
    PanelSceneLoading& cover = services.sceneLoading;
    const auto readAll = [&cover](const QString& scenario) {
        cover.Setup(scenario);
        QStringList tips;
        // Steps back until a text repeats, which leads from the first tip round to the last. One
        // step forward must then give the last text collected. Two equal tips in a scenario would
        // end the walk early and break the count.
        do {
            tips << cover.TipText();
            cover.ButtonPrevious();
        } while (!tips.contains(cover.TipText()));
        cover.ButtonNext();
        EXPECT_EQ(cover.TipText(), tips.last());
        EXPECT_EQ(tips.size(), cover.TipCount());
        cover.Close();
        return tips.join(u' ');
    };
    cover.ButtonNext();
    EXPECT_TRUE(readAll(u"Ranger"_s).contains(u"گروگان"));
    const QString second = readAll(u"MaskOfTruth"_s);
    EXPECT_TRUE(second.contains(u"سلاخی") && second.contains(u"چالش"));
    EXPECT_FALSE(second.contains(u"گروگان"));
}

TEST(InputFilter, KeepsWhatItsKindAllowsAndReadsPersianDigits)
{
    EXPECT_EQ(InputFilter::CleanInput(u"ab-c ۷علی"_s, InputFilter::Name), u"abc7"_s);
    // The input mixes Persian, Arabic-Indic and Latin digits; all come out as Latin ones.
    EXPECT_EQ(InputFilter::CleanInput(u"۰۹١٢ x3"_s, InputFilter::Digits), u"09123"_s);
}

} // namespace
