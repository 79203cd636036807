/*
 * Collects a report on one player and sends it. OpenPanel sets the target and empties the form,
 * SelectCategory decides which bottom part is shown, and SelectRole or SetDetails supplies what
 * that part asks for. SendReport checks the input again, sends it and closes the panel. The
 * category changes at once, but m_shownCase only when the exchange calls ShowCase, so the two can
 * differ for a moment.
 */
#include "table/panels/profile/ReportInGame.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableLink.h"
#include "table/TableModels.h"
#include "ui/feedback/ToastController.h"

namespace {

ReportInGame::BottomCase CaseOf(const QString& category)
{
    using enum ReportInGame::BottomCase;
    if (category == ReportCategory::kRevealRole)
        return RevealRole;
    return category == ReportCategory::kOthers ? Others : Hint;
}

} // namespace

ReportInGame::ReportInGame(TableModels& table, TableLink& link, LayerStack& layers, ToastController& toasts)
    : TablePopup(table, layers, u"table/panels/profile/ReportInGameView.qml")
    , m_link(link)
    , m_toasts(toasts)
{
}

ReportInGame::~ReportInGame()
{
    Retire();
}

void ReportInGame::OpenPanel(const QString& targetTag, const QString& targetName)
{
    m_targetTag = targetTag;
    m_targetName = targetName;
    m_roles = m_table.game.DistinctRoles();
    emit targetChanged();

    // A change left over from the last opening could still call ShowCase and replace the Hint part
    // set below.
    m_caseChange.Clear();
    m_isSent = false;
    m_category.clear();
    m_role.clear();
    m_details.clear();
    ShowCase(BottomCase::Hint);
    Show(false);
}

void ReportInGame::SelectCategory(const QString& key)
{
    // While the parts are being exchanged a tap is dropped, so two exchanges never overlap.
    if (!IsOpen() || m_caseChange.IsBusy())
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    m_category = key;
    // Two categories that share the Hint part need no exchange; the signal below is enough to
    // bring the new hint. Otherwise role and details are emptied, as they belong to the part that
    // goes.
    if (const BottomCase next = CaseOf(key); next != m_shownCase) {
        m_role.clear();
        m_details.clear();
        m_caseChange.Start(
            ExchangeCase<BottomCase>(m_table.clock, next, [this](BottomCase shown) { ShowCase(shown); }));
    }
    emit changed();
}

void ReportInGame::SelectRole(const QString& nameEn)
{
    if (!IsOpen() || m_shownCase != BottomCase::RevealRole)
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    m_role = nameEn;
    emit changed();
}

void ReportInGame::SetDetails(const QString& text)
{
    // Longer text is cut, not refused. The signal goes out even if the stored text stays the same,
    // so that the view can take the cut text back.
    m_details = text.left(DetailsLimit());
    emit changed();
}

void ReportInGame::SendReport()
{
    // m_isSent stays set until the next OpenPanel, so a second tap cannot send the report twice.
    if (!IsOpen() || m_isSent || m_category.isEmpty())
        return;
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    const auto refuse = [this](const QString& reason) {
        m_toasts.AddToast(ToastController::Type::LowLevelError, reason);
    };

    if (m_targetTag.isEmpty()) {
        refuse(u"مشکلی به وجود اومده... دوباره امتحان کنید"_s);
    } else {
        // Target and category always go first. A role or the details follow as a third entry, and
        // other categories send just the two.
        QStringList report{m_targetTag, m_category};
        if (m_category == ReportCategory::kRevealRole) {
            // Leaves before m_isSent is set, so the panel stays open and the player can still
            // choose a role.
            if (m_role.isEmpty())
                return refuse(u"نقش بازیکن را انتخاب کنید"_s);
            report.append(m_role);
        } else if (m_category == ReportCategory::kOthers) {
            if (m_details.size() < ReportCategory::kShortestDetails)
                return refuse(u"توضیحات خود را به صورت کامل بنویسید"_s);
            report.append(m_details);
        }
        m_link.Send(u"ReportPlayer"_s, report);
    }
    m_isSent = true;
    Close(true);
}

QString ReportInGame::Hint() const
{
    const QList<ReportCategory>& all = ReportCategory::All();
    // An empty key, as after opening, matches no category and gives the general prompt.
    const auto chosen = std::ranges::find(all, m_category, &ReportCategory::key);
    return chosen == all.end() ? u"نوع تخلف را انتخاب کنید."_s : chosen->hint;
}

bool ReportInGame::CanSend() const
{
    // Only a missing role holds the button back. Details that are too short do not: SendReport
    // answers them with a toast that tells what is wanted.
    return m_category == ReportCategory::kRevealRole ? !m_role.isEmpty() : !m_category.isEmpty();
}

void ReportInGame::ShowCase(BottomCase shown)
{
    m_shownCase = shown;
    emit changed();
}
