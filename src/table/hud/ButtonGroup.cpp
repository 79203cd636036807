/*
 * Builds buttons, keeps them in the order of adding and looks them up by name. The group is the
 * QObject parent of each button, so they are destroyed with it.
 */
#include "table/hud/ButtonGroup.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcButtons, "vuskhold.table.buttons")
}

ButtonGroup::ButtonGroup(Clock& clock, std::chrono::milliseconds settleTime)
    : m_clock(clock)
    , m_settleTime(settleTime)
{
}

TableButton& ButtonGroup::Add(const QString& name, const QUrl& icon, const QString& caption)
{
    // Find returns the first match, so a second button of the same name could not be reached by
    // name.
    Q_ASSERT(!Find(name));
    auto* button = new TableButton(name, m_clock, this);
    button->SetSettleTime(m_settleTime);
    button->SetIcon(icon);
    button->SetCaption(caption);
    m_buttons.append(button);
    emit added();
    return *button;
}

TableButton& ButtonGroup::operator[](const QString& name) const
{
    if (TableButton* button = Find(name))
        return *button;
    // A fault of ours: caught by the tests, and in a release harmless, on a button that is never drawn.
    Q_ASSERT_X(false, "ButtonGroup", qPrintable(u"no button "_s + name));
    qCWarning(lcButtons) << "No table button named" << name;
    // One stray serves all missing names and keeps the first of them. It stays out of m_buttons,
    // so Find and HideAll do not meet it.
    if (!m_stray)
        m_stray = new TableButton(name, m_clock, const_cast<ButtonGroup*>(this));
    return *m_stray;
}

TableButton* ButtonGroup::Find(const QString& name) const
{
    const auto button = std::ranges::find(m_buttons, name, &TableButton::Name);
    return button == m_buttons.end() ? nullptr : *button;
}

void ButtonGroup::HideAll(std::chrono::milliseconds fade)
{
    for (TableButton* button : std::as_const(m_buttons))
        button->Hide(fade);
}
