#include "table/scenarios/classic/IntroductionNight.h"

#include "audio/Announcer.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/events/Payloads.h"
#include "table/steps/Narration.h"
#include "table/steps/TeamSteps.h"
#include "table/steps/VoteTurn.h"

IntroductionNight::IntroductionNight(TableContext& table)
    : m_table(table)
{
    EventTable& events = table.events;
    events.On(u"IntroductionNight"_s, Dispatch::Turn,
              [&table](const Payload::Timed& night) { return BeginIntroductionNight(table, night.time); });
    events.On(u"IntroductionNight/GodFatherHandUp"_s, Dispatch::Turn,
              [this] { return RaiseHand(u"GodFather"_s, u"معرفی پدرخوانده"_s); });
    events.On(u"IntroductionNight/DrLecterHandUp"_s, Dispatch::Turn,
              [this] { return RaiseHand(u"MafiaDoctor"_s, u"معرفی دکتر لکتر"_s); });
    events.On(u"IntroductionNightEnd"_s, Dispatch::Turn, [&table] { return EndIntroductionNight(table); });
}

Task<> IntroductionNight::RaiseHand(QString role, QString boardLine)
{
    m_table.board.WritingOnBoard(LightController::NightStatus(0), boardLine, 0s, 2s);
    co_await m_table.announcer.PlayAsync(u"Announcer/%1/HandUp"_s.arg(role));

    for (ClassicPlayerCtr* member : KnownMafia(m_table)) {
        if (member->PlayerData().Role == role) {
            member->AsyncPlayReAction(kRaisedHand);
            break;
        }
    }
    co_await m_table.clock.Wait(3s);
    SayThankYou(m_table);
}
