/*
 * Runs the mailbox: it lists the letters, shows the chosen one, and lets the player read, collect
 * and delete. The letters themselves live in the player's account; the panel keeps only ids and
 * looks the letter up when needed, because the account can be replaced at any time. Reading and
 * deleting change the local account first and then tell the server through Work, without waiting.
 * Collecting does wait for an answer, which OnCollected handles. Fill rebuilds the rows after a
 * change and drops a selection whose letter has gone.
 */
#include "menu/mail/LettersPanel.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Durations.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "menu/shell/UIController.h"
#include "menu/statusbar/StatusBar.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "session/Router.h"
#include "ui/feedback/ToastController.h"
#include "ui/rewards/ClaimableRewards.h"
#include "wire/Answers.h"
#include "wire/Json.h"
#include "wire/Message.h"
#include "wire/records/Account.h"
#include "wire/records/Reply.h"

using Toast = ToastController::Type;

namespace {

const QString kEvent = u"letter_panel"_s;

// An unreadable date gives an empty text instead of a false one. Otherwise the Solar Hijri date is
// followed by the 24-hour time, such as 09:05.
QString SolarStamp(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    return Dates::FormatSolarHijri(time.date()) + u" "_s + time.toString(u"HH:mm"_s);
}

/// A letter says nothing of who wrote it. One with rewards is the game's, since a member's letter to his alliance
/// carries none; any other may be a player's, and is shown as he typed it.
Markup Body(const Classes::Letters& letter)
{
    return letter.Rewards.isEmpty() ? Markup::Plain(letter.Message) : Markup::FromTags(letter.Message);
}

} // namespace

LettersPanel::LettersPanel(UIController& hub, ClaimableRewards& claimable)
    : PanelManager(hub.services.layers, ViewAt(u"menu/mail/LettersView.qml"), &hub)
    , m_hub(hub)
    , m_services(hub.services)
    , m_claimable(claimable)
    , m_collect(hub.services, {u"CollectLetterRewards"_s}, this)
{
    DismissGrowing();
    hub.Register(MenuScreen::Letters, std::bind_front(&LettersPanel::OpenPanel, this), this);
    m_services.router.On("CollectLetterRewards", *this, std::bind_front(&LettersPanel::OnCollected, this));
    connect(&m_collect, &PendingRequest::pendingChanged, this, &LettersPanel::changed);
    // A fresh account replaces the letters whole: the rows follow it, by id.
    connect(&m_services.player, &PlayerInfo::accountChanged, this, [this] {
        // A closed mailbox needs no rebuilding, since OpenPanel fills it again.
        if (IsShown())
            Fill();
    });
    // A collection under way is not dropped here: m_collecting stays, so OnCollected can still
    // mark the letter and present the rewards after the mailbox has closed.
    connect(this, &Layer::closed, this, [this] {
        m_active.clear();
        m_tiles.Clear();
        m_hub.UpdateNotice();
        m_services.platform.LogEvent(kEvent, {{u"type"_s, u"close"_s}});
        emit changed();
    });
}

LettersPanel::~LettersPanel()
{
    Retire();
}

void LettersPanel::OpenPanel()
{
    if (IsShown())
        return;
    m_active.clear();
    m_readAllSpent = false;
    // From here on only the account says what has been collected, until the player collects
    // something in this visit.
    m_collectedHere.clear();
    // Fill has to come before the first row is read below. The rows are newest first, so the
    // newest letter opens, without a click sound.
    Fill();
    Open();
    if (!IsEmpty())
        Show(m_rows.Rows().first().key, true);
    m_services.platform.LogEvent(kEvent, {{u"type"_s, u"open"_s}});
}

QList<Classes::Letters> LettersPanel::Sorted(QList<Classes::Letters> letters)
{
    // Newest first. The sort is stable, so letters with equal dates keep the order of the account
    // and do not swap places between refills.
    std::ranges::stable_sort(letters, [](const Classes::Letters& a, const Classes::Letters& b) {
        return Dates::IsNewer(a.SubmitDate, b.SubmitDate);
    });
    return letters;
}

