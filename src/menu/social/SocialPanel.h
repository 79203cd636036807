#pragma once

#include "core/Markup.h"
#include "ui/kit/CardList.h"
#include "ui/kit/TabState.h"
#include "ui/layers/PanelManager.h"
#include "wire/Answers.h"
#include "wire/records/Reply.h"
#include "wire/records/Social.h"

class UIController;
struct Services;

/// The player's friends, the requests he has received and the players he has blocked, each a tab of rows.
class SocialPanel : public PanelManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(TabState* tabs READ Tabs CONSTANT)
    /// PlayerLines of the shown tab.
    Q_PROPERTY(CardList* rows READ Rows CONSTANT)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(QString emptyText READ EmptyText NOTIFY changed)
    Q_PROPERTY(int friendCount READ FriendCount NOTIFY changed)
    /// "دوستان : 2/20" as the lists arrive, "دوستان: 3/20" once a friend has come or gone since.
    Q_PROPERTY(Markup friendCounter READ FriendCounter NOTIFY changed)
    Q_PROPERTY(int capacity READ Capacity CONSTANT)
    Q_PROPERTY(int onlineCount READ OnlineCount NOTIFY changed)
    Q_PROPERTY(int requestCount READ RequestCount NOTIFY changed)

public:
    enum Tab { Friends, Requests, Blocks };
    Q_ENUM(Tab)
    static constexpr int kCapacity = 20;
    /// The panel settles in before it asks for the lists.
    static constexpr std::chrono::milliseconds kAskAfter{500};

    explicit SocialPanel(UIController& hub);
    ~SocialPanel() override;

    void OpenPanel();
    /// A row's button, by the name its line gives it.
    Q_INVOKABLE void Act(const QString& tag, const QString& action);
    Q_INVOKABLE void ShowProfile(const QString& tag);

    TabState* Tabs() { return &m_tabs; }
    CardList* Rows() { return &m_rows; }
    bool IsLoading() const { return m_loading; }
    QString EmptyText() const;
    static int Capacity() { return kCapacity; }
    int FriendCount() const { return int(m_friends.size()); }
    Markup FriendCounter() const;
    int OnlineCount() const;
    int RequestCount() const { return int(m_requests.size()); }

signals:
    void changed();

private:
    QList<Classes::OtherUserInfo>& ListOf(Tab tab);
    const Classes::OtherUserInfo* Find(Tab tab, const QString& tag);
    void Fill();
    void Drop(Tab tab, const QString& tag);
    Task<> AskForLists();
    Task<> Nudge(Classes::OtherUserInfo friendInfo);
    Task<> Reject(Classes::OtherUserInfo requester);
    void Send(const char* method, const QString& tag);
    void CallBackFrRequest(Answers::FriendRequest result, const QString& tag);
    void CallBackFriendlyRelations(Answers::Friendship result, const QString& tag, bool muteToast);
    void CallBackBlocksRelations(Answers::Blocking result, const QString& tag);
    void CallBackFriendlyFlip(const Classes::CallBackResult& result);

    UIController& m_hub;
    Services& m_services;
    TabState m_tabs{3, this};
    CardList m_rows{this};
    QList<Classes::OtherUserInfo> m_friends;
    bool m_friendsRecounted = false;
    QList<Classes::OtherUserInfo> m_requests;
    QList<Classes::OtherUserInfo> m_blocks;
    /// Tags whose row waits for an answer: its buttons take no tap.
    QSet<QString> m_busy;
    bool m_loading = false;
};
