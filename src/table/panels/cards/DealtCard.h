#pragma once

#include "core/Markup.h"

#include <QPoint>
#include <QtQmlIntegration>

/// One card on the card table. The table changes it; the view animates from each state to the next.
class DealtCard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the card table")
    /// See CardLayout.
    Q_PROPERTY(QPoint place READ Place NOTIFY changed)
    Q_PROPERTY(Spot spot READ CurrentSpot NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    /// The key of a last move or of a side of the lottery; empty while the card lies face down.
    Q_PROPERTY(QString face READ Face NOTIFY changed)
    /// "yellow", "green" or "red"; for any other word the card wears all three.
    Q_PROPERTY(QString gem READ Gem NOTIFY changed)
    Q_PROPERTY(Markup label READ Label NOTIFY changed)
    /// This client has picked it.
    Q_PROPERTY(bool own READ IsOwn NOTIFY changed)
    /// Its face was laid up without a turn.
    Q_PROPERTY(bool laidOpen READ IsLaidOpen NOTIFY changed)

public:
    /// Raised is the drawn card, trembling and growing in the middle.
    enum class Spot { Pile, Spread, Gathered, Raised };
    Q_ENUM(Spot)

    explicit DealtCard(QPoint pile, QObject* parent);

    QPoint Place() const { return m_place; }
    Spot CurrentSpot() const { return m_spot; }
    bool IsShown() const { return m_isShown; }
    const QString& Face() const { return m_face; }
    const QString& Gem() const { return m_gem; }
    const Markup& Label() const { return m_label; }
    bool IsOwn() const { return m_isOwn; }
    bool IsLaidOpen() const { return m_isLaidOpen; }

    void MoveTo(Spot spot, QPoint place = {});
    void SetShown(bool isShown);
    void TurnUp(const QString& face, const QString& gem);
    /// Shows the face at once.
    void LayOpen(const QString& face, const QString& gem);
    void SetLabel(const Markup& label);
    void MarkOwn();

signals:
    void changed();

private:
    QPoint m_place;
    Spot m_spot = Spot::Pile;
    bool m_isShown = true;
    QString m_face;
    QString m_gem;
    Markup m_label;
    bool m_isOwn = false;
    bool m_isLaidOpen = false;
};
