/*
 * Builds the menu's features in one fixed order and wires them together by constructor arguments.
 * The hub owns each feature made through Add, and the references that Add returns are handed to
 * later features that need them. A feature must therefore be added before the first one that takes
 * it. The references stay valid while the list grows, because the hub stores pointers and the
 * features themselves don't move.
 */
#include "menu/alliances/AllianceForm.h"
#include "menu/alliances/AllianceLetter.h"
#include "menu/alliances/AllianceList.h"
#include "menu/alliances/AlliancePanel.h"
#include "menu/alliances/CreateOrJoin.h"
#include "menu/alliances/MembershipApproval.h"
#include "menu/champions/ChampionCache.h"
#include "menu/champions/CharacterBox.h"
#include "menu/champions/CharacterSaleController.h"
#include "menu/champions/ReactionsSaleController.h"
#include "menu/champions/ThemesSaleController.h"
#include "menu/chat/ChatRoom.h"
#include "menu/cosmetics/AvatarChanger.h"
#include "menu/cosmetics/GuidePanel.h"
#include "menu/home/HomeFlows.h"
#include "menu/levelup/LevelUp.h"
#include "menu/levelup/PanelChampionUnlock.h"
#include "menu/live/LiveGamesPanel.h"
#include "menu/lobbies/PanelFriendlyLobby.h"
#include "menu/mail/LettersPanel.h"
#include "menu/matchmaking/PanelMatchMaker.h"
#include "menu/news/NewsPanel.h"
#include "menu/offers/OfferManager.h"
#include "menu/prompts/NewChanges.h"
#include "menu/prompts/RatingController.h"
#include "menu/rankings/PanelPlayHistory.h"
#include "menu/rankings/PanelRanking.h"
#include "menu/referral/ReferralPanel.h"
#include "menu/referral/ReferralSettings.h"
#include "menu/rewards/MenuRewards.h"
#include "menu/room/RankedMatchRoomController.h"
#include "menu/scenarios/ScenarioController.h"
#include "menu/scenarios/ScenarioSelector.h"
#include "menu/settings/MenuSettings.h"
#include "menu/settings/OwnSummary.h"
#include "menu/shell/Purchase.h"
#include "menu/shell/UIController.h"
#include "menu/shop/PanelShop.h"
#include "menu/shop/PanelShops.h"
#include "menu/social/PlayerInfoController.h"
#include "menu/social/ReportPopup.h"
#include "menu/social/SocialPanel.h"
#include "menu/treasures/PanelTreasure.h"
#include "menu/treasures/PanelTreasureUnlock.h"
#include "menu/tutorial/Tutorials.h"

void InstallFeatures(UIController& hub)
{
    // Comes first because its low balance, bursts and claimable parts are passed to features all
    // the way down the list.
    auto& rewards = hub.Add<MenuRewards>();
    // The one purchase object that the selling screens below share, from scenarios and shop to the
    // alliance forms.
    auto& purchase = hub.Add<Purchase>(rewards.LowBalance());
    auto& rating = hub.Add<RatingController>();
    // The flows are given to the hub through SetFlows, not Add, so they aren't among its features.
    // NewChanges is added while the arguments are evaluated, so it exists before the flows do.
    hub.SetFlows(std::make_unique<HomeFlows>(hub, hub.Add<NewChanges>(), rating, rewards.Bursts()));
    // Matchmaking and the friendly lobby get the same room controller.
    auto& room = hub.Add<RankedMatchRoomController>();
    hub.Add<PanelMatchMaker>(room, rewards.LowBalance());
    // The inner Add finishes first, so the controller exists before its selector. The referral and
    // level-up lines nest in the same way.
    hub.Add<ScenarioSelector>(hub.Add<ScenarioController>(), purchase);
    hub.Add<PanelFriendlyLobby>(room, purchase);
    hub.Add<LiveGamesPanel>();
    hub.Add<NewsPanel>();
    hub.Add<ReferralSettings>(hub.Add<ReferralPanel>());
    // After the referral, whose row it shows.
    hub.Add<MenuSettings>();
    hub.Add<OwnSummary>(rewards.Claimable());
    // Shared by the player info and the chat room, so both use the same popup.
    auto& report = hub.Add<ReportPopup>();
    hub.Add<PlayerInfoController>(report, purchase);
    hub.Add<SocialPanel>();
    hub.Add<PanelRanking>();
    hub.Add<PanelPlayHistory>();
    hub.Add<GuidePanel>(purchase);
    hub.Add<AvatarChanger>(purchase);
    // Has to stand before the shop, which takes it as an argument.
    auto& chests = hub.Add<PanelTreasureUnlock>(rewards.Claimable());
    hub.Add<PanelShop>(purchase, rewards, chests);
    hub.Add<PanelShops>();
    // One cache serves both the character sale and the unlock panel of the level-up, so it
    // precedes both.
    auto& champions = hub.Add<ChampionCache>();
    // The themes, reactions and character box below all take this sale controller.
    auto& sale = hub.Add<CharacterSaleController>(purchase, champions);
    hub.Add<ThemesSaleController>(purchase, sale);
    hub.Add<ReactionsSaleController>(purchase, sale);
    hub.Add<CharacterBox>(purchase, sale);
    hub.Add<OfferManager>(purchase);
    hub.Add<PanelTreasure>(purchase, rewards.Claimable());
    hub.Add<LevelUp>(hub.Add<PanelChampionUnlock>(champions), rewards.Bursts(), rating);
    hub.Add<ChatRoom>(report);
    hub.Add<LettersPanel>(rewards.Claimable());
    hub.Add<AllianceList>(rewards.Bursts());
    hub.Add<AllianceForm>(purchase);
    hub.Add<AllianceLetter>(purchase);
    hub.Add<MembershipApproval>();
    hub.Add<AlliancePanel>();
    hub.Add<CreateOrJoin>();
    hub.Add<Tutorials>();
}
