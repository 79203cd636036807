#pragma once

#include "ui/rewards/ButtonController.h"
#include "wire/Answers.h"
#include "wire/records/Social.h"

struct Services;

/// The friend and block buttons of another player's profile, with their requests and the answers' toasts.
class RelationButtons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a profile")
    Q_PROPERTY(ButtonController* btnAddFriend READ BtnAddFriend CONSTANT)
    Q_PROPERTY(ButtonController* btnBlock READ BtnBlock CONSTANT)
    Q_PROPERTY(bool friendWaiting READ IsFriendWaiting NOTIFY waitingChanged)
    Q_PROPERTY(bool blockWaiting READ IsBlockWaiting NOTIFY waitingChanged)

public:
    /// `origin` goes out with each request; only answers that bring it back are taken.
    RelationButtons(Services& services, QString origin);

    void Show(const Classes::OtherUserInfo& user);

    /// A player's name as a question about him shows it: gold and large.
    static Markup NameInQuestion(const QString& name);
    /// "Remove him from your friends?", wherever it is asked.
    static Markup RemovalQuestion(const QString& name);

    ButtonController* BtnAddFriend() { return &m_btnAddFriend; }
    ButtonController* BtnBlock() { return &m_btnBlock; }
    bool IsFriendWaiting() const { return m_friendship.isWaiting; }
    bool IsBlockWaiting() const { return m_blocking.isWaiting; }

signals:
    void waitingChanged();
    /// The server has let on that this player blocks the own account.
    void blockedBy(const QString& tag);

private:
    /// The latest request of a kind. Its answer may come when another player is shown.
    struct Request
    {
        QString method;
        QString tag = {};
        QString name = {};
        bool isWaiting = false;
    };

    void SetupButtons();
    void SetupButtonAddFriend();
    void SetupButtonBlock();
    void Press(Request& request);
    void ConfirmRemoval();
    void Send(Request& request, const Classes::OtherUserInfo& target);
    void Release(Request& request);
    void CallBackFriendlyRelations(Answers::Friendship result);
    void CallBackBlocksRelations(Answers::Blocking result);

    Services& m_services;
    const QString m_origin;
    Classes::OtherUserInfo m_user;
    ButtonController m_btnAddFriend;
    ButtonController m_btnBlock;
    Request m_friendship;
    Request m_blocking;
};