// Nothing is left to take: the letter has no rewards, the account marks them collected, or they
// were asked for during this visit. Only settled letters may be deleted.
bool LettersPanel::IsSettled(const Classes::Letters& letter) const
{
    return letter.Rewards.isEmpty() || letter.Collected || m_collectedHere.contains(letter.MessageId);
}

QString LettersPanel::Cut(const QString& text)
{
    // A text of exactly kLongestLine is left whole; the dots are added only when something was
    // cut.
    return text.size() > kLongestLine ? Utility::WholeCharacters(text, kLongestLine) + u"..."_s : text;
}

QList<Classes::Letters> LettersPanel::SortedLetters() const
{
    return Sorted(m_services.player.u().Letters);
}

// Null when nothing is chosen or the letter has gone. The pointer leads into the account's list,
// so it must not be used after EditAccount or any other change of the account.
const Classes::Letters* LettersPanel::Active() const
{
    if (m_active.isEmpty())
        return nullptr;
    const QList<Classes::Letters>& letters = m_services.player.u().Letters;
    const auto found = std::ranges::find(letters, m_active, &Classes::Letters::MessageId);
    return found == letters.end() ? nullptr : &*found;
}

void LettersPanel::Fill()
{
    // Taken once, so the ages of all rows are measured from the same moment.
    const QDateTime now = m_services.clock.Now();
    QList<CardList::Row> rows;
    for (const Classes::Letters& letter : SortedLetters()) {
        rows.append({letter.MessageId,
                     QVariantMap{
                         {u"id"_s, letter.MessageId},
                         {u"title"_s, Cut(letter.Title)},
                         {u"sender"_s, Cut(letter.Sender)},
                         {u"time"_s, QVariant::fromValue(Durations::Ago(Dates::Parse(letter.SubmitDate), now,
                                                                        {.numberFont = Markup::Fonts::AlataOutline}))},
                         {u"picture"_s, letter.ProfileIcon},
                         {u"unread"_s, !letter.Read},
                         {u"gift"_s, !IsSettled(letter)},
                         {u"focus"_s, letter.MessageId == m_active},
                     }});
    }
    m_rows.Assign(rows);
    // The chosen letter may be missing from a new account. Its tiles and selection go before
    // changed is emitted, so the view does not show a letter without data.
    if (!m_active.isEmpty() && !Active())
        Clear();
    emit changed();
}

// Emits nothing itself: callers follow it with changed, Fill or Show.
void LettersPanel::Clear()
{
    m_active.clear();
    m_tiles.Clear();
    m_shownRewards = 0;
}

Markup LettersPanel::Count() const
{
    // U+2066 and U+2069 isolate the text as left to right, so that in a right-to-left layout the
    // count stays before the slash and the capacity after it.
    return Markup::FromTags(
        u"\u2066<size=25>%1</size><#4AA6F1>/%2\u2069"_s.arg(m_rows.Rows().size()).arg(kShownCapacity));
}

QVariantMap LettersPanel::Letter() const
{
    const Classes::Letters* letter = Active();
    if (!letter)
        return {};
    return {
        {u"title"_s, letter->Title},
        {u"sender"_s, letter->Sender},
        {u"date"_s, SolarStamp(Dates::Parse(letter->SubmitDate))},
        {u"message"_s, QVariant::fromValue(Body(*letter))},
        {u"picture"_s, letter->ProfileIcon},
    };
}

QList<Classes::OverallRewards> LettersPanel::Rewards() const
{
    const Classes::Letters* letter = Active();
    return letter ? letter->Rewards : QList<Classes::OverallRewards>{};
}

