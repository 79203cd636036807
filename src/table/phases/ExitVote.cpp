/*
 * Carries out the vote on whether a defender leaves the game, either openly by day or secretly
 * during a half-day sleep. By day a vote turn is followed by a count whose result seats the
 * defender again, lets him draw a last card, or removes him. At night the eyes are closed first,
 * the vote runs for each defender, the sleep ends, and the counts are then read out line by line.
 * The card draw is a function passed in by the owner, which keeps this class independent of how a
 * draw is played.
 */
#include "table/phases/ExitVote.h"

#include "audio/Announcer.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/steps/Death.h"
#include "table/steps/Narration.h"
#include "table/steps/SpeakingTurn.h"
#include "table/steps/TeamSteps.h"
#include "table/steps/VoteTurn.h"
#include "wire/Answers.h"

using Pose = ClassicPlayerCtr::Pose;

ExitVote::ExitVote(TableContext& table, DrawLastCard drawLastCard)
    : m_table(table)
    , m_drawLastCard(std::move(drawLastCard))
{
    EventTable& events = table.events;
    events.On(u"SecondVotingInDay"_s, Dispatch::Turn, this, &ExitVote::SecondVotingInDay);
    events.On(u"CountingSecondVoteInDay"_s, Dispatch::Turn, this, &ExitVote::CountingSecondVoteInDay);
    // The two sleep steps are free functions that need only the table, so they are wrapped here to
    // fit the event table.
    events.On(u"GoingHalfDaySleep"_s, Dispatch::Turn,
              [&table](CancelToken token) { return CloseEyesForHalfDay(table, std::move(token)); });
    events.On(u"SecondVotingInNight"_s, Dispatch::Turn, this, &ExitVote::SecondVotingInNight);
    events.On(u"EndHalfDaySleep"_s, Dispatch::Turn,
              [&table](CancelToken token) { return EndHalfDay(table, std::move(token)); });
    events.On(u"CountingSecondVoteInNight"_s, Dispatch::Turn, this, &ExitVote::CountingSecondVoteInNight);
}

Task<> ExitVote::SecondVotingInDay(Payload::VoteFor vote, CancelToken token)
{
    const VoteTurn turn{.action = u"SecondVotingToPlayerInDay"_s, .target = vote.target, .time = vote.time};

    // Without a seated defender the calls are skipped, but the vote turn still runs on the tag.
    if (ClassicPlayerCtr* defender = m_table.seating.Find(turn.target)) {
        m_table.board.WritingOnBoard(u"میریم برای رأی خروج"_s, {}, 2s);
        co_await Announce(m_table, u"Announcer/Vote/Going"_s);
        co_await CallVoteFor(m_table, *defender);
        // He is left standing when the vote ends; the count seats him again if he stays in the
        // game.
        defender->SetPose(Pose::Standing);
    }
    co_await RunVoteTurn(m_table, turn, token);
}

Task<> ExitVote::CountingSecondVoteInDay(Payload::ExitVoteCount count, CancelToken token)
{
    ClassicPlayerCtr* defender = m_table.seating.Find(count.defender);

    // The votes are read out before the seat is checked, so the count is heard even if the
    // defender is not found.
    co_await AnnounceVotes(m_table, count.votes);
    if (!defender)
        co_return;

    switch (count.result) {
    // The defender stays: he sits down and loses his defence badge before the thanks.
    case Answers::ExitVote::ReadyToGoingNight:
        m_table.board.WritingOnBoard(TableText::PlayerNumber(defender->Position()), u"از بازی خارج نمیشه"_s);
        defender->SetPose(Pose::Sitting);
        defender->Seat().SetDefence(false);
        SayThankYou(m_table);
        break;
    case Answers::ExitVote::SelectLastCard: {
        const LastCardDraw draw{defender->Tag(), count.cardCount, count.drawTime};
        // Awaited, so the draw belongs to the count's turn and shares its token.
        co_await m_drawLastCard(draw, token);
        break;
    }
    // Here the defender goes at once, without a card.
    case Answers::ExitVote::Dc:
        RemovePlayer(m_table, defender->Tag());
        break;
    // A result that is not recognised changes nothing at the table.
    case Answers::ExitVote::Unknown:
        break;
    }
}

// The controls and voices are shut off and everybody is seated before the call, and the lights go
// down only after the call and its pause, so the players hear it in daylight.
Task<> CloseEyesForHalfDay(TableContext& table, CancelToken token)
{
    table.ClearBoardAndTimer();
    table.HideWorkerButtons();
    table.MuteEveryone();
    SeatEveryone(table);

    WriteHalfDayBoard(table);
    co_await Announce(table, table.announcer.Variant(u"Announcer/EyeClose/HalfDay"_s), token,
                      table.profile.phrases.afterHalfDayCall);
    table.lights.GoingNight(LightController::HalfDayStatus());
}

Task<> EndHalfDay(TableContext& table, CancelToken token)
{
    table.HideWorkerButtons();
    table.ClearBoardAndTimer();
    // Seat lights lit during the secret votes are put out before the table is woken.
    SwitchSeatLightsOff(table);

    co_await Announce(table, u"Announcer/ItsDay"_s, token, table.profile.phrases.afterDayCall);
    table.lights.GoingDay(LightController::DayStatus(table.game.DayNumber));
    table.board.WritingOnBoard(u"میریم برای شمارش رأی ها"_s);
}

Task<> ExitVote::SecondVotingInNight(Payload::NightVote vote, CancelToken token)
{
    const VoteTurn turn{.action = u"SecondVotingToPlayerInNight"_s,
                        .target = vote.target,
                        .time = vote.time,
                        .mayVote = vote.voters.contains(m_table.SelfTag()),
                        .isSecret = true};

    if (const ClassicPlayerCtr* defender = m_table.seating.Find(turn.target))
        co_await CallVoteFor(m_table, *defender);
    // The light marks the defender for just the length of the vote, so it is switched off as soon
    // as the turn returns.
    SetSeatLight(m_table, turn.target, true);
    co_await RunVoteTurn(m_table, turn, token);
    SetSeatLight(m_table, turn.target, false);
}

Task<> ExitVote::CountingSecondVoteInNight(Payload::NightVoteCounts reading, CancelToken token)
{
    const auto regular = [](int number) { return Markup::StringFont(number, Markup::Fonts::AlataRegular); };

    for (const Payload::NightVoteCounts::Line& line : std::as_const(reading.lines)) {
        // Checked between lines only, and the clips below take no token: a cancel during the
        // second of three lines still finishes the second and drops the third.
        if (token.IsCancelled())
            break;
        m_table.board.WritingOnBoard(Markup::FromTags(u"بازیکن شماره "_s) + regular(line.seat),
                                     regular(line.votes) + Markup::FromTags(u" رأی"_s), 1500ms, 1500ms);
        co_await Announce(m_table, NumberClip(line.seat));
        co_await Announce(m_table, VotesClip(line.votes));
        m_table.board.Clear();
    }
}
