/*
 * Opens the profile page for a tapped player. The client's own page needs no request; another
 * player's comes from m_allOtherUsersInfo or, the first time, from the server, whose
 * ShowOtherUserInfo answer leads to the same SetupPageOthers. The page therefore opens either at
 * once or when the answer arrives.
 */
#include "table/panels/profile/PlayerInfoPanelInGame.h"

#include "session/Authorization.h"
#include "table/TableContext.h"

PlayerInfoPanelInGame::PlayerInfoPanelInGame(TableContext& table)
    : TablePopup(table.Models(), table.services.layers, u"table/panels/profile/PlayerInfoInGameView.qml")
    , m_link(table.Link())
    , m_connection(table.services.connection)
    , m_figures(table.services.player)
    , m_relations(table.services, u"FromGamePanel"_s)
    , m_reportPanel(table.Models(), table.Link(), table.services.layers, table.toasts)
{
    table.events.On(u"ShowOtherUserInfo"_s, Dispatch::Beside, [this](const TableEvent& event) {
        SetupPageOthers(event.Envelope().Personal<Classes::OtherUserInfo>(1));
    });
    connect(&table.seating, &Seating::profileRequested, this, &PlayerInfoPanelInGame::OpenPanel);
    connect(&m_relations, &RelationButtons::blockedBy, this, [this](const QString& tag) {
        // Later openings use the kept record, so the new block has to be written into it or they
        // would show the old list. A player without a record is passed over.
        if (const auto known = m_allOtherUsersInfo.find(tag); known != m_allOtherUsersInfo.end())
            known->Blocks.append(m_link.SelfTag());
    });
}

PlayerInfoPanelInGame::~PlayerInfoPanelInGame()
{
    Retire();
}

void PlayerInfoPanelInGame::OpenPanel(const QString& userTag)
{
    if (m_link.IsSelf(userTag))
        SetupPageSelf();
    else if (m_allOtherUsersInfo.contains(userTag))
        SetupPageOthers(m_allOtherUsersInfo.value(userTag));
    else
        m_connection.Send("GetOtherPlayerInfo", {m_connection.Personal(userTag)});
}

void PlayerInfoPanelInGame::OpenReport()
{
    // One's own page offers no report, and a second tap must not reach OpenPanel, which would wipe
    // a report being filled in.
    if (IsOpen() && !m_figures.IsSelf() && !m_reportPanel.IsShown())
        m_reportPanel.OpenPanel(m_figures.User().Tag, m_figures.User().UName);
}

void PlayerInfoPanelInGame::SetupPageSelf()
{
    m_figures.ShowSelf();
    Show(true);
}

void PlayerInfoPanelInGame::SetupPageOthers(const Classes::OtherUserInfo& userData)
{
    // The first record stays, since it may carry a block added during the game.
    if (!m_allOtherUsersInfo.contains(userData.Tag))
        m_allOtherUsersInfo.insert(userData.Tag, userData);
    m_figures.ShowOther(userData);
    m_relations.Show(userData);
    Show(true);
}
