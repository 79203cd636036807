/*
 * Ties the table's events and its two microphone buttons to what the player sees of talking:
 * icons, challenge notices, reactions and toasts. The constructor subscribes to the events and
 * then wires the microphone. A change of the mute state or a join reads the sound devices again
 * and redraws both buttons. A join can also lead to a notice of missing devices, which may have to
 * wait for the role card. A skipped turn first gives its thanks and then names whose turn was
 * passed over.
 */
#include "table/frame/TalkControls.h"

#include "assets/Art.h"
#include "session/PlayerInfo.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/steps/Narration.h"
#include "table/steps/SpeakingTurn.h"
#include "table/steps/TalkButtons.h"
#include "ui/feedback/ToastController.h"
#include "voice/VoiceManager.h"
#include "wire/Answers.h"

using enum ToastController::Type;

namespace {

const QString kMicrophone = u"میکروفون"_s;

} // namespace

TalkControls::TalkControls(TableContext& table)
    : m_table(table)
    , m_listenerActions(table)
{
    EventTable& events = table.events;
    events.On(u"RequestChallenge"_s, Dispatch::Beside,
              [&table](const Payload::Player& requester) { ShowChallengeRequest(table, requester.tag); });
    events.On(u"AcceptedChallenge"_s, Dispatch::Beside, [&table](const Payload::Player& challenger) {
        AcceptChallenge(table, challenger.tag, u"چالش بازیکن شماره "_s, u" پذیرفته شد"_s);
    });
    events.On(u"SendReActionResult"_s, Dispatch::Beside,
              [&table](const Payload::ReactionResult& reaction) { AnswerReaction(table, reaction); });
    events.On(u"SkippedTalkingTurn"_s, Dispatch::AfterTurn, this, &TalkControls::SkippedTalkingTurn);
    events.On(u"SkippedDefenseTurn"_s, Dispatch::AfterTurn, this, &TalkControls::SkippedDefenseTurn);

    WireMicrophone();
}

void TalkControls::WireMicrophone()
{
    // The handlers below keep these two pointers, so both buttons must be in their groups before
    // this runs and must live as long as the connections do.
    const std::array buttons{&m_table.workerButtons[ButtonName::kTalk],
                             &m_table.refereeButtons[ButtonName::kRefereeTalk]};
    // A microphone can come and go, so the device is asked again at each change.
    const auto showState = [this, buttons](bool isMuted) {
        // The devices are refreshed before IsMicMissing is asked, since icon and caption both rest
        // on its answer. A missing microphone shows as mic-off even when it is not muted.
        m_table.game.SetSoundDevices(m_table.services.platform.Sound());
        m_table.game.ChangeMicStateIcon(isMuted);
        const bool isMissing = m_table.game.IsMicMissing();
        for (TableButton* button : buttons) {
            button->SetIcon(Art::Icon(isMuted || isMissing ? u"mic-off"_s : u"mic"_s));
            button->SetCaption(isMissing ? kNoMicrophone : kMicrophone);
        }
    };

    for (TableButton* button : buttons)
        button->SetAction([this] { m_table.voice.ToggleMicrophone(); });
    connect(&m_table.voice, &VoiceManager::micMutedChanged, this, showState);
    connect(&m_table.game, &GameState::joined, this, [this, showState](JoinKind kind) {
        // This refreshes the devices first, so the notice that follows judges by what is present
        // at the join.
        showState(m_table.voice.IsMicMuted());
        TellMissingDevicesAfterDeal(kind);
    });
    // The signals report only later changes, so the first state is drawn here.
    showState(m_table.voice.IsMicMuted());
}

