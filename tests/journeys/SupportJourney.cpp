#include "core/Base64.h"
#include "standin/Peer.h"
#include "support/Journey.h"

namespace {

using SupportJourney = Journey;

TEST_F(SupportJourney, TheSupportButtonOpensThePageOnlyWhenAskedAndSaysSoWhereNothingCan)
{
    Gamer& gamer = LaunchToHome();
    gamer.Tap(u"home.settings"_s);
    gamer.WaitFor(u"settings.support"_s);

    gamer.platform.hasBrowser = false;
    gamer.Tap(u"settings.support"_s);
    gamer.WaitForText(u"این دستگاه مرورگری برای باز کردن صفحه پشتیبانی ندارد"_s);
    gamer.Shot(u"panel-settings-no-browser"_s);

    // The stand-in's page, in answer to the tap, and nothing for an answer that nobody asked for.
    gamer.platform.hasBrowser = true;
    gamer.Tap(u"settings.support"_s);
    gamer.WaitUntil(u"the page"_s, [&] { return gamer.platform.openedUrls.size() == 1; });
    Standin::Peer& peer = PeerOf(gamer);
    // The tap has had its answer by now, so these three come unasked and must not add to the
    // count.
    for (int i = 0; i < 3; ++i)
        peer.Send(u"ResultOpenSupport"_s, {Utility::EncryptBase64(u"http://127.0.0.1:631/"_s), u"x"_s});
    // Gives the extra answers time to arrive; checked at once, the count would prove nothing.
    gamer.Pass(2s);
    EXPECT_EQ(gamer.platform.openedUrls.size(), 1);
}

} // namespace
