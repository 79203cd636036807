#include "table/scenarios/classic/DieHard.h"

#include "audio/Announcer.h"
#include "table/TableContext.h"
#include "table/panels/SeatPicker.h"
#include "table/scenarios/classic/DieHardReportPanel.h"
#include "table/steps/RoleTurn.h"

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

Task<> DieHard::AnnounceDieHardWork(Classic::DieHardInquiry inquiry)
{
    Announcer& announcer = m_table.announcer;
    announcer.Stop();
    if (!inquiry.isInquired)
        co_return;
    if (inquiry.rolesOut)
        m_table.game.deathReport = QVariant::fromValue(*inquiry.rolesOut);

    m_table.board.WritingOnBoard(u"جان سخت"_s, u"استعلام گرفت"_s);
    co_await announcer.PlayAsync(u"Announcer/DieHard/Inquired"_s);

    const auto report = m_table.game.deathReport.value<QList<Classes::Roles>>();
    if (report.isEmpty()) {
        announcer.Play(u"Announcer/NoOne/Left"_s);
        co_return;
    }

    const QStringList clips = ReportClips(report);
    if (!m_table.game.AreControlsCleared())
        m_report.Open();
    for (const QString& clip : clips)
        co_await announcer.PlayAsync(clip);
    m_report.Close();
}
