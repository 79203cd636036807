/*
 * Draws pictures the way the interface does: Art turns a name into an image URL, Show hands it to
 * the provider that the URL's host names, and the provider finds the picture in a bundle, in the
 * built-in art or on the server. Solid colours tell the sources apart, so one pixel from the
 * middle is enough to see which one won. The tests of Art alone need no engine and compare URLs
 * only. The storage's list of requests shows when the server was asked at all.
 */
#include "assets/Art.h"
#include "assets/Assets.h"
#include "assets/ImageProviders.h"
#include "assets/QobCore.h"
#include "support/FakeStorage.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSignalSpy>

using testing::ElementsAre;

namespace {

// PNG loses nothing, so the colour read back later is exactly the one given here. Saving opens the
// closed buffer by itself.
QByteArray Png(QColor color)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

// The middle keeps clear of edges and rounded corners, where the colour may be blended. In a
// picture of 90 by 90 it is the pixel (44, 44).
QColor Middle(const QImage& image)
{
    return image.pixelColor(image.rect().center());
}

} // namespace

class Images : public testing::Test
{
protected:
    Images()
    {
        // The two kinds of remote pictures get different folders, so a test can tell which base
        // was used.
        remote.SetBaseAddresses(FakeStorage::kAddress + u"/textures/"_s, FakeStorage::kAddress + u"/profiles/"_s);
        InstallImageProviders(engine, assets, remote);
    }

