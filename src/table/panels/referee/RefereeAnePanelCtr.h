#pragma once

#include "table/hud/TablePanel.h"

/// The referee's running report of what happens in the night.
class RefereeAnePanelCtr : public TablePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    /// Plain text.
    Q_PROPERTY(QString message READ Text NOTIFY messageChanged)

public:
    static inline const QString kName = QStringLiteral("nightReport");

    explicit RefereeAnePanelCtr(Clock& clock);

    void OpenPanel(const QString& newMessage);
    /// Does not show a hidden panel.
    void UpdateMessage(const QString& newMessage);
    void ClosePanel();

    const QString& Text() const { return m_message; }

signals:
    void messageChanged();

private:
    QString m_message;
};
