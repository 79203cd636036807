/*
 * Runs the customisation panel. Opening resets the state and, after a short wait, copies the
 * account's active sticker set into m_active, which taps then edit. A first tap on a collected
 * sticker fills m_placing; a second, on a sticker of the set, starts the flight after which Land
 * puts the one in the other's place. The account sees the result only in ClosePanel. m_loading and
 * m_tabLoading hold back tab picks, m_loading and m_flying hold back sticker taps.
 */
#include "menu/cosmetics/GuidePanel.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Literals.h"
#include "menu/shell/UIController.h"
#include "platform/Platform.h"
#include "session/Authorization.h"
#include "session/PlayerInfo.h"
#include "ui/feedback/ToastController.h"
#include "wire/Json.h"

using Toast = ToastController::Type;

namespace {

const QString kEvent = u"guide_panel"_s;

} // namespace

GuidePanel::GuidePanel(UIController& hub, Purchase& purchase)
    : PanelManager(hub.services.layers, ViewAt(u"menu/cosmetics/GuideView.qml"))
    , m_hub(hub)
    , m_services(hub.services)
    , m_avatarFrames(
          hub, purchase, FrameCollection::Kind::Avatar, [this] { ClosePanel(true); }, this)
    , m_chatFrames(
          hub, purchase, FrameCollection::Kind::Chat, [this] { ClosePanel(true); }, this)
{
    hub.Register(
        MenuScreen::Guide, [this] { OpenPanel(); }, this);
    // True refuses the pick, so neither the sticker load nor a frame list being built is cut short
    // by another tab.
    m_tabs.veto = [this](int) { return m_loading || m_tabLoading; };
    connect(&m_tabs, &TabState::picked, this, [this](int tab) {
        m_services.sounds.PlaySound(DataSound::MenuItemClick);
        // The exchange hands over the tab being left while m_shownTab takes the new one: going
        // from 1 to 2 calls ShowTab(2, 1).
        ShowTab(tab, std::exchange(m_shownTab, tab));
    });
    // Either collection's ready ends the wait that ShowTab began, and tabs can be picked again.
    for (FrameCollection* frames : {&m_avatarFrames, &m_chatFrames}) {
        connect(frames, &FrameCollection::ready, this, [this] {
            m_tabLoading = false;
            emit changed();
        });
    }
}

GuidePanel::~GuidePanel()
{
    Retire();
}

void GuidePanel::OpenPanel()
{
    // A second request while the panel is up must not reset the set being edited.
    if (IsShown())
        return;
    if (m_hub.IsRoomOpen()) {
        m_services.sounds.PlaySound(DataSound::ButtonClick);
        m_services.toasts.AddToast(Toast::Warning,
                                   u"زمانی که در لابی بازی دوستانه هستید، نمی توانید وارد بخش شخصی سازی شوید"_s);
        return;
    }
    // Reset and announced before Open(), so that the view does not start from the set or the
    // placement of the last visit.
    m_tabs.Show(Stickers);
    m_shownTab = Stickers;
    m_placing.clear();
    m_active.clear();
    m_loading = true;
    m_tabLoading = false;
    emit changed();
    Open();
    WhileShown().Start(LoadSprites());
    m_hub.StartTutorial(UIController::Tutorial::Guide);
    m_services.platform.LogEvent(kEvent, {{u"type"_s, u"open"_s}});
}

Task<> GuidePanel::LoadSprites()
{
    co_await m_services.clock.Wait(500ms);
    // The whole set, names the catalogue does not know included: only a swap may change what goes back.
    m_active = m_services.player.u().Stickers.ActiveStickers;
    m_loading = false;
    emit changed();
}

// CollectedStickers and MissingStickers take their order from this list, while ActiveStickers
// keeps the order of the set.
QStringList GuidePanel::Catalogue() const
{
    QStringList names;
    for (const Classes::StickersGroup& group : m_services.player.StickersGroups())
        for (const Classes::Sticker& sticker : group.Stickers)
            names.append(sticker.Name);
    return names;
}

QStringList GuidePanel::ActiveStickers() const
{
    // A name without a sticker of the catalogue has no place to show.
    const QStringList catalogue = Catalogue();
    QStringList shown;
    for (const QString& name : m_active)
        if (catalogue.contains(name))
            shown.append(name);
    return shown;
}

QStringList GuidePanel::CollectedStickers() const
{
    // Until m_active is filled, every collected sticker would look as if it were outside the set.
    if (m_loading)
        return {};
    const QStringList& collected = m_services.player.u().Stickers.CollectedStickers;
    QStringList names;
    for (const QString& name : Catalogue())
        if (collected.contains(name) && !m_active.contains(name))
            names.append(name);
    return names;
}

QStringList GuidePanel::MissingStickers() const
{
    if (m_loading)
        return {};
    const QStringList& collected = m_services.player.u().Stickers.CollectedStickers;
    QStringList names;
    for (const QString& name : Catalogue())
        if (!collected.contains(name))
            names.append(name);
    return names;
}