bool LettersPanel::IsCollected() const
{
    // A letter without rewards counts as settled but not as collected, so this stays false for it.
    const Classes::Letters* letter = Active();
    return letter && !letter->Rewards.isEmpty() && IsSettled(*letter);
}

void LettersPanel::Show(const QString& id, bool silence)
{
    // Choosing the open letter again does nothing, so its tiles do not start over.
    if (id.isEmpty() || id == m_active)
        return;
    // A copy of the list, so found stays valid and unchanged when MarkRead edits the account.
    const auto letters = m_services.player.u().Letters;
    const auto found = std::ranges::find(letters, id, &Classes::Letters::MessageId);
    if (found == letters.end())
        return;
    if (!silence)
        m_services.sounds.PlaySound(DataSound::ButtonClick);
    // Set before Fill, which reads it to decide which row has the focus.
    m_active = id;
    m_shownRewards = 0;
    // A letter opened while the last one's tiles come in takes none of them.
    m_tiles.Restart(RevealTiles(int(found->Rewards.size())));
    if (!found->Read)
        MarkRead(id);
    Fill();
}

// With 3 rewards, m_shownRewards becomes 1, 2 and 3, one kTileStep apart; with none the task ends
// at once. The caller resets the counter first.
Task<> LettersPanel::RevealTiles(int count)
{
    while (m_shownRewards < count) {
        co_await m_services.clock.Wait(kTileStep);
        ++m_shownRewards;
        emit changed();
    }
}

void LettersPanel::MarkRead(const QString& id)
{
    // The account is changed without waiting for the server, so the row stops showing as unread at
    // once.
    m_services.player.EditAccount([&](Classes::User& account) {
        for (Classes::Letters& letter : account.Letters) {
            if (letter.MessageId == id)
                letter.Read = true;
        }
    });
    Work({u"ReadLetter"_s, id});
}

// The first element names the action and the rest are its arguments, as in ReadLetter followed by
// the letter's id.
void LettersPanel::Work(const QStringList& work)
{
    m_services.connection.Send("LetterWork", {m_services.connection.PersonalJson(work)});
}

void LettersPanel::CollectReward()
{
    const Classes::Letters* letter = Active();
    // Only one collection can be pending, which is why a single m_collecting is enough to match
    // the answer to its letter.
    if (!letter || IsSettled(*letter) || m_collect.IsPending())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_collecting = letter->MessageId;
    // Taken at once: the gift stops and the button gives way to the label, and the letter may go.
    m_collectedHere.insert(m_collecting);
    Fill();
    m_collect.Begin(u"چند لحظه صبر کنید..."_s);
    Work({u"CollectReward"_s, m_collecting});
}

void LettersPanel::OnCollected(const Message& message)
{
    const auto result = message.Personal<Classes::CallBackResult>(1);
    // Takes the id and empties the member in one step, so it is cleared on the early return as
    // well.
    const QString id = std::exchange(m_collecting, {});
    switch (Words::Of<Answers::LetterRewards>(result.Result)) {
    case Answers::LetterRewards::RewardClaimed:
        break;
    case Answers::LetterRewards::Unknown:
        // The account is left unmarked here, but the id stays in m_collectedHere, so the gift does
        // not come back before the mailbox is opened again.
        m_services.toasts.AddToast(Toast::Warning, u"جوایز این پیام را قبلا دریافت کردی!"_s, 4);
        return;
    }
    // The account that came with the answer should say so already; an older server's may not.
    m_services.player.EditAccount([&](Classes::User& account) {
        for (Classes::Letters& letter : account.Letters) {
            if (letter.MessageId == id)
                letter.Collected = true;
        }
    });
    QList<Classes::OverallRewards> rewards;
    // The letter is already marked as collected. A reward list that cannot be read only means that
    // nothing is presented.
    try {
        rewards = Json::Read<QList<Classes::OverallRewards>>(result.Data2);
    } catch (const WireError&) {
        rewards.clear();
    }
    m_present.Restart(Present(std::move(rewards)));
}

