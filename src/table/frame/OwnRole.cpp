/*
 * Takes the local player's record from the server, puts his role on his seat and leads up to the
 * table controls. A fresh deal and a rejoin share InitSelfPlayer: the first plays the card and
 * then brings the controls, the second shows both at once and asks for the game's current state.
 * The card's timed steps run in m_reveal, which is cleared along with the controls. A press on the
 * role button plays the card again.
 */
#include "table/frame/OwnRole.h"

#include "audio/DataSound.h"
#include "core/Clock.h"
#include "table/TableContext.h"
#include "table/frame/TableButtons.h"
#include "table/frame/TableSetup.h"
#include "ui/feedback/PanelSceneLoading.h"

namespace {

constexpr auto kDealDelay = 2s;
constexpr auto kButtonFadeTime = 500ms;

} // namespace

OwnRole::OwnRole(TableContext& table)
    : m_table(table)
{
    table.events.On(u"InitSelfPlayer"_s, Dispatch::Beside,
                    [this](const TableEvent& event) { InitSelfPlayer(event, true); });
    table.events.On(u"ReconnectedCompletion"_s, Dispatch::Beside,
                    [this](const TableEvent& event) { InitSelfPlayer(event, false); });
    table.buttons[ButtonName::kOwnRole].SetAction([this] { ShowOwnRole(); });
    QObject::connect(&table.game, &GameState::controlsCleared, &m_reveal, [this] { m_reveal.Clear(); });
}

// A record that cannot be read gives up the whole table through FailSetup. One who has no seat
// gets only the corner and the exit.
void OwnRole::InitSelfPlayer(const TableEvent& event, bool showCard)
{
    Classes::GamePlayerData record;
    try {
        record = Payload::OwnPlayer::Read(event).player;
    } catch (const WireError& error) {
        FailSetup(m_table, error);
        return;
    }

    m_table.workerButtons[ButtonName::kChallenge].SetCount(record.Champion.UsageChallenge);
    m_table.services.sceneLoading.Close();
    ClassicPlayerCtr* self = m_table.seating.Self();
    if (!self) {
        ShowTableButtons(m_table, {}, true);
        return;
    }

    // The role goes to the seat first, because the card and the button's caption are both read
    // back from there.
    self->SetRole(record.Side, record.Role);
    if (showCard) {
        m_reveal.Restart(Deal());
        return;
    }
    // One who rejoins finds his role named at once.
    ShowOwnRoleButton(m_table, true, TableButton::Coming::AtOnce);
    ShowControls();
    m_table.Send(u"GetCurrentGameState"_s);
}

void OwnRole::ShowOwnRole()
{
    m_table.sounds.PlaySound(DataSound::ButtonClick);
    m_reveal.Start(RotateOwnRoleCard());
}

// The controls wait for the card: 2 s of dealing, 0.5 s of fading, the flight, and 0.5 s more.
// With no card to show, they come after the 2 s.
Task<> OwnRole::Deal()
{
    m_table.board.WritingOnBoard(u"در حال تقسیم"_s, u"کارت نقش"_s);
    m_table.icons.ResetTimerState(true);
    co_await m_table.clock.Wait(kDealDelay);
    co_await RotateOwnRoleCard();
    ShowControls();
}

// The button returns disabled after the flight and is enabled half a second later, so the card
// cannot be called again while the button is still coming in.
Task<> OwnRole::RotateOwnRoleCard()
{
    const std::optional<Classes::Roles> card = CardOfOwnRole(m_table);
    if (card) {
        m_table.buttons[ButtonName::kOwnRole].Hide();
        co_await m_table.clock.Wait(kButtonFadeTime);
        co_await m_table.roleCard.Fly(*card);
        ShowOwnRoleButton(m_table, false);
        co_await m_table.clock.Wait(kButtonFadeTime);
    }
    ShowOwnRoleButton(m_table, true);
}

std::optional<Classes::Roles> CardOfOwnRole(const TableContext& table)
{
    const ClassicPlayerCtr* self = table.seating.Self();
    if (!self)
        return std::nullopt;
    const Classes::GamePlayerData& player = self->PlayerData();
    const Classes::Roles* role = table.game.FindRole(player.Role);
    if (!role || self->Side() == Words::Side::Unknown)
        return std::nullopt;
    // A copy, so that putting the player's side on the card leaves the game's role list as it was.
    Classes::Roles card = *role;
    card.Side = player.Side;
    return card;
}

// The local player must be seated, as Self() is used unchecked. A role the game does not list is
// captioned with its key.
void ShowOwnRoleButton(TableContext& table, bool isEnabled, TableButton::Coming coming)
{
    const QString& key = table.seating.Self()->PlayerData().Role;
    const Classes::Roles* role = table.game.FindRole(key);

    TableButton& button = table.buttons[ButtonName::kOwnRole];
    button.SetCaption(Markup::FromTags(u"<color=#ffffff>نقش شما : </color><color=#d3f85a>"_s) +
                      Markup::Plain(role ? role->NameFa : key) + Markup::FromTags(u"</color>"_s));
    button.Show(isEnabled, coming);
}

void OwnRole::ShowControls()
{
    // One who rejoins dead has had no dead popup, and needs the way out.
    ShowTableButtons(m_table, m_table.profile.tableButtons, !m_table.seating.SelfAlive());
}
