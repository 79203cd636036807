#include "table/TableModels.h"

#include "assets/Art.h"
#include "session/PlayerInfo.h"

namespace {

// A turn's button comes up where the last one's picker or button just was; a tap in this time was meant for that.
constexpr auto kTurnButtonSettleTime = 400ms;

} // namespace

TableModels::TableModels(Clock& clock, DataSound& sounds, PlayerInfo& player, const TablePace& pace)
    : clock(clock)
    , sounds(sounds)
    , seating(clock)
    , cross(clock)
    , board(clock, pace)
    , icons(clock, pace)
    , timer(pace)
    , lights(sounds)
    , serverReAct(clock)
    , roleCard(clock, sounds)
    , deathView(clock, sounds)
    , reactions(player)
    , workerButtons(clock, kTurnButtonSettleTime)
    , buttons(clock)
    , refereeButtons(clock)
{
    using namespace ButtonName;
    workerButtons.Add(kTalk, Art::Icon(u"mic-off"_s), u"میکروفون"_s);
    workerButtons.Add(kVote, Art::Reaction(kRaisedHand), kVoteCaption);
    workerButtons.Add(kSkip, Art::Icon(u"previous-button"_s), u"رد نوبت"_s);
    workerButtons.Add(kChallenge, Art::Asset(u"ReAction/Sitting Challenge"_s), u"چالش"_s);
    workerButtons.Add(kReactions, Art::Asset(u"ReAction/Sitting Ok"_s), u"ری اکشن"_s);

    buttons.Add(kOwnRole, Art::Icon(u"domino-mask"_s), u"نقش شما"_s);
    buttons.Add(kMenu, Art::Icon(u"menu"_s), u"تنظیمات"_s);
    buttons.Add(kRoles, Art::Icon(u"drama-masks"_s), u"نقش‌ها"_s);
    // Its caption is given by the scenario whose report it opens.
    buttons.Add(kDeathReport, Art::Icon(u"tombstone"_s), {});
    buttons.Add(kLastCard, Art::Icon(u"card-random"_s), u"حرکت آخر"_s);
    buttons.Add(kExit, Art::Icon(u"exit-door"_s), u"خروج"_s);

    refereeButtons.Add(kRefereePause, Art::Icon(u"pause-button"_s), u"توقف / ادامه"_s);
    refereeButtons.Add(kRefereeSkip, Art::Icon(u"previous-button"_s), u"رد نوبت"_s);
    // Last, so that it does not push the pause button from under the finger when it appears.
    refereeButtons.Add(kRefereeTalk, Art::Icon(u"mic-off"_s), u"میکروفون"_s);
}

void TableModels::HideWorkerButtons(std::chrono::milliseconds fade)
{
    reactions.Close(fade);
    workerButtons.HideAll(fade);
}