// The list is taken by value so that the coroutine owns it across the wait; a reference would
// dangle once OnCollected had returned.
Task<> LettersPanel::Present(QList<Classes::OverallRewards> rewards)
{
    if (!rewards.isEmpty())
        co_await m_claimable.Claim(std::move(rewards), u"جوایز قابل دریافت"_s);
}

void LettersPanel::DeleteLetter()
{
    const Classes::Letters* letter = Active();
    if (!letter)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    if (!IsSettled(*letter)) {
        m_services.toasts.AddToast(Toast::Warning, u"هنوز جوایز داخل پیام رو نگرفتی!"_s, 4);
        return;
    }
    // The id is copied because letter points into the account's list, which the removal below
    // changes.
    const QString id = letter->MessageId;
    const QList<Classes::Letters> before = SortedLetters();
    // The place in the sorted list decides what opens next. Of A, B and C, deleting B leaves index
    // 1, now C; deleting C leaves index 2, which is past the end, so value falls back to the first
    // letter, A.
    const auto index = std::ranges::find(before, id, &Classes::Letters::MessageId) - before.begin();
    Clear();
    m_services.player.EditAccount([&](Classes::User& account) {
        account.Letters.removeIf([&](const Classes::Letters& each) { return each.MessageId == id; });
    });
    Work({u"DeleteLetter"_s, id});
    const QList<Classes::Letters> after = SortedLetters();
    if (!after.isEmpty())
        Show(after.value(index, after.first()).MessageId, true);
    // Show has filled the rows already if a letter was left; this call also covers a mailbox that
    // is now empty.
    Fill();
    m_services.toasts.AddToast(Toast::Successful, u"پیام انتخابی حذف شد"_s, 4);
}

void LettersPanel::DeleteReadLetters()
{
    if (!CanDeleteRead())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    QStringList ids;
    const QList<Classes::Letters> letters = SortedLetters();
    // Walks the newest-first list backwards, so the ids go out oldest first. Read letters with
    // rewards still to collect are left in place.
    for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter) {
        if (letter->Read && IsSettled(*letter))
            ids.append(letter->MessageId);
    }
    if (ids.isEmpty()) {
        m_services.toasts.AddToast(Toast::Warning, u"پیام خوانده شده ای وجود ندارد"_s, 4);
        return;
    }
    // The selection is dropped even if its letter survives, and the newest remaining letter is
    // opened instead.
    Clear();
    m_services.player.EditAccount([&](Classes::User& account) {
        account.Letters.removeIf([&](const Classes::Letters& each) { return ids.contains(each.MessageId); });
    });
    // The ids travel as one JSON text in a single argument, not as one argument each.
    Work({u"DeleteReadLetters"_s, Json::Write(ids)});
    const QList<Classes::Letters> after = SortedLetters();
    if (!after.isEmpty())
        Show(after.first().MessageId, false);
    Fill();
    m_services.toasts.AddToast(Toast::Successful, u"پیام های خوانده شده، حذف شدند"_s, 4);
}

void LettersPanel::ReadAllLetters()
{
    if (!CanReadAll())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    const QList<Classes::Letters>& letters = m_services.player.u().Letters;
    // With no unread letter, nothing is sent to the server.
    if (std::ranges::none_of(letters, [](const Classes::Letters& letter) { return !letter.Read; })) {
        // Nothing was unread: the button rests until the mailbox opens again.
        m_readAllSpent = true;
        emit changed();
        return;
    }
    // Only the read marks change; rewards stay uncollected, so such letters keep their gift sign.
    m_services.player.EditAccount([](Classes::User& account) {
        for (Classes::Letters& letter : account.Letters)
            letter.Read = true;
    });
    Work({u"ReadAllLetter"_s});
    Fill();
}

StatusBar* LettersPanel::Status() const
{
    return &m_hub.Status();
}
