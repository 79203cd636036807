/*
 * Introduces unlocked champions one at a time on a stage. m_names holds those still waiting, and
 * Show takes the current one off the list, then reveals its details in timed steps through Reach.
 * When the last step makes the button usable, Continue goes to Next if names remain, or else to
 * Leave, which closes the panel and hands over the caller's action. These sequences share m_flow,
 * so starting one replaces the one before.
 */
#include "menu/levelup/PanelChampionUnlock.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "menu/champions/ChampionRules.h"
#include "menu/shell/UIController.h"
#include "session/PlayerInfo.h"

#include <QScopeGuard>

namespace {

int Sum(const QList<Classes::ChampionsSkillReceivable>& skills)
{
    int sum = 0;
    for (const auto& skill : skills)
        sum += skill.Value;
    return sum;
}

// The invisible marks isolate the text as left-to-right, so the sign and the percent stay in place
// within Persian text. 15 gives +15% and -20 gives -20%, while zero has neither sign nor percent.
QString Signed(int percent)
{
    if (percent == 0)
        return u"0"_s;
    return u"\u2066%1%2%\u2069"_s.arg(percent > 0 ? u"+"_s : u"-"_s).arg(std::abs(percent));
}

} // namespace

PanelChampionUnlock::PanelChampionUnlock(UIController& hub, ChampionCache& cache)
    : PanelManager(hub.services.layers, ViewAt(u"menu/levelup/ChampionUnlockView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_stage(cache, hub.services.clock, hub.services.sounds)
{
    connect(this, &Layer::closed, this, [this] {
        // The flow stops first, so no later step can load or move a champion on the released
        // stage.
        m_flow.Clear();
        m_stage.Release();
        m_names.clear();
        m_step = Hidden;
        m_backUsable = false;
        emit changed();
    });
}

PanelChampionUnlock::~PanelChampionUnlock()
{
    Retire();
}

void PanelChampionUnlock::SetupChampions(const QStringList& names, Action action)
{
    // With nothing to show the panel stays closed, but the action still runs, so the caller's
    // sequence goes on.
    if (names.isEmpty()) {
        if (action)
            action();
        return;
    }
    Open(true);
    m_names = names;
    m_action = std::move(action);
    m_flow.Restart(Show(m_names.first(), kTheme));
}

// Unlike SetupChampions, this lets the caller choose the theme.
void PanelChampionUnlock::SetupCustomChampions(const QString& name, const QString& theme, Action action)
{
    Open(true);
    m_names.append(name);
    m_action = std::move(action);
    m_flow.Restart(Show(m_names.first(), theme));
}

void PanelChampionUnlock::Reach(int step, const QString& sound)
{
    m_step = step;
    if (!sound.isEmpty())
        m_services.sounds.PlaySound(sound);
    emit changed();
}

// Both strings are taken by value, because the name comes from the front of m_names, which is
// removed here, and because they must last across the waits.
Task<> PanelChampionUnlock::Show(QString name, QString theme)
{
    Clock& clock = m_services.clock;
    m_names.removeFirst();
    const auto& champions = m_services.player.AllChampionsList();
    const auto found = std::ranges::find(champions, name, &Classes::Champions::NameEN);
    // A name missing from the catalogue gets a bare record that shows the name itself. With no
    // themes in it, the requested theme is kept as it is.
    m_record = found == champions.end() ? Classes::Champions{.NameEN = name, .NameFA = name} : *found;
    // A theme that the champion lacks gives its first one.
    const auto& themes = m_record.Themes;
    const bool known =
        std::ranges::find(themes, theme, &Classes::PurchasableChampionsComponent::NameEn) != themes.end();
    m_theme = known || themes.isEmpty() ? theme : themes.first().NameEn;
    m_backUsable = false;
    m_stage.Release();
    Reach(Hidden);

    // Counted from here, the caption comes at 0.5 seconds, the side at 2.5, the name at 4, the
    // rank at 7, the greatest level at 8 and the first bar at 10.
    co_await clock.Wait(500ms);
    // A name that makes no model leaves the stage empty, and the rest still plays.
    m_stage.Load(m_record.NameEN, m_theme);
    m_stage.SetZoneOn(true);
    Reach(Caption, DataSound::TextBoomEffect);
    m_services.sounds.PlaySound(DataSound::UnlockHero);
    co_await clock.Wait(2s);
    Reach(Side);
    // The zone closes once the champion has walked two seconds, and opens again half a second later.
    m_stage.SetZoneOn(false);
    co_await clock.Wait(500ms);
    m_stage.SetZoneOn(true);
    co_await clock.Wait(1s);
    Reach(Naming, DataSound::Typing1);
    co_await clock.Wait(1s);
    // The name is written: the divider draws under it.
    Reach(Named);
    co_await clock.Wait(1s);
    Reach(SideLine, DataSound::Typing2);
    co_await clock.Wait(1s);
    Reach(Rank, DataSound::Typing1);
    co_await clock.Wait(1s);
    Reach(MaxLevel, DataSound::Typing2);
    co_await clock.Wait(1s);
    {
        // Each bar beeps softly while it fills; a flow cut short does not leave it beeping.
        const auto quiet = qScopeGuard([this] { m_services.sounds.DisableLoopClearMode(); });
        for (int bar = 0; bar < 5; ++bar) {
            co_await clock.Wait(bar == 0 ? 1s : 500ms);
            // The bars take the five step numbers from Filling to Filling + 4, so these must stay
            // free for them.
            Reach(Filling + bar);
            m_services.sounds.PlayLoopSound(DataSound::Beep, true);
            co_await clock.Wait(kBarFill);
            m_services.sounds.DisableLoopClearMode();
        }
    }
    m_backUsable = true;
    Reach(Back);
}

void PanelChampionUnlock::Continue()
{
    if (!m_backUsable || !IsOpen())
        return;
    m_backUsable = false;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    emit changed();
    if (!m_names.isEmpty()) {
        m_flow.Restart(Next());
        return;
    }
    m_flow.Restart(Leave());
}

Task<> PanelChampionUnlock::Leave()
{
    m_names.clear();
    m_stage.SetZoneOn(false);
    co_await m_services.clock.Wait(500ms);
    // The action is moved out, so it is handed over once and does not linger for a later showing.
    CloseAction = std::exchange(m_action, {});
    CloseFullScreenWithOutScale(true);
}

Task<> PanelChampionUnlock::Next()
{
    m_stage.SetZoneOn(false);
    co_await m_services.clock.Wait(2s);
    Reach(Hidden);
    m_stage.Release();
    co_await m_services.clock.Wait(500ms);
    // Next itself runs in m_flow, so handing the flow to Show stays its last act.
    m_flow.Restart(Show(m_names.first(), kTheme));
}

QString PanelChampionUnlock::SideText() const
{
    return IsMafia() ? u"ساید مورد علاقه : مافیا"_s : u"ساید مورد علاقه : شهروند"_s;
}

QString PanelChampionUnlock::RankText() const
{
    // A rank of no known name reads as the plainest.
    const QString name = ChampionRules::RankName(m_record.Rank);
    return u"نوع : "_s + (name.isEmpty() ? ChampionRules::RankName(Words::ChampionRank::Normal) : name);
}

Markup PanelChampionUnlock::MaxLevelText() const
{
    return u"حداکثر سطح : "_s + Markup::StringFont(m_record.MaxLevel, Markup::Fonts::PlayGold);
}

QVariantList PanelChampionUnlock::Bars() const
{
    // Maxima and titles are matched by index, and CountText relies on the two speeds being at 3
    // and 4, so a new order has to change all three.
    const int maxima[] = {int(m_record.Themes.size()), int(m_record.ReActions.size()), Sum(m_record.Challenges),
                          Sum(m_record.TreasureSpeed), Sum(m_record.EnergyRecovery)};
    const QString titles[] = {u"تم"_s, u"ری‌اکشن"_s, u"چالش"_s, u"سرعت باز شدن صندوق"_s, u"سرعت شارژ انرژی"_s};
    QVariantList bars;
    for (int index = 0; index < 5; ++index)
        bars.append(QVariantMap{
            {u"maximum"_s, maxima[index]}, {u"title"_s, titles[index]}, {u"text"_s, CountText(index, maxima[index])}});
    return bars;
}

QString PanelChampionUnlock::CountText(int bar, int value) const
{
    // The two speeds are signed percentages.
    return bar >= 3 ? Signed(value) : QString::number(value);
}

QString PanelChampionUnlock::BackText() const
{
    // The current champion has already left m_names, so of two champions the first offers the next
    // one and the second offers the way back.
    return m_names.isEmpty() ? u"بازگشت"_s : u"نمایش قهرمان بعدی"_s;
}
