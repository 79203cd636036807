#pragma once

#include "ui/Shell.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

class QJSEngine;
class QQmlEngine;

/// What widgets need of the client. There is one for each QML engine; `Overlays` hands it the shell.
class Kit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Shell* shell READ CurrentShell WRITE SetShell NOTIFY shellChanged)
    /// How much faster than real time the client's clock runs.
    Q_PROPERTY(qreal pace READ Pace NOTIFY shellChanged)
    /// Null until the shell is known.
    Q_PROPERTY(Ambience* ambience READ CurrentAmbience NOTIFY shellChanged)
    /// Device pixels to a design unit, kept by `Stage`.
    Q_PROPERTY(qreal pixelRatio MEMBER m_pixelRatio NOTIFY pixelRatioChanged)
    /// How many popups are up, kept by `Popup`; toasts keep off their boxes.
    Q_PROPERTY(int popupsUp MEMBER m_popupsUp NOTIFY popupsUpChanged)
    /// The span of the titles of the popups that are up, on the stage: from the highest top to the lowest bottom.
    /// Empty while none is.
    Q_PROPERTY(QRectF popupTitles READ PopupTitles NOTIFY popupsUpChanged)
    /// The span of their contents, the same way.
    Q_PROPERTY(QRectF popupBodies READ PopupBodies NOTIFY popupsUpChanged)
    /// How many pages are up, kept by `Panel`; toasts then rest low, clear of their titles and first rows.
    Q_PROPERTY(int panelsUp MEMBER m_panelsUp NOTIFY panelsUpChanged)
    /// How far the drawer that is out reaches from its edge, kept by `Drawer`; toasts rest beside it.
    Q_PROPERTY(qreal drawerWidth MEMBER m_drawerWidth NOTIFY drawerWidthChanged)

public:
    static Kit* create(QQmlEngine* engine, QJSEngine*);

    Shell* CurrentShell() const { return m_shell; }
    void SetShell(Shell* shell);
    qreal Pace() const;
    Ambience* CurrentAmbience() const { return m_shell ? &m_shell->ambience : nullptr; }

    Q_INVOKABLE void Play(const QString& sound);
    /// Kept by `Popup` while it is up; empty areas take it out.
    Q_INVOKABLE void SetPopupAreas(QObject* popup, QRectF title, QRectF body);
    QRectF PopupTitles() const;
    QRectF PopupBodies() const;
    /// The downloaded file behind an asset address; empty when there is none.
    Q_INVOKABLE QUrl AssetFile(const QString& address) const;
    /// A picture of DecorProvider.
    Q_INVOKABLE static QUrl Decor(const QString& name, const QColor& color = Qt::white);
    Q_INVOKABLE static Markup Plain(const QString& text) { return Markup::Plain(text); }
    /// Outside text for a plain label that wraps: no more than a screen shows, and no more colour emoji than a frame
    /// can lay out, or its layout could take seconds.
    Q_INVOKABLE static QString Bounded(const QString& text);
    /// For our own texts only.
    Q_INVOKABLE static Markup Tags(const QString& tagged) { return Markup::FromTags(tagged); }
    Q_INVOKABLE static QSize Pixels(QSizeF size, qreal ratio) { return (size * ratio).toSize(); }
    /// "mm:ss", or "hh:mm:ss" from an hour up or when asked for.
    Q_INVOKABLE static QString TimeText(qint64 seconds, bool withHours = false);
    /// "1,234,567".
    Q_INVOKABLE static QString Grouped(int number);
    /// Whether typed text reads from the left, as Latin and bare digits do. Emoji and punctuation alone take no
    /// side, and stay where Persian starts.
    Q_INVOKABLE static bool RunsLeftToRight(const QString& text);

signals:
    void shellChanged();
    void pixelRatioChanged();
    void popupsUpChanged();
    void panelsUpChanged();
    void drawerWidthChanged();

private:
    Kit() = default;

    QPointer<Shell> m_shell;
    qreal m_pixelRatio = 1;
    struct PopupAreas
    {
        QRectF title;
        QRectF body;

        bool operator==(const PopupAreas&) const = default;
    };

    int m_popupsUp = 0;
    int m_panelsUp = 0;
    qreal m_drawerWidth = 0;
    QHash<const QObject*, PopupAreas> m_popupAreas;
};
