#pragma once

#include "core/Markup.h"
#include "ui/layers/PopupManager.h"

class UIController;

/// What the alliance button offers a player who is in none: the list to join one, or the form to found one.
class CreateOrJoin : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(Markup gift READ Gift NOTIFY changed)

public:
    explicit CreateOrJoin(UIController& hub);
    ~CreateOrJoin() override;

    void OpenPanel();
    Q_INVOKABLE void JoinAlliance();
    Q_INVOKABLE void CreateAlliance();

    /// The coins promised for the first alliance joined.
    Markup Gift() const { return m_gift; }

signals:
    void changed();

private:
    bool IsMember() const;

    UIController& m_hub;
    Markup m_gift;
};
