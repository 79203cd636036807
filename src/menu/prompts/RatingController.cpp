/*
 * Decides when to ask for a rating, plays a greeting on the stars, and stores the outcome so that
 * the question is not repeated too soon. OfferIfDue reads the stored answer that SubmitRating and
 * RememberLater write through StoreAnswer. The greeting runs as a task in m_greetingFlow, which a
 * tap on a star ends early.
 */
#include "menu/prompts/RatingController.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Settings.h"
#include "menu/shell/Market.h"
#include "menu/shell/UIController.h"
#include "session/PlayerInfo.h"
#include "ui/feedback/ToastController.h"
#include "wire/CPrefs.h"
#include "wire/Words.h"

namespace {

const QString kAnswerKey = u"MarketRating"_s;
const QString kRated = u"True"_s;
const QString kPackageId = u"ir.vuskhold.game"_s;
constexpr int kStarCount = 5;
// One or two stars get a toast of thanks; from three on, the store's comment page opens.
constexpr int kStarsForTheStore = 3;

// The newest games stand at the end of the list. The size test comes first because a shorter list
// has no second last entry to read.
bool WonLastTwo(const Classes::User& user)
{
    const auto won = [](const Classes::PlayHistory& game) { return game.Type == Words::GameResult::Win; };
    const auto& games = user.PlayHistories;
    return games.size() >= 2 && won(games.last()) && won(games[games.size() - 2]);
}

} // namespace

RatingController::RatingController(UIController& hub)
    : PopupManager(hub.services.layers, ViewAt(u"menu/prompts/RatingView.qml"))
    , m_services(hub.services)
{
}

void RatingController::OfferIfDue()
{
    const QString answer = m_services.store.Get(kAnswerKey);
    // The part after the first '$' is the time. With "Later" it is the end of the delay; with
    // "True" it has no say, as the word alone rules the popup out.
    const QDateTime notBefore = Dates::Parse(answer.section(u'$', 1));
    const bool isPostponed = notBefore.isValid() && m_services.clock.Now() < notBefore;
    if (answer.section(u'$', 0, 0) != kRated && !isPostponed && WonLastTwo(m_services.player.u()))
        OpenPanel();
}

void RatingController::OpenPanel()
{
    // The greeting leaves the stars unlit, so an earlier choice must not count unseen.
    m_stars = 0;
    SetGreeting(Greeting::None);
    Open();
    // Restart rather than a plain start, so that two greetings do not run side by side.
    m_greetingFlow.Restart(Greet());
}

// Takes 4.3 s in all: 0.5 s of waiting, 1.8 s of growing (four steps of 0.2 s and 1 s for the last
// star), then 1 s each for widening and fading.
Task<> RatingController::Greet()
{
    Clock& clock = m_services.clock;
    co_await clock.Wait(500ms);
    // Each star grows for a second, the next 0.2 s behind it.
    SetGreeting(Greeting::Growing);
    co_await clock.Wait(200ms * (kStarCount - 1) + 1s);
    SetGreeting(Greeting::Widening);
    co_await clock.Wait(1s);
    SetGreeting(Greeting::Fading);
    co_await clock.Wait(1s);
    // Only once the stars have first gone out are they there to be picked.
    m_starsTakeTaps = true;
    SetGreeting(Greeting::None);
}

// Stars and greeting share one signal, so a caller that changes m_stars must do it before this
// call.
void RatingController::SetGreeting(Greeting greeting)
{
    m_greeting = greeting;
    emit starsChanged();
}

void RatingController::SelectStar(int index)
{
    // The flag is not lowered again, so at a later opening a tap during the greeting counts and
    // cuts it short.
    if (!m_starsTakeTaps)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    // Without this the greeting would go on to its next stage and overwrite the player's choice on
    // screen.
    m_greetingFlow.Clear();
    // The index counts from 0: index 0 gives 1 star, index 4 gives 5, and values outside are
    // pulled to the nearest end.
    m_stars = std::clamp(index + 1, 1, kStarCount);
    SetGreeting(Greeting::None);
}

void RatingController::SubmitRating()
{
    using Toast = ToastController::Type;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    if (m_stars == 0) {
        m_services.toasts.AddToast(Toast::Warning, u"از ستاره ها برا نشون دادن امتیازت استفاده کن"_s);
        return;
    }

    const QUrl commentPage(u"%1://comment?id=%2"_s.arg(m_services.settings.storeScheme, kPackageId));
    // If the store does not open, nothing is stored and the popup stays, so the player can submit
    // again or postpone.
    if (m_stars < kStarsForTheStore)
        m_services.toasts.AddToast(Toast::Successful, u"بابت امتیازدهی از شما متشکریم"_s);
    else if (!OpenMarket(m_services, commentPage))
        return;
    StoreAnswer(kRated, m_services.clock.Now());
    Close(true);
}

void RatingController::RememberLater()
{
    // Postponed on Monday at noon, the question stays away until Tuesday at noon; after that, two
    // wins in a row bring it back.
    StoreAnswer(u"Later"_s, m_services.clock.Now().addDays(1));
    Close();
}

void RatingController::StoreAnswer(const QString& answer, const QDateTime& time)
{
    m_services.store.Set(kAnswerKey, answer + u'$' + Dates::Format(time));
}
