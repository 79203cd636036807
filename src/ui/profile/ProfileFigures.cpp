/*
 * Keeps one player's record and works out from it the texts and numbers that a profile shows.
 * ShowSelf and ShowOther both fill the same record, so the getters treat both kinds of player
 * alike, except for the level ring. The getters compute afresh on every call, and changed() tells
 * QML to read them again. The own account is copied in, so a later change to it appears only after
 * another ShowSelf, while the league catalogue is read from the session at each call.
 */
#include "ui/profile/ProfileFigures.h"

#include "assets/Art.h"
#include "core/Literals.h"
#include "session/PlayerInfo.h"
#include "ui/profile/Leagues.h"

namespace {

// Without games the result is 0, which also avoids dividing by zero. Wins are held between 0 and
// the games, so the result stays within 0 to 100: 7 wins in 9 games give 78.
int WinPercent(int wins, int games)
{
    return games < 1 ? 0 : qRound(100.0 * std::clamp(wins, 0, games) / games);
}

} // namespace

ProfileFigures::ProfileFigures(const PlayerInfo& player)
    : m_player(player)
{
}

void ProfileFigures::ShowSelf()
{
    const Classes::User& account = m_player.u();
    // Fields that are not named here, such as Blocks, get their default values instead of keeping
    // those of a player shown before.
    m_user = {.UName = account.Uname,
              .Tag = account.Tag,
              .AllianceTag = m_player.MyAlliance().Tag,
              .Level = account.Level,
              .AvatarFrame = account.Frames.ActiveAvatarFrame,
              .ProfilePicture = account.ProfilePicture,
              .Cup = account.Cup,
              .GameStatistics = account.GameStatistics};
    m_isSelf = true;
    emit changed();
}

void ProfileFigures::ShowOther(const Classes::OtherUserInfo& user)
{
    m_user = user;
    m_isSelf = false;
    emit changed();
}

Markup ProfileFigures::NameLine() const
{
    // A tag beside no name would stand in for it.
    if (m_user.AllianceTag.isEmpty() || m_user.UName.isEmpty())
        return m_user.UName;
    return Markup::FromTags(u"<size=35><color=#FFD323>["_s) + m_user.AllianceTag +
           Markup::FromTags(u"]</color></size> "_s) + m_user.UName;
}

double ProfileFigures::LevelRing() const
{
    if (!m_isSelf)
        return 1;
    const Classes::LevelDetails& level = m_user.Level;
    // 30 of 120 gives 0.25. A level without a maximum gives an empty ring, and a count beyond the
    // maximum stops at 1.
    return level.MaxDecimal > 0 ? std::clamp(double(level.Decimal) / level.MaxDecimal, 0.0, 1.0) : 0;
}

int ProfileFigures::PercentCityWin() const
{
    return WinPercent(m_user.GameStatistics.WinInCity, m_user.GameStatistics.TotalPlayInCity);
}

int ProfileFigures::PercentMafiaWin() const
{
    return WinPercent(m_user.GameStatistics.WinInMafia, m_user.GameStatistics.TotalPlayInMafia);
}

QString ProfileFigures::LeagueName() const
{
    // The current league is looked up by its name, whereas the best one below is found from the
    // HighestCup figure. Both lookups can return null.
    const Classes::Leagues* league = LeagueNamed(m_player.Leagues(), m_user.Cup.LeagueName);
    return league ? league->LeaguesNameFa : QString();
}

QUrl ProfileFigures::HighestLeagueImage() const
{
    const Classes::Leagues* league = LeagueOfCups(m_player.Leagues(), m_user.Cup.HighestCup);
    return league ? Art::LeagueCup(league->LeaguesNameEn) : Art::RewardIcon(u"Trophy"_s);
}
