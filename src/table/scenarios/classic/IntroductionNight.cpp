/*
 * Ties the events of the introduction night to the shared team steps. The object keeps no state:
 * each handler holds a reference to the table, whose own event table it is registered in, and so
 * relies on that table staying alive.
 */
#include "table/scenarios/classic/IntroductionNight.h"

#include "table/TableContext.h"
#include "table/events/Payloads.h"
#include "table/steps/TeamSteps.h"

IntroductionNight::IntroductionNight(TableContext& table)
{
    EventTable& events = table.events;
    events.On(u"IntroductionNight"_s, Dispatch::Turn,
              [&table](const Payload::Timed& night) { return BeginIntroductionNight(table, night.time); });
    // Makes a handler for one role. Its step, with the clip path, is built once at registration
    // and kept inside the handler: "GodFather" gives "Announcer/GodFather/HandUp".
    const auto handUp = [&table](QString role, QString boardLine) {
        return
            [&table, step = HandUp{.role = role, .boardLine = boardLine, .clip = u"Announcer/%1/HandUp"_s.arg(role)}] {
                return RaiseHand(table, step);
            };
    };
    events.On(u"IntroductionNight/GodFatherHandUp"_s, Dispatch::Turn, handUp(u"GodFather"_s, u"معرفی پدرخوانده"_s));
    events.On(u"IntroductionNight/DrLecterHandUp"_s, Dispatch::Turn, handUp(u"MafiaDoctor"_s, u"معرفی دکتر لکتر"_s));
    events.On(u"IntroductionNightEnd"_s, Dispatch::Turn, [&table] { return EndIntroductionNight(table); });
}
