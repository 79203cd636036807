#include "standin/Features.h"

#include "standin/Server.h"
#include "standin/account/AccountSecurity.h"
#include "standin/account/Gifts.h"
#include "standin/account/Referrals.h"
#include "standin/alliances/Alliances.h"
#include "standin/champions/ChampionShop.h"
#include "standin/chat/LobbyChat.h"
#include "standin/content/Catalogue.h"
#include "standin/content/Downloads.h"
#include "standin/game/Games.h"
#include "standin/home/Home.h"
#include "standin/live/LiveGames.h"
#include "standin/mail/Mailbox.h"
#include "standin/matchmaking/BotPool.h"
#include "standin/matchmaking/Lobbies.h"
#include "standin/matchmaking/LobbyRooms.h"
#include "standin/matchmaking/RankedQueue.h"
#include "standin/matchmaking/RankedRooms.h"
#include "standin/shop/Shop.h"
#include "standin/signin/Accounts.h"
#include "standin/signin/Handshake.h"
#include "standin/signin/Login.h"
#include "standin/signin/OneTimeCodes.h"
#include "standin/social/Cosmetics.h"
#include "standin/social/Rankings.h"
#include "standin/social/Relations.h"
#include "standin/treasures/Treasures.h"
#include "standin/voice/VoiceServer.h"

namespace Standin {

// Expects a server without these features: Install() does not look for an existing one, so a
// second call would build them all again while Get() kept returning the first set.
void InstallFeatures(Server& server)
{
    // A feature's constructor may Get() those above it.
    server.Install<Catalogue>();
    server.Install<Downloads>();
    server.Install<Shop>();
    server.Install<Treasures>();
    server.Install<ChampionShop>();
    server.Install<Gifts>();
    server.Install<Referrals>();
    server.Install<VoiceServer>();
    server.Install<Accounts>();
    server.Install<Handshake>();
    server.Install<OneTimeCodes>();
    server.Install<Login>();
    server.Install<AccountSecurity>();
    server.Install<Home>();
    server.Install<Games>();
    server.Install<LiveGames>();
    server.Install<Relations>();
    server.Install<Cosmetics>();
    server.Install<LobbyChat>();
    server.Install<Mailbox>();
    server.Install<Alliances>();
    server.Install<BotPool>();
    server.Install<Rankings>();
    server.Install<RankedRooms>();
    server.Install<RankedQueue>();
    server.Install<Lobbies>();
    server.Install<LobbyRooms>();
}

} // namespace Standin
