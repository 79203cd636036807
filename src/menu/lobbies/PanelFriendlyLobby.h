#pragma once

#include "menu/lobbies/CreateLobby.h"
#include "menu/lobbies/LobbyEntry.h"
#include "ui/kit/CardList.h"
#include "ui/layers/PanelManager.h"

/// The friendly lobbies: their list on one page, the creation form on the other. Both lead into the match room,
/// by way of LobbyEntry.
class PanelFriendlyLobby : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    /// The FriendlyLobbyItems that match the search.
    Q_PROPERTY(CardList* cards READ Cards CONSTANT)
    Q_PROPERTY(CreateLobby* form READ Form CONSTANT)
    Q_PROPERTY(Page tab READ Tab NOTIFY changed)
    /// Follows the tab once the page before it has faded.
    Q_PROPERTY(Page page READ ShownPage NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(QString search READ Search WRITE OnSearchValueChange NOTIFY changed)
    Q_PROPERTY(QString emptyText READ EmptyText NOTIFY changed)

public:
    enum Page { List, Creation };
    Q_ENUM(Page)

    PanelFriendlyLobby(UIController& hub, RankedMatchRoomController& room, Purchase& purchase);
    ~PanelFriendlyLobby() override;

    void OpenPanel();
    /// Also tells the server to stop reporting the list.
    void ClosePanel(bool isSilence);

    Q_INVOKABLE void ShowPage(PanelFriendlyLobby::Page page);
    Q_INVOKABLE void Join(const QString& roomId);
    Q_INVOKABLE void ActionCopyTag(const QString& lobbyTag);
    void OnSearchValueChange(const QString& input);

    CardList* Cards() { return &m_cards; }
    CreateLobby* Form() { return &m_form; }
    SignPrivateLobby& PasswordBox() { return m_entry.PasswordBox(); }
    Page Tab() const { return m_tab; }
    Page ShownPage() const { return m_page; }
    bool IsLoading() const { return m_isLoading; }
    QString Search() const { return m_search; }
    QString EmptyText() const;

signals:
    void changed();

protected:
    void Dismiss(bool silence) override { ClosePanel(silence); }

private:
    using Lobby = Classes::LobbyDisplayInformation;

    void RegisterRoutes();
    Task<> Enter();
    void Leave(bool isSilence);
    void Forget();
    bool IsInteractable() const;

    void CreateLobbiesAndScenarios(const QList<Lobby>& lobbies, const QList<Classes::ScenariosData>& scenarios);
    void FriendlyLobbiesChanges(const QString& result, const Lobby& notice);
    Lobby* FindLobby(const QString& roomId);
    void Refresh(CardList::Entrance entrance = CardList::Entrance::AtOnce);

    UIController& m_hub;
    Services& m_services;
    /// In the order shown.
    QList<Lobby> m_lobbies;
    CardList m_cards{this};
    QString m_search;
    Page m_tab = List;
    Page m_page = List;
    bool m_isLoading = false;
    LobbyEntry m_entry;
    CreateLobby m_form;
    Scope m_entering;
    Scope m_fade;
};
