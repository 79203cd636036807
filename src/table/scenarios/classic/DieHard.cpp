/*
 * Runs the die-hard's night turn and the later reading of his inquiry. The turn is only described
 * here and handed to the shared role-turn step, while the event that ends his work is answered
 * beside it on the same picker. The reading puts the reported roles into the game's state, which
 * feeds both the panel and the clips, and keeps the panel open while the clips play one after
 * another.
 */
#include "table/scenarios/classic/DieHard.h"

#include "audio/Announcer.h"
#include "table/TableContext.h"
#include "table/panels/SeatPicker.h"
#include "table/scenarios/classic/DieHardReportPanel.h"
#include "table/steps/Narration.h"
#include "table/steps/RoleTurn.h"

#include <QScopeGuard>

DieHard::DieHard(TableContext& table)
    : m_table(table)
    , m_picker(SeatPicker::Named(table, u"dieHard"_s))
    , m_report(table.panels.Add<DieHardReportPanel>(PanelName::kDeathReport, PanelGroup::Other, table.Models(),
                                                    table.services.layers))
{
    table.events.On(u"DieHardTurn"_s, Dispatch::Turn, this, &DieHard::DieHardTurn);
    table.events.On(u"DieHardWorkDone"_s, Dispatch::Beside, this, &DieHard::DieHardWorkDone);
    table.events.On(u"AnnounceDieHardWork"_s, Dispatch::Beside, this, &DieHard::AnnounceDieHardWork);
}

Task<> DieHard::DieHardTurn(Classic::DieHardTurn payload, CancelToken token)
{
    // The reference stays valid through the wait below, since the payload is held by value in the
    // coroutine.
    const QString& inquiriesLeft = payload.inquiriesLeft;
    const RoleTurn turn{.holder = payload.holder,
                        .time = payload.time,
                        .title = u"نوبت جان سخت"_s,
                        .question = u"استعلام وضعیت میخوای؟"_s,
                        .wakeUpClip = u"Announcer/DieHard/WakeUp"_s,
                        .warning = UsesLeftWarning(inquiriesLeft),
                        .choice = InquiryPicker(inquiriesLeft)};
    co_await RunRoleTurn(m_table, m_picker, turn, token);
}

void DieHard::DieHardWorkDone()
{
    FinishRoleWork(m_table, m_picker);
}

// Without a `report` the clips are read with no panel. Each outcome has its own words: not asked,
// asked with nobody out, and asked with roles to read.
Task<> ReadDieHardReport(TableContext& table, TablePanel* report, Classic::DieHardInquiry inquiry, CancelToken token)
{
    const TablePhrases& phrases = table.profile.phrases;
    if (inquiry.rolesOut)
        table.game.deathReport = QVariant::fromValue(*inquiry.rolesOut);
    // A table whose profile has no phrase for this case neither shows nor says anything.
    if (!inquiry.isInquired) {
        if (phrases.dieHardPassed) {
            WriteOnBoard(table, *phrases.dieHardPassed);
            co_await Announce(table, u"Announcer/DieHard/Inquired/Not"_s, token, phrases.afterReportCall);
        }
        co_return;
    }
    WriteOnBoard(table, phrases.dieHardAsked);
    co_await Announce(table, u"Announcer/DieHard/Inquired"_s, token, phrases.afterReportCall);

    // Read back from the state, not from the inquiry, which may carry no roles. A state that holds
    // no such list gives an empty one and leads to the branch for nobody.
    const auto roles = table.game.deathReport.value<QList<Classes::Roles>>();
    if (roles.isEmpty()) {
        if (phrases.nobodyOut)
            WriteOnBoard(table, *phrases.nobodyOut);
        co_await Announce(table, u"Announcer/NoOne/Left"_s, token, phrases.afterReportCall);
        co_return;
    }

    // Set before the panel opens, so that it closes however the reading ends, even if that is in
    // the middle of the clips.
    const auto close = qScopeGuard([report] {
        if (report)
            report->Close();
    });
    if (report && !table.game.AreControlsCleared())
        report->Open();
    // The list is not empty here, as ReportClips needs, because the empty case has returned above.
    const QStringList clips = ReportClips(roles);
    for (const QString& clip : clips)
        co_await Announce(table, clip, token, phrases.afterReportCall);
}

Task<> DieHard::AnnounceDieHardWork(Classic::DieHardInquiry inquiry)
{
    // This handler runs beside others, so a clip may still be playing; it is cut off before the
    // report begins.
    m_table.announcer.Stop();
    co_await ReadDieHardReport(m_table, &m_report, std::move(inquiry));
}
