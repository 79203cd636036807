/*
 * Gives the interface its picture providers, popup areas, text helpers and a way to the shell.
 * Pace, Play and AssetFile go through the shell and stay neutral while none is set: a pace of 1,
 * silence, an empty URL. SetPopupAreas keeps a pair of rectangles for each popup, which
 * PopupTitles and PopupBodies unite on request.
 */
#include "ui/kit/Kit.h"

#include "assets/Assets.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Durations.h"
#include "core/Emoji.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "ui/kit/DecorProvider.h"
#include "ui/kit/EmojiProvider.h"

#include <QQmlEngine>

Kit* Kit::create(QQmlEngine* engine, QJSEngine*)
{
    // The engine takes ownership of both providers. The name here has to match the address that
    // Decor builds.
    engine->addImageProvider(u"decor"_s, new DecorProvider);
    engine->addImageProvider(u"emoji"_s, new EmojiProvider);
    return new Kit;
}

QString Kit::Bounded(const QString& text)
{
    return Emoji::AtMost(Utility::Bounded(text, Markup::kLongest), Emoji::kMostInALabel);
}

void Kit::SetPopupAreas(QObject* popup, QRectF title, QRectF body)
{
    const PopupAreas areas{title, body};
    const bool gone = title.isEmpty() && body.isEmpty();
    // For a popup that is gone, the test itself removes the entry. Removing an unknown popup or
    // repeating the same areas returns without a signal.
    if (gone ? m_popupAreas.remove(popup) == 0 : m_popupAreas.value(popup) == areas)
        return;
    if (!gone)
        m_popupAreas.insert(popup, areas);
    emit popupsUpChanged();
}

QRectF Kit::PopupTitles() const
{
    // A null rectangle adds nothing to a union, so the span is not drawn towards the origin.
    QRectF span;
    for (const PopupAreas& areas : m_popupAreas)
        span = span.united(areas.title);
    return span;
}

QRectF Kit::PopupBodies() const
{
    QRectF span;
    for (const PopupAreas& areas : m_popupAreas)
        span = span.united(areas.body);
    return span;
}

void Kit::SetShell(Shell* shell)
{
    m_shell = shell;
    emit shellChanged();
}

qreal Kit::Pace() const
{
    return m_shell ? m_shell->layers.Time().Pace() : 1;
}

void Kit::Play(const QString& sound)
{
    if (m_shell && !sound.isEmpty())
        m_shell->layers.Sound().PlaySound(sound);
}

QUrl Kit::AssetFile(const QString& address) const
{
    return m_shell ? m_shell->assets.FileUrl(address) : QUrl();
}

QUrl Kit::Decor(const QString& name, const QColor& color)
{
    // The "#" is dropped because it would start a URL's fragment; DecorProvider puts it back.
    return QUrl(u"image://decor/%1/%2"_s.arg(name, color.name().mid(1)));
}

QString Kit::TimeText(qint64 seconds, bool withHours)
{
    return Durations::ClockText(std::chrono::seconds(seconds), withHours);
}

QString Kit::Grouped(int number)
{
    return Utility::GroupDigits(number);
}

bool Kit::RunsLeftToRight(const QString& text)
{
    // The first letter decides; bare digits read from the left. By code point: a surrogate half of an emoji would
    // read as a Latin letter.
    bool digits = false;
    for (const char32_t point : text.toUcs4()) {
        switch (QChar::direction(point)) {
        case QChar::DirL:
            return true;
        case QChar::DirR:
        case QChar::DirAL:
            return false;
        case QChar::DirEN:
        case QChar::DirAN:
            // Only noted, as a later letter still decides: "12" before a Persian word runs from
            // the right, "12:30" from the left.
            digits = true;
            break;
        default:
            break;
        }
    }
    return digits;
}
