#pragma once

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// Text with the game's tags, and the only thing that a rich label shows.
/// A bare QString converts as plain text, so tags count only where FromTags says so.
class Markup
{
    Q_GADGET
    QML_VALUE_TYPE(markup)
    Q_PROPERTY(QString html READ Html CONSTANT)
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(int length READ Length CONSTANT)
    Q_PROPERTY(bool empty READ IsEmpty CONSTANT)
    Q_PROPERTY(bool picturesAlone READ PicturesAlone CONSTANT)

public:
    /// The faces that tags can name. Each is a weight (and for PlayGold a colour) of the one typeface.
    enum class Fonts { None, NEXON, AlataOutline, AlataRegular, Lilita, PlayGold, IranSans, IranSansOutLine };

    /// The most of an outside text, or of a tagged one, that a label is given: more than any screen shows, and
    /// little enough to lay out within a frame.
    static constexpr qsizetype kLongest = 4000;
    /// And the most colour emoji of an outside text, each a picture that the label's layout places.
    static constexpr int kMostPictures = 40;

    Markup() = default;
    /// The same as Plain.
    Markup(const QString& text);

    /// Our own text. Knows font, color, <#hex>, size, voffset, b, br and sprite, closed or not;
    /// anything else in angle brackets is shown as it stands.
    static Markup FromTags(const QString& tagged);
    /// Text from outside: shown literally, and unable to turn its surroundings around.
    static Markup Plain(const QString& text);
    /// Wraps text in a font, and in a colour and size where given. Fonts::None gives nothing.
    static Markup StringFont(const Markup& text, Fonts font, const QString& textColor = {}, const QString& size = {});
    static Markup StringFont(int number, Fonts font, const QString& textColor = {}, const QString& size = {});

    /// Qt rich text.
    QString Html() const;
    /// Qt rich text in which all after the first `count` characters is transparent, so lines keep their place.
    /// With the label's `fontSize`, colour emoji are pictures of that size, as a label must show them.
    Q_INVOKABLE QString Typed(int count, int fontSize = 0) const;
    /// What a reader sees, without tags or direction marks.
    QString Text() const;
    int Length() const;
    bool IsEmpty() const { return Length() == 0; }
    /// Colour emoji and nothing that reads one way or the other. Qt places the pictures of a line that reads from
    /// the right off their places, out of the label, so such a line is laid out from the left.
    bool PicturesAlone() const;

    /// A tag left open on the left runs on into the right.
    Markup& operator+=(const Markup& other);
    friend Markup operator+(Markup left, const Markup& right) { return left += right; }
    friend bool operator==(const Markup& left, const Markup& right) = default;

private:
    QString m_source;
};
