/*
 * Opens a popup for one alliance member and turns the chosen button into a profile view or a
 * server request. OpenFor fixes the member and the permitted actions, and Act accepts nothing
 * outside that list.
 */
#include "menu/alliances/MemberActions.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "menu/alliances/AllianceRules.h"
#include "menu/shell/UIController.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "ui/feedback/ToastController.h"

MemberActions::MemberActions(UIController& hub, QObject* parent)
    : PopupManager(hub.services.layers, ViewAt(u"menu/alliances/MemberActionsView.qml"), parent)
    , m_hub(hub)
    , m_request(hub.services, {u"ResultIncreaseAllyRank"_s, u"ResultDecreaseAllyRank"_s, u"ResultKickAllyMember"_s})
{
    connect(&m_request, &PendingRequest::pendingChanged, this, &MemberActions::changed);
    // The tag is dropped at closing, while the name and actions stay until the next opening.
    connect(this, &Layer::closed, this, [this] { m_tag.clear(); });
}

MemberActions::~MemberActions()
{
    Retire();
}

void MemberActions::OpenFor(const Classes::AllianceMember& member)
{
    // A request can still be pending after the popup has closed, so both are checked.
    if (IsShown() || IsBusy())
        return;
    const PlayerInfo& player = m_hub.services.player;
    m_tag = member.UserTag;
    m_name = member.UserName;
    m_actions = AllianceRules::MemberActions(player.GetAllianceRank(), member.Rank,
                                             AllianceRules::CountOf(player.MyAlliance(), Enums::AllyRank::R4));
    emit changed();
    Open();
}

void MemberActions::Act(const QString& action)
{
    // This check also makes the last branch below sound: what is neither profile, promote nor
    // demote can only be kick.
    if (!IsOpen() || IsBusy() || !m_actions.contains(action))
        return;
    Services& services = m_hub.services;
    services.sounds.PlaySound(DataSound::ButtonClick);
    if (action == u"profile") {
        m_hub.OpenProfile(m_tag);
        return;
    }
    const char* method = action == u"promote"  ? "IncreaseAllyRank"
                         : action == u"demote" ? "DecreaseAllyRank"
                                               : "KickAllyMember";
    // Marked pending before sending, so a second tap already finds the popup busy.
    m_request.BeginQuietly();
    services.connection.Send(method, {services.connection.Personal(m_tag)});
}