    /// Asks a provider as an Image item does.
    QImage Show(const QUrl& url, QSize size = {48, 48})
    {
        const QString id = url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
        auto* provider = static_cast<QQuickImageProvider*>(engine.imageProvider(url.host()));
        // A plain provider answers at once on this thread; otherwise it is taken to be an
        // asynchronous one, which the cast below relies on.
        if (provider->imageType() == QQuickImageProvider::Image)
            return provider->requestImage(id, nullptr, size);
        const std::unique_ptr<QQuickImageResponse> response(
            static_cast<QQuickAsyncImageProvider*>(provider)->requestImageResponse(id, size));
        // The spy is created after the request, so a response that emitted finished within the
        // call itself would be missed.
        EXPECT_TRUE(QSignalSpy(response.get(), &QQuickImageResponse::finished).wait(60'000));
        // The caller owns the factory, which is deleted once its image has been taken.
        return std::unique_ptr<QQuickTextureFactory>(response->textureFactory())->image();
    }

    FakeStorage storage;
    Assets assets{storage.store};
    QobCore remote{storage};
    // Last, so that it is destroyed first: the engine owns its image providers, and they work with
    // the assets and the remote pictures above.
    QQmlEngine engine;
};

TEST_F(Images, IconsAreTintedAndDrawnAtTheSizeAskedFor)
{
    // A width of 0 leaves the width to follow from the height, so the square icon comes out at 90
    // by 90.
    const QImage plus = Show(Art::Icon(u"plus"_s, Qt::red), {0, 90});
    EXPECT_EQ(plus.size(), QSize(90, 90));
    EXPECT_EQ(Middle(plus), Qt::red);
    // The tint colours only the drawn strokes; the corner stays transparent.
    EXPECT_EQ(plus.pixelColor(0, 0).alpha(), 0);
}

TEST_F(Images, ABundlesPictureReplacesBuiltInArtEvenInsideACard)
{
    const QImage builtInCoin = Show(Art::Asset(u"Rewards/Icon/Coin"_s));
    ASSERT_TRUE(storage.Install(u"Rewards/Icon/Coin"_s, "not a picture"));
    // Content that cannot be decoded counts as no picture, and the built-in one is drawn again.
    EXPECT_EQ(Show(Art::Asset(u"Rewards/Icon/Coin"_s)), builtInCoin);

    // These characters have a meaning in a URL. If the name were not escaped on its way, the query
    // would start at the question mark and %41 would turn into an A.
    ASSERT_TRUE(storage.Install(u"Odd name?#%41"_s, Png(Qt::green)));
    EXPECT_EQ(Middle(Show(Art::Asset(u"Odd name?#%41"_s))), Qt::green);

    ASSERT_TRUE(storage.Install(u"GameCard/Role/Mayor/Picture"_s, Png(Qt::green)));
    // The card is drawn from parts, so a new role picture must show up in it too. The empty size
    // asks for the card's own size.
    EXPECT_EQ(Middle(Show(Art::Asset(u"GameCard/Role/Mayor/Card"_s), {})), Qt::green);
}

TEST_F(Images, RemotePicturesComeFromTheirOwnBaseOnceAndFallBack)
{
    // One name in both folders, in two colours: green can only come from the profiles and blue
    // from the textures.
    storage.Serve(u"profiles/me.png"_s, Png(Qt::green));
    storage.Serve(u"textures/me.png"_s, Png(Qt::blue));
    EXPECT_EQ(Middle(Show(Art::Avatar(u"normal_male_1,me.png"_s))), Qt::green);
    EXPECT_EQ(Middle(Show(Art::Texture(u"me.png"_s))), Qt::blue);
    EXPECT_EQ(Middle(Show(Art::Reward(Words::Of<Words::ImageType>(u"bundle"), u"me.png"_s))), Qt::blue);
    const QImage builtIn = Show(Art::Avatar(u"normal_female_2,null"_s));
    // Four pictures but two requests: the reward reuses the texture already loaded, and "null"
    // after the comma means the built-in avatar without asking the server.
    EXPECT_EQ(storage.requested.size(), 2);

    // A picture that the server does not have falls back on the avatar named before the comma.
    EXPECT_EQ(Show(Art::Avatar(u"normal_female_2,gone.png"_s)), builtIn);
    const QImage notFound = Show(Art::Asset(u"Rewards/Icon/NotFound"_s));
    EXPECT_EQ(Show(Art::Reward(Words::ImageType::Bundle, u"No/Such"_s)), notFound);
    EXPECT_EQ(Show(Art::Reward(Words::ImageType::Url, u"gone.png"_s)), notFound);
    EXPECT_EQ(Show(Art::TextureOr(u"gone.png"_s, u"Gem"_s)), Show(Art::Asset(u"Rewards/Icon/Gem"_s)));
    EXPECT_EQ(Awaited(remote.Load(QobCore::ImageType::Texture, u"gone.png"_s)).error, u"404"_s);
}

TEST(Art, ANamedPictureStaysInItsFolderOrFallsBack)
{
    // The picture's address, then after the question mark the one to fall back on; here both are
    // the same.
    const QUrl notFound(u"image://asset/Rewards/Icon/NotFound?Rewards/Icon/NotFound"_s);
    const struct
    {
        QUrl made;
        QString address; ///< Empty: the fallback.
    } cases[] = {
        {Art::Sticker(u"Laugh 2"_s), u"image://asset/Stickers/Laugh%202"_s},
        {Art::LeagueCup(u"Gold"_s), u"image://asset/Leagues/GoldCup"_s},
        {Art::RoleIcon(u"Mayor"_s), u"image://asset/GameCard/Role/Mayor/Icon"_s},
        {Art::CardBack({}), u"image://asset/GameCard/Back"_s},
        {Art::CardCount(12), u"image://asset/GameCard/Num/12"_s},
        {Art::HalfBody(u"Kaveh"_s, u"Night"_s), u"image://asset/HalfBody/Kaveh_Night"_s},
        {Art::RewardIcon(u"Gold"_s, true), u"image://asset/Rewards/Icon/Gold/Open"_s},
        {Art::Portrait(u"Kaveh_Night"_s), u"image://asset/HalfBody/Kaveh_Night"_s},
        {Art::MoveCardIcon(u"Insomnia"_s), u"image://asset/GameCard/LastCard/Insomnia/Icon"_s},
        {Art::ScenarioPoster(u"Scenarios/Classic"_s, true), u"image://asset/Scenarios/Classic_Light"_s},
        {Art::Portrait(u"../Avatars/x"_s), {}},
        {Art::MoveCardIcon(u"a/b"_s), {}},
        {Art::ScenarioPoster(u"../Avatars/x"_s, false), {}},
        {Art::ShopPack(u"Gem"_s, 4), u"image://asset/Shop/GemShop/Pack4"_s},
        {Art::Frame(u"../Avatars/x"_s), {}},
        {Art::ChatFrame(u"a/b"_s), {}},
        {Art::MoveCard(u".."_s), {}},
        {Art::HalfBody(u"Kaveh"_s, u"../Night"_s), {}},
        {Art::RoleCard(u"a\\b"_s), {}},
        {Art::Tip(u"Classic"_s, u"Vote"_s), u"image://asset/ScenarioTips/Classic/Vote"_s},
        {Art::Tip(u".."_s, u"Vote"_s), {}},
        {Art::Tip(u"Classic"_s, u"../../Avatars/x"_s), {}},
        {Art::AllianceBadge(u"Ally_Badge_Night_2"_s), u"image://asset/Alliance/Badge/Ally_Badge_Night_2"_s},
    };
    // Encoded addresses are compared, so the space in "Laugh 2" has to come out as %20.
    for (const auto& [made, address] : cases)
        EXPECT_EQ(made, address.isEmpty() ? notFound : QUrl::fromEncoded(address.toUtf8()))
            << made.toString().toStdString();
    // An empty name gives an empty URL, unlike a refused name, which gives the fallback picture.
    EXPECT_TRUE(Art::Sticker({}).isEmpty()) << "no name, no picture";
    EXPECT_TRUE(Art::Tip(u"Classic"_s, {}).isEmpty());
    EXPECT_TRUE(Art::ChampionModel(u"Kaveh"_s, u"."_s).isEmpty());
    // A peer's badge that is not a plain name is drawn as the default one, not as a missing picture.
    for (const QString& name : {u"../../etc/passwd"_s, u"a/b"_s, u""_s, u"x y"_s, u"http://x"_s})
        EXPECT_EQ(Art::AllianceBadge(name), QUrl(u"image://asset/Alliance/Badge/Default"_s)) << name.toStdString();
}

TEST_F(Images, ANameFromOutsideCannotLeaveTheImageBase)
{
    const auto load = [this](const QString& name) { return Awaited(remote.Load(QobCore::ImageType::Texture, name)); };
    for (const QString& name : {u""_s, u"../profiles/me.png"_s, u"a/../../b"_s, u"..\\b"_s})
        EXPECT_FALSE(load(name).error.isEmpty());
    // The names were turned down before a request was made, not by the server's answer.
    EXPECT_TRUE(storage.requested.isEmpty());

    // The percent sign is escaped itself, so %2e arrives as %252e and is not read as a dot; the
    // question mark and the hash stay part of the path.
    load(u"%2e%2e/a?b#c"_s);
    // This base has no slash at its end. Joined as they are, base and name would make the host
    // images.test.evil.test; the slash put between them keeps the name in the path.
    remote.SetBaseAddresses(u"https://images.test"_s, {});
    load(u".evil.test/a"_s);
    EXPECT_THAT(storage.requested, ElementsAre(FakeStorage::kAddress + u"/textures/%252e%252e/a%3Fb%23c"_s,
                                               u"https://images.test/.evil.test/a"_s));
}
