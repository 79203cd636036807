/*
 * Keeps letters in the players' accounts and handles what the client does with them. Welcome fills
 * an account once at its first sign-in, Post adds single letters later, and LetterWork sorts one
 * kind of request into reading, collecting and deleting. A letter counts as settled once it has
 * nothing left to give, and only settled letters can be deleted. Ids come from one counter for the
 * whole server, so no two generated ids are the same.
 */
#include "standin/mail/Mailbox.h"

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Literals.h"
#include "standin/Peer.h"
#include "standin/Server.h"
#include "standin/content/Rewards.h"
#include "standin/signin/Accounts.h"
#include "wire/Json.h"
#include "wire/WireError.h"
#include "wire/records/Account.h"
#include "wire/records/Reply.h"

namespace Standin {

namespace {

/// The autumn festival was this long ago; only those who were here then have its letter.
constexpr int kFestivalDays = 45;

// The pointer leads into the account's own list, so changes through it are kept. It must not be
// used after letters are added or removed.
Classes::Letters* Find(Classes::User& user, const QString& id)
{
    const auto found = std::ranges::find(user.Letters, id, &Classes::Letters::MessageId);
    return found == user.Letters.end() ? nullptr : &*found;
}

/// A letter that brings nothing, or whose rewards were taken.
bool IsSettled(const Classes::Letters& letter)
{
    return letter.Rewards.isEmpty() || letter.Collected;
}

} // namespace

Mailbox::Mailbox(Server& server)
    : m_server(server)
{
    server.On(u"LetterWork"_s, this, &Mailbox::LetterWork);
    connect(&server, &Server::signedIn, this, &Mailbox::Welcome);
}

QString Mailbox::NextId()
{
    // The counter is raised before use, so the first id is letter-1.
    return u"letter-%1"_s.arg(++m_lastId);
}

void Mailbox::Welcome(Peer& peer)
{
    Classes::User& user = peer.User();
    // Signing in again must not bring the letters and their rewards a second time.
    if (m_welcomed.contains(user.Tag))
        return;
    m_welcomed.insert(user.Tag);
    const QDateTime now = m_server.clock.Now();
    // No letter is older than the account it came to: a newcomer's all come as he arrives.
    const QDateTime made = std::min(now, m_server.Get<Accounts>().MadeAt(user));
    const auto ago = [&](qint64 days, qint64 hours) {
        // Takes the later of the two dates. For an account made yesterday, ago(3, 5) gives its
        // creation; for one made 60 days ago, it gives 3 days and 5 hours before now.
        return Dates::Format(std::max(made, now.addDays(-days).addSecs(-hours * 3600)));
    };
    const QString team = u"normal_male_1,null"_s;
    user.Letters << Classes::Letters{
        .MessageId = NextId(),
        .Title = u"به ووسکهولد خوش آمدی!"_s,
        .ProfileIcon = team,
        .Sender = u"تیم بازی"_s,
        .SubmitDate = Dates::Format(made),
        .Message =
            u"سلام <b>%1</b>!<br>برای شروع، این <color=#FFD323>هدیه‌ی خوش‌آمد</color> مال توست. "
            u"با دوستانت بازی کن و از گفتگوی عمومی دیدن کن."_s.arg(user.Uname),
        .Rewards = {Reward(Currency::Coin, 300), Reward(Currency::Gem, 10)}};
    // Without rewards this letter is settled from the start and can be deleted at once.
    user.Letters << Classes::Letters{
        .MessageId = NextId(),
        .Title = u"قوانین تازه‌ی گفتگو"_s,
        .ProfileIcon = team,
        .Sender = u"پشتیبانی"_s,
        .SubmitDate = ago(3, 5),
        .Message =
            u"پیام‌های پشت سر هم باعث مسدود شدن موقت گفتگو می‌شوند. لطفا با احترام گفتگو کنید."_s};
    user.Letters << Classes::Letters{
        .MessageId = NextId(),
        .Title = made.daysTo(now) > kFestivalDays
                     ? u"جایزه‌ی جشنواره‌ی پاییزی برای بهترین بازیکنان"_s
                     : u"هدیه‌ی اولین ورود"_s,
        .ProfileIcon = u"normal_female_2,null"_s,
        .Sender = u"رویدادها"_s,
        .SubmitDate = ago(kFestivalDays, 0),
        .Message =
            made.daysTo(now) > kFestivalDays
                ? u"از حضورت در جشنواره سپاسگزاریم."_s
                : u"دو جان برای اولین بازی‌هایت؛ همان لحظه‌ی ورود به حسابت رفت."_s,
        .Read = true,
        .Rewards = {Reward(Currency::Life, 2)},
        .Collected = true};
}

void Mailbox::Post(const QString& tag, Classes::Letters letter, const QString& kind)
{
    Peer* const peer = m_server.PeerOf(tag);
    // A tag without a peer loses the letter: it is neither stored nor sent later.
    if (!peer)
        return;
    // An id or date set by the caller is kept; only empty ones are filled in.
    if (letter.MessageId.isEmpty())
        letter.MessageId = NextId();
    if (letter.SubmitDate.isEmpty())
        letter.SubmitDate = Dates::Format(m_server.clock.Now());
    // Stored before the notice is sent, because the notice carries the whole account.
    peer->User().Letters << letter;
    peer->Send(u"NewLetter"_s, {peer->Personal(kind), peer->Personal(peer->User())});
}

void Mailbox::LetterWork(Peer& peer, const Message& request)
{
    // The first entry names the action and the second is its argument; a missing argument reads as
    // empty. A request that does not hold a list of strings is dropped without an answer.
    QStringList work;
    try {
        work = request.Personal<QStringList>(0);
    } catch (const WireError&) {
        return;
    }
    if (work.isEmpty())
        return;
    Classes::User& user = peer.User();
    const QString& action = work.first();
    const QString argument = work.value(1);
    if (action == u"ReadLetter") {
        if (Classes::Letters* const letter = Find(user, argument))
            letter->Read = true;
    } else if (action == u"ReadAllLetter") {
        for (Classes::Letters& letter : user.Letters)
            letter.Read = true;
    } else if (action == u"CollectReward") {
        Collect(peer, argument);
    } else if (action == u"DeleteLetter") {
        // A letter with rewards still waiting stays, so deleting cannot lose them.
        user.Letters.removeIf(
            [&](const Classes::Letters& letter) { return letter.MessageId == argument && IsSettled(letter); });
    } else if (action == u"DeleteReadLetters") {
        QStringList ids;
        try {
            // Here the argument is itself a JSON list of ids. The client chooses the letters, but
            // each must also be read and settled on the server's side.
            ids = Json::Read<QStringList>(argument);
        } catch (const WireError&) {
            return;
        }
        user.Letters.removeIf([&](const Classes::Letters& letter) {
            return ids.contains(letter.MessageId) && letter.Read && IsSettled(letter);
        });
    }
}

void Mailbox::Collect(Peer& peer, const QString& id)
{
    Classes::User& user = peer.User();
    Classes::Letters* const letter = Find(user, id);
    // Stands for each case in which nothing is given: an unknown id, a letter without rewards, and
    // rewards already taken. The client gets a reply in all of them.
    Classes::CallBackResult result{u"AlreadyCollected"_s};
    if (letter && !IsSettled(*letter)) {
        for (const Classes::OverallRewards& reward : letter->Rewards)
            Credit(user, reward);
        // This flag makes the letter settled, so a repeated request credits nothing.
        letter->Collected = true;
        letter->Read = true;
        result = {.Result = u"RewardClaimed"_s, .Data2 = Json::Write(letter->Rewards)};
    }
    peer.Send(u"CollectLetterRewards"_s, {peer.Personal(user), peer.Personal(result)});
}

} // namespace Standin
