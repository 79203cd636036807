#pragma once

#include "wire/records/Account.h"
#include "wire/records/Catalogues.h"

#include <QObject>

class Message;

namespace Standin {

class Peer;
class Server;

/// How a player looks: his name, picture, frames and the stickers he offers in the chat.
class Cosmetics : public QObject
{
public:
    /// What a rename costs once the free one is used.
    static constexpr int kRenamePrice = 50;

    explicit Cosmetics(Server& server);

private:
    void ChangeName(Peer& peer, const Message& request);
    void ChangeNormalAvatar(Peer& peer, const Message& request);
    /// Buys a sale frame for a number of days, or wears a free or owned one.
    void BuyFrame(Peer& peer, const Message& request, bool isChat);
    void ChangeActiveEmoji(Peer& peer, const Message& request);

    Server& m_server;
};

} // namespace Standin
