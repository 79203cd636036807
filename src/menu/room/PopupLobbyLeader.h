#pragma once

#include "core/Markup.h"
#include "ui/layers/PopupManager.h"

#include <QVariantList>

class RoomRoster;
struct Services;

/// What a lobby's creator can do about one member.
class PopupLobbyLeader : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(Markup title READ Title NOTIFY targetChanged)
    /// Maps of `word`, `caption`, `icon` and `offered`.
    Q_PROPERTY(QVariantList entries READ Entries NOTIFY targetChanged)
    /// An index into `entries`; -1 until one is chosen.
    Q_PROPERTY(int selected READ Selected NOTIFY selectedChanged)

public:
    PopupLobbyLeader(Services& services, const RoomRoster& roster, QObject* parent);

    void OpenPanel(const QString& uTag);
    Q_INVOKABLE void Select(int entry);
    Q_INVOKABLE void ConfirmAction();

    Markup Title() const;
    QVariantList Entries() const;
    bool IsOffered(int entry) const;
    int Selected() const { return m_selected; }

signals:
    void targetChanged();
    void selectedChanged();

private:
    void SetSelected(int entry);

    Services& m_services;
    const RoomRoster& m_roster;
    QString m_targetTag;
    QString m_targetName;
    bool m_isTargetReferee = false;
    bool m_isTargetCreator = false;
    int m_selected = -1;
};
