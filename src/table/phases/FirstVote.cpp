/*
 * Runs the first vote, in which each accused player is voted on and may be sent to the defence. A
 * vote turn stands the accused up and seats him again, single votes are shown beside it as they
 * arrive, and a count then announces the result and sets the defence badge. Day cards are handled
 * here as well, since they settle the question of the defence without a vote.
 */
#include "table/phases/FirstVote.h"

#include "audio/Announcer.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/steps/Narration.h"
#include "table/steps/VoteTurn.h"
#include "ui/feedback/ToastController.h"

using Pose = ClassicPlayerCtr::Pose;

FirstVote::FirstVote(TableContext& table)
    : m_table(table)
{
    EventTable& events = table.events;
    events.On(u"GoingFirstVoting"_s, Dispatch::AfterTurn, [&table] { CallFirstVote(table); });
    events.On(u"FirstVotingFor"_s, Dispatch::Turn, this, &FirstVote::VotingFor);
    events.On(u"AnnouncementPlayerVoted"_s, Dispatch::Beside, this, &FirstVote::AnnouncementPlayerVoted);
    events.On(u"CountingFirstVote"_s, Dispatch::Turn, this, &FirstVote::CountingFirstVote);
    events.On(u"AnnouncementDayCard"_s, Dispatch::Beside, this, &FirstVote::AnnouncementDayCard);
}

void CallFirstVote(TableContext& table)
{
    table.HideWorkerButtons();
    table.announcer.Play(u"Announcer/Vote/Going"_s);
    table.board.WritingOnBoard(u"میریم برای رأی گیری"_s, {}, 2s);
}

Task<> FirstVote::VotingFor(Payload::VoteFor vote, CancelToken token)
{
    const VoteTurn turn{.action = u"FirstVotingToPlayer"_s, .target = vote.target, .time = vote.time};

    ClassicPlayerCtr* accused = m_table.seating.Find(turn.target);
    if (accused) {
        m_table.board.WritingOnBoard(u"رأی گیری برای"_s, TableText::PlayerNumber(accused->Position()));
        co_await Announce(m_table, NumberClip(accused->Position()));
        // Played without waiting, so the accused rises and the voting starts while the clip is
        // still heard.
        m_table.announcer.Play(u"Announcer/Please/Standup"_s);
        accused->SetPose(Pose::Standing);
    }
    co_await RunVoteTurn(m_table, turn, token);
    // The accused sits down whatever way the turn ended, unlike in the exit vote, where the count
    // decides it.
    if (accused)
        accused->SetPose(Pose::Sitting);
}

// Runs beside the vote turn and touches only the voter's seat, so the turn goes on undisturbed.
void FirstVote::AnnouncementPlayerVoted(const Payload::Player& voted)
{
    if (ClassicPlayerCtr* voter = m_table.seating.Find(voted.tag))
        ShowVoteOf(*voter);
}

// Takes no token, so the count is always read out in full.
Task<> FirstVote::CountingFirstVote(Payload::FirstVoteCount counted)
{
    const int count = counted.votes;
    const bool mustDefend = counted.mustDefend;
    const ClassicPlayerCtr* accused = m_table.seating.Find(counted.accused);

    co_await AnnounceVotes(m_table, count);
    // Three outcomes: five votes that suffice give seat 4 the badge and a board line with both
    // numbers, too few bring only thanks, and an accused who is not seated leaves just the spoken
    // count.
    if (accused && mustDefend) {
        accused->Seat().SetDefence(true);
        m_table.board.WritingOnBoard(VotesText(count),
                                     TableText::WithNumber(u"شماره "_s, accused->Position(), u" میره به دفاع"_s), 0s);
        m_table.announcer.Play(u"Announcer/Vote/Going/Defend"_s);
    } else if (accused) {
        SayThankYou(m_table);
    }
}

void FirstVote::AnnouncementDayCard(const Payload::DayCard& played)
{
    // The card in force takes its button off at once.
    m_table.buttons[ButtonName::kLastCard].Hide(0ms);
    // Done before the owner is looked up, so the used card is gone even when no owner is found.
    if (TablePanel* spentCard = m_table.panels.Find(PanelName::kActiveLastCard))
        spentCard->Close();

    const QString& card = played.card;
    const ClassicPlayerCtr* player = m_table.seating.Find(played.owner);
    if (!player)
        return;

    // Called only after the check above, so the captured player is never null.
    const auto announce = [this, player](const QString& name, const QString& effect) {
        m_table.toasts.AddToast(ToastController::Type::Warning,
                                TableText::WithNumber(name + u" : بازیکن شماره "_s, player->Position(), effect));
    };
    // A green path is only announced, while a red carpet also sets the defence badge, as a count
    // would. Other cards show no toast.
    if (card == u"GreenPath") {
        announce(u"مسیر سبز"_s, u" تحت هیچ شرایطی به دفاعیه نمیره"_s);
    } else if (card == u"RedCarpet") {
        player->Seat().SetDefence(true);
        announce(u"فرش قرمز"_s, u" بدون رأی گیری به دفاعیه میره"_s);
    }
}
