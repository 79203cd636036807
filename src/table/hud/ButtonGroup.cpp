#include "table/hud/ButtonGroup.h"

ButtonGroup::ButtonGroup(Clock& clock)
    : m_clock(clock)
{
}

TableButton& ButtonGroup::Add(const QString& name, const QUrl& icon, const QString& caption)
{
    Q_ASSERT(!Find(name));
    auto* button = new TableButton(name, m_clock, this);
    button->SetIcon(icon);
    button->SetCaption(caption);
    m_buttons.append(button);
    emit added();
    return *button;
}

TableButton& ButtonGroup::operator[](const QString& name) const
{
    TableButton* button = Find(name);
    Q_ASSERT(button);
    return *button;
}

TableButton* ButtonGroup::Find(const QString& name) const
{
    const auto button = std::ranges::find(m_buttons, name, &TableButton::Name);
    return button == m_buttons.end() ? nullptr : *button;
}

void ButtonGroup::HideAll()
{
    for (TableButton* button : std::as_const(m_buttons))
        button->Hide();
}
