/*
 * Turns a picture's address into a drawn image. A table of patterns maps the address to a natural
 * size, a drawing function and the part of the address which that function receives as a name. Has
 * only asks whether some pattern matches, while Draw also makes the image, lays a Canvas over it
 * and runs the function, with a fallback emblem for an address that matches nothing.
 */
#include "assets/art/BuiltInArt.h"

#include "assets/Pictures.h"
#include "assets/art/Canvas.h"
#include "assets/art/Cards.h"
#include "assets/art/Emblems.h"
#include "assets/art/Portraits.h"
#include "assets/art/Scenery.h"
#include "assets/art/Treasure.h"
#include "core/Literals.h"

#include <QRegularExpression>

namespace {

constexpr QSize kSquare(256, 256);
constexpr QSize kCard(600, 880);
constexpr QSize kBust(400, 480);
constexpr QSize kWide(1280, 720);

struct Subject
{
    QSize size;
    void (*draw)(Canvas&, const QString& name);
    QString name;
};

std::optional<Subject> Find(const QString& address)
{
    struct Route
    {
        Route(const QString& expression, QSize size, void (*draw)(Canvas&, const QString&))
            : pattern(QRegularExpression::anchoredPattern(expression))
            , subject{size, draw, {}}
        {
        }

        /// Its first group is the name that is handed on.
        QRegularExpression pattern;
        Subject subject;
    };
    // The name stops at the next slash, so the pattern for the whole face can't swallow
    // "GameCard/Role/Nato/Picture", which is left to the route for the picture alone.
    static const QString card = u"GameCard/((?:Role|LastCard)/[^/]*)"_s;
    // The first match wins, so a narrow pattern has to stand before a wider one: "Leagues/GoldCup"
    // reaches LeagueCup with the name "Gold", but would reach League as "GoldCup" if those two
    // rows changed places.
    static const std::vector<Route> routes{
        {card + u"(?:/Card)?"_s, kCard, Cards::Face},
        {card + u"/Picture"_s, {512, 552}, Cards::Picture},
        {card + u"/Name"_s, {432, 106}, Cards::Name},
        {card + u"/Details"_s, {476, 156}, Cards::Details},
        {card + u"/Icon"_s, kSquare, Cards::Icon},
        {u"GameCard/Num/(\\d+)"_s, kSquare, Cards::Count},
        {u"GameCard/(Back|Mafia|Citizen|LastMove)"_s, kCard, Cards::Back},
        {u"(?:Rewards/Icon/|Buttons/Info_|Buttons/Currency_)(Coin|Gem|Life|Trophy|Xp|\\w*Key|\\w*Treasure(?:/Open)?)"_s,
         kSquare, Treasure::Item},
        {u"Shop/((?:Coin|Gem|Life)Shop/Pack\\d+)"_s, kSquare, Treasure::Pack},
        {u"Rewards/Frame/(.*)"_s, kSquare, Treasure::Tile},
        {u"Phase/(.+)"_s, kSquare, Emblems::Phase},
        {u"ReAction/(.+)"_s, kSquare, Emblems::Reaction},
        {u"Leagues/(.*)Cup"_s, kSquare, Emblems::LeagueCup},
        {u"Leagues/(.*)"_s, kSquare, Emblems::League},
        {u"Alliance/Badge/(.*)"_s, kSquare, Emblems::Badge},
        {u"Frames/(.*)"_s, kSquare, Emblems::Frame},
        {u"ChatFrames/(.*)"_s, kSquare, Emblems::ChatFrame},
        {u"Stickers/(.*)"_s, kSquare, Emblems::Sticker},
        {u"Logo"_s, kSquare, Emblems::Logo},
        {u"Avatars/(.*)"_s, kSquare, Portraits::Avatar},
        {u"(?:HalfBody|FullBody)/(.+)"_s, kBust, Portraits::HalfBody},
        {u"([^/]+)/Card/Main"_s, kBust, Portraits::ChampionCard},
        {u"(?:Scenarios|ScenarioTips)/(.+)"_s, kWide, Scenery::Banner},
        {u"(.+_(?:Light|Dark))"_s, kWide, Scenery::Banner},
        {u"Backgrounds/(.+)"_s, kWide, Scenery::Background},
    };
    for (const auto& [pattern, subject] : routes) {
        if (const QRegularExpressionMatch match = pattern.match(address); match.hasMatch())
            return Subject{subject.size, subject.draw, match.captured(1)};
    }
    return std::nullopt;
}

} // namespace

bool BuiltInArt::Has(const QString& address)
{
    return Find(address).has_value();
}

QImage BuiltInArt::Draw(const QString& address, QSize size, std::function<QImage(const QString&)> downloads)
{
    const Subject subject = Find(address).value_or(Subject{kSquare, Emblems::Fallback, address});
    // The image has the requested pixels while the canvas works in natural units: a 600 by 880
    // card asked for at 300 by 0 is painted at half scale on 300 by 440 pixels.
    QImage image(FitSize(subject.size, size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Canvas canvas(image, subject.size, std::move(downloads));
    subject.draw(canvas, subject.name);
    // The canvas outlives the return statement, so painting is ended here, before the image is
    // handed over.
    canvas.end();
    return image;
}
