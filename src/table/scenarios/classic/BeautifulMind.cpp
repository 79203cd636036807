/*
 * Adds a day card to the last-move phase and answers the event that tells how its guess ended. The
 * handler names the guess in a toast, then takes one of two ways. A right guess puts the card's
 * owner back in the sitting pose; a wrong one stands him up and takes him off the table after the
 * announcement.
 */
#include "table/scenarios/classic/BeautifulMind.h"

#include "audio/Announcer.h"
#include "table/TableContext.h"
#include "table/TableText.h"
#include "table/phases/LastMove.h"
#include "table/steps/Death.h"
#include "table/steps/Narration.h"
#include "ui/feedback/ToastController.h"

using Pose = ClassicPlayerCtr::Pose;
using TableText::WithNumber;

BeautifulMind::BeautifulMind(TableContext& table, LastMove& lastMove)
    : m_table(table)
{
    lastMove.AddDayCard(u"BeautifulMind"_s, u"ذهن زیبا"_s, u"beautifulMind"_s, &GuessPicker);
    table.events.On(u"BeautifulMindGuessed"_s, Dispatch::Turn, this, &BeautifulMind::BeautifulMindGuessed);
}

Task<> BeautifulMind::BeautifulMindGuessed(Classic::Guess guess)
{
    // Both players must have a seat here, because the toast gives both positions; otherwise the
    // event passes without a trace.
    ClassicPlayerCtr* owner = m_table.seating.Find(guess.owner);
    const ClassicPlayerCtr* guessed = m_table.seating.Find(guess.guessed);
    if (!owner || !guessed)
        co_return;

    // A role that the game does not list is shown by the event's own text instead of its Persian
    // name.
    const Classes::Roles* role = m_table.game.FindRole(guess.role);
    m_table.toasts.AddToast(ToastController::Type::Warning,
                            WithNumber(u"شماره "_s, owner->Position()) +
                                WithNumber(u" میگه : حدس میزنم شماره "_s, guessed->Position(), u" "_s) +
                                Markup::Plain(role ? role->NameFa : guess.role) + Markup::FromTags(u" باشه..."_s));

    if (guess.isRight) {
        m_table.board.WritingOnBoard(
            u"تایید میشه"_s, owner->IsSelf() ? Markup(u"شما به بازی بر می گردید"_s)
                                             : WithNumber(u"شماره "_s, owner->Position(), u" به بازی بر میگرده"_s));
        m_table.announcer.Play(u"Announcer/LastCard/BeautifulMind/Confirm"_s);
        owner->SetPose(Pose::Sitting);
        co_return;
    }

    owner->SetPose(Pose::Standing);
    if (owner->IsSelf())
        m_table.board.WritingOnBoard(u"حدس شما اشتباه بود"_s, u"و باید بازی رو ترک کنید"_s);
    else
        m_table.board.WritingOnBoard(u"حدس اشتباه بود"_s,
                                     WithNumber(u"شماره "_s, owner->Position(), u" از بازی خارج میشه"_s));
    // The removal waits for this announcement, so the owner still has his seat while the rejection
    // is read.
    co_await Announce(m_table, u"Announcer/LastCard/BeautifulMind/Reject"_s);
    RemovePlayer(m_table, owner->Tag());
}
