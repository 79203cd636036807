/*
 * Turns presses on two worker buttons, an accepted challenge and a chosen reaction into messages
 * to the server. The constructor wires all the inputs; from then on the table's signals drive the
 * handlers. A challenge request and a reaction both end in CoolDown, so sending one also holds
 * back the other.
 */
#include "table/frame/ListenerActions.h"

#include "audio/DataSound.h"
#include "table/TableContext.h"
#include "ui/feedback/ToastController.h"

namespace {

constexpr auto kCoolDownTime = 5s;
// A request is seen to go: its button fades for twice as long as a turn's end takes its buttons.
constexpr auto kRequestFade = 1s;

} // namespace

ListenerActions::ListenerActions(TableContext& table)
    : m_table(table)
{
    table.workerButtons[ButtonName::kChallenge].SetAction([this] { SendChallengeRequest(); });
    table.workerButtons[ButtonName::kReactions].SetAction([this] { OpenReActionsPanel(); });
    connect(&table.seating, &Seating::challengeAccepted, this, &ListenerActions::AcceptChallenge);
    connect(&table.reactions, &ReActionsPanel::chosen, this, &ListenerActions::SendReAction);
    connect(&table.reactions, &ReActionsPanel::chargeLow, this,
            [&table] { table.toasts.AddToast(ToastController::Type::LowLevelError, u"شارژ ری اکشن کافی نیست!"_s); });
}

// With UsageChallenge at 1 the request goes out; at 0 a toast takes its place and no cool-down
// starts.
void ListenerActions::SendChallengeRequest()
{
    TableButton& button = m_table.workerButtons[ButtonName::kChallenge];
    button.SetEnabled(false);
    m_table.sounds.PlaySound(DataSound::ButtonClick);

    const ClassicPlayerCtr* self = m_table.seating.Self();
    if (!self)
        return;
    if (self->PlayerData().Champion.UsageChallenge < 1) {
        m_table.toasts.AddToast(m_table.profile.turnButtons.challengeRefusal, u"به سقف درخواست چالش رسیدی!"_s);
        return;
    }
    button.Hide(kRequestFade);
    CoolDown();
    m_table.SendAction(u"ChallengeRequest"_s);
}

// All seats are locked before the message leaves, not just the challenger's, since one acceptance
// settles the choice.
void ListenerActions::AcceptChallenge(const QString& challengerTag)
{
    for (ClassicSeatCtr* seat : m_table.seating.Seats())
        seat->LockChallenge();
    m_table.Send(u"AcceptChallenge"_s, {challengerTag});
}

void ListenerActions::OpenReActionsPanel()
{
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    if (m_table.reactions.IsOpen())
        m_table.reactions.Close();
    else
        m_table.reactions.Open();
}

// The panel is not closed here directly: CoolDown does it.
void ListenerActions::SendReAction(const QString& reActName)
{
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    CoolDown();
    m_table.SendAction(u"SendReAction"_s, {reActName});
}

// Closing the panel matters after a challenge request too: left open, it would still offer
// reactions during the cool-down.
void ListenerActions::CoolDown()
{
    m_table.reactions.Close();
    m_table.workerButtons[ButtonName::kChallenge].CoolDown(kCoolDownTime);
    m_table.workerButtons[ButtonName::kReactions].CoolDown(kCoolDownTime);
}
