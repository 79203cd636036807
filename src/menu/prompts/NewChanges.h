#pragma once

#include "core/Markup.h"
#include "ui/layers/PopupManager.h"

class UIController;
struct Services;

namespace Classes {
struct VersionChanges;
}

/// Lists what is new in the running version, once.
class NewChanges : public PopupManager
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QList<Markup> rows READ Rows NOTIFY rowsChanged)

public:
    explicit NewChanges(UIController& hub);

    /// Opens with the server's notes unless they were seen. A version without notes counts as seen.
    void ShowIfUnseen();
    void OpenPanel(const Classes::VersionChanges& versionChanges, Action closeAction = {});

    QString Title() const;
    QList<Markup> Rows() const { return m_rows; }

signals:
    void rowsChanged();

private:
    QString SeenKey() const;
    void MarkSeen();

    Services& m_services;
    QList<Markup> m_rows;
};
