#include "ui/kit/Kit.h"

#include "assets/Assets.h"
#include "audio/DataSound.h"
#include "core/Clock.h"
#include "core/Durations.h"
#include "core/Literals.h"
#include "core/Text.h"
#include "ui/kit/DecorProvider.h"

#include <QQmlEngine>

Kit* Kit::create(QQmlEngine* engine, QJSEngine*)
{
    engine->addImageProvider(u"decor"_s, new DecorProvider);
    return new Kit;
}

void Kit::SetPopupTitle(QObject* popup, QRectF title)
{
    if (title.isEmpty() ? m_popupTitles.remove(popup) == 0 : m_popupTitles.value(popup) == title)
        return;
    if (!title.isEmpty())
        m_popupTitles.insert(popup, title);
    emit popupsUpChanged();
}

QRectF Kit::PopupTitles() const
{
    QRectF span;
    for (const QRectF& title : m_popupTitles)
        span = span.united(title);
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
    return QUrl(u"image://decor/%1/%2"_s.arg(name, color.name().mid(1)));
}

QString Kit::TimeText(int seconds, bool withHours)
{
    return Durations::ClockText(std::chrono::seconds(seconds), withHours);
}

QString Kit::Grouped(int number)
{
    return Utility::GroupDigits(number);
}