void TalkControls::TellMissingDevicesAfterDeal(JoinKind kind)
{
    // A player who is dealt a role sees his card fly over the middle of the table first: the notice would cover
    // it, so it waits until the card is put away into the role button.
    const TableButton& ownRole = m_table.buttons[ButtonName::kOwnRole];
    if (kind != JoinKind::Player || ownRole.IsUsable()) {
        TellMissingDevices(kind);
        return;
    }
    // A second join before the card is put away replaces the earlier wait, so at most one is
    // pending and it carries the newest kind.
    disconnect(m_afterDeal);
    m_afterDeal = connect(&ownRole, &TableButton::stateChanged, this, [this, &ownRole, kind] {
        if (!ownRole.IsUsable())
            return;
        disconnect(m_afterDeal);
        TellMissingDevices(kind);
    });
}

void TalkControls::TellMissingDevices(JoinKind kind)
{
    // A spectator hears about a missing speaker but not about a missing microphone.
    const bool noMicrophone = kind != JoinKind::Spectator && m_table.game.IsMicMissing();
    const bool noSpeaker = m_table.game.IsSpeakerMissing();
    // The exchange is reached only when something is missing, so a join with both devices present
    // leaves the notice unspent for a later join.
    if ((!noMicrophone && !noSpeaker) || std::exchange(m_isSoundTold, true))
        return;

    const QString text =
        noMicrophone && noSpeaker
            ? u"میکروفون و بلندگو پیدا نشد؛ نه صدات به بقیه می‌رسه، نه صدای اونا رو می‌شنوی"_s
        : noMicrophone ? u"میکروفون پیدا نشد؛ صدات به بقیه نمی‌رسه"_s
                       : u"بلندگو پیدا نشد؛ صدای بقیه رو نمی‌شنوی"_s;
    m_table.toasts.AddToast(Warning, text, 6);
}

void AnswerReaction(TableContext& table, const Payload::ReactionResult& reaction)
{
    switch (reaction.result) {
    case Answers::Reaction::ReceiveReaction:
        if (ClassicPlayerCtr* sender = table.seating.Find(reaction.sender))
            sender->AsyncPlayReAction(reaction.reaction);
        break;
    case Answers::Reaction::Successful:
        if (reaction.account)
            table.services.player.UpdateData(*reaction.account);
        break;
    case Answers::Reaction::Error:
        table.toasts.AddToast(LowLevelError, u"مشکلی به وجود اومده... دوباره امتحان کن"_s);
        break;
    case Answers::Reaction::ChargeLow:
        table.toasts.AddToast(table.profile.turnButtons.reactionRefusal, u"شارژ ری اکشن کافی نیست!"_s);
        break;
    case Answers::Reaction::Unknown:
        break;
    }
}

void TalkControls::SkippedTalkingTurn(const Payload::SkippedTalk& skip)
{
    ThankTalker(m_table, skip.isLast);
    ShowSkip(skip.tag, skip.isDisconnected, u"نوبت صحبت"_s);
}

void TalkControls::SkippedDefenseTurn(const Payload::SkippedDefence& skip)
{
    // The last flag goes in negated here, while ThankTalker above takes it as it stands.
    SayThankYou(m_table, !skip.isLast);
    ShowSkip(skip.tag, skip.isDisconnected, u"نوبت دفاع"_s);
}

void TalkControls::ShowSkip(const QString& tag, bool isDisconnected, const QString& turnName)
{
    // The callers have given their thanks by now, so a tag without a seat loses only the seat's
    // mark and the toast.
    const ClassicPlayerCtr* player = m_table.seating.Find(tag);
    if (!player)
        return;

    player->Seat().SkipTurn();
    Markup text;
    // The lost connection is tested first, so the player's own seat also gets the numbered text
    // when its turn was passed over automatically.
    if (isDisconnected) {
        text = TableText::WithNumber(u"ارتباط بازیکن شماره "_s, player->Position(),
                                     u" قطع شده و %1ش خودکار رد شد!"_s.arg(turnName));
    } else if (player->IsSelf()) {
        text = u"%1ت رو رد کردی"_s.arg(turnName);
    } else {
        text = TableText::PlayerNumber(player->Position(), u" %1ش رو رد کرد!"_s.arg(turnName));
    }
    m_table.toasts.AddToast(Warning, text);
}