Markup GuidePanel::CollectedTitle() const
{
    const QStringList catalogue = Catalogue();
    const QStringList& collected = m_services.player.u().Stickers.CollectedStickers;
    // Walks the catalogue, so a collected name it does not know is not counted. The total is
    // written first: 12 collected of 40 gives "40 / 12".
    const auto count = std::ranges::count_if(catalogue, [&](const QString& name) { return collected.contains(name); });
    return Markup::Plain(u"شکلک های جمع آوری شده  "_s) +
           Markup::StringFont(Markup::Plain(QString::number(catalogue.size()) + u" / "_s + QString::number(count)),
                              Markup::Fonts::Lilita);
}

void GuidePanel::TapSticker(const QString& name)
{
    if (!IsOpen() || m_loading || m_flying)
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    const QStringList& collected = m_services.player.u().Stickers.CollectedStickers;
    // With a placement pending, the tap names its target: a sticker outside the set cancels the
    // placement, one inside starts the flight.
    if (!m_placing.isEmpty()) {
        if (!m_active.contains(name))
            return DisableAnim();
        m_flight.Start(Land(name));
        return;
    }
    if (!collected.contains(name)) {
        m_services.toasts.AddToast(Toast::Warning, u"شکلک ها رو از فروشگاه جمع آوری کن..."_s, 2);
        return;
    }
    if (m_active.contains(name))
        return;
    m_placing = name;
    emit changed();
}

Task<> GuidePanel::Land(QString target)
{
    m_flying = true;
    // The place is counted in the filtered list that the view shows, but the swap below counts in
    // m_active. For a set A, X, B with X not in the catalogue, a flight to B goes to place 1 and
    // replaces entry 2.
    emit flying(int(ActiveStickers().indexOf(target)));
    co_await m_services.clock.Wait(kFlight);
    // The sticker being placed takes the tapped place of the set.
    const qsizetype place = m_active.indexOf(target);
    // Looked up after the wait: if the target has left the set, or the placed sticker is no longer
    // collected, the placement ends without a swap.
    if (place >= 0 && m_services.player.u().Stickers.CollectedStickers.contains(m_placing))
        m_active[place] = m_placing;
    EndPlacement();
}

void GuidePanel::EndPlacement()
{
    m_flying = false;
    m_placing.clear();
    emit changed();
}

void GuidePanel::DisableAnim()
{
    // A Land still waiting goes first; otherwise it could wake later and act on a placement begun
    // since.
    m_flight.Clear();
    EndPlacement();
}

void GuidePanel::ShowTab(int tab, int previous)
{
    for (const auto& [index, frames] :
         {std::pair{int(AvatarFrameTab), &m_avatarFrames}, {ChatFrameTab, &m_chatFrames}}) {
        if (index == previous)
            frames->Hide();
    }
    // A placement does not survive a change of tab.
    m_flight.Clear();
    m_flying = false;
    m_placing.clear();
    if (tab == AvatarFrameTab || tab == ChatFrameTab) {
        // Set before Show(), so that a ready arriving within that call still has the last word.
        m_tabLoading = true;
        (tab == AvatarFrameTab ? m_avatarFrames : m_chatFrames).Show();
    }
    emit changed();
    // Indexed by the tab number, so the order must follow the Tab enum; value() gives an empty
    // string for a number beyond it.
    static const QStringList words{u"view_tab_stickers"_s, u"view_tab_avframes"_s, u"view_tab_chframes"_s,
                                   u"view_tab_heros"_s};
    m_services.platform.LogEvent(kEvent, {{u"type"_s, words.value(tab)}});
}

void GuidePanel::ClosePanel(bool isSilence)
{
    if (!IsOpen())
        return;
    // Both are hidden, whichever tab is up.
    m_avatarFrames.Hide();
    m_chatFrames.Hide();
    m_tabLoading = false;
    CloseFullScreenWithOutScale(isSilence);
    // Written to the account as it is sent, so that the chat offers the new set at once and the next edit starts
    // from it: the server does not answer.
    if (!m_loading && m_active != m_services.player.u().Stickers.ActiveStickers) {
        // Reached only once LoadSprites has run. Before that m_active is empty, and closing early
        // would replace the player's set with nothing.
        const QStringList chosen = m_active;
        m_services.player.EditAccount([&](Classes::User& user) { user.Stickers.ActiveStickers = chosen; });
        m_services.connection.Send("ChangeActiveEmoji", {m_services.connection.PersonalJson(chosen)});
    }
    m_flight.Clear();
    m_flying = false;
    m_placing.clear();
    m_tabs.Show(Stickers);
    m_shownTab = Stickers;
    emit changed();
    m_services.platform.LogEvent(kEvent, {{u"type"_s, u"close"_s}});
}

bool GuidePanel::AreChampionsAvailable() const
{
    // Depends on the champions screen having registered with the hub.
    return m_hub.IsRegistered(MenuScreen::Champions);
}

void GuidePanel::OpenChampions()
{
    if (!IsOpen() || !AreChampionsAvailable())
        return;
    m_services.sounds.PlaySound(DataSound::ButtonClick);
    m_hub.Open(MenuScreen::Champions);
}
