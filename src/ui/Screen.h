#pragma once

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

/// A model that knows its view. `ScreenHost` loads the view and sets its `model` to this object.
class Screen : public QObject
{
    Q_OBJECT
    // Qt Quick has a `Screen` of its own.
    QML_NAMED_ELEMENT(ScreenModel)
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QUrl view READ View CONSTANT)

public:
    explicit Screen(QUrl view, QObject* parent = nullptr);
    ~Screen() override;

    /// The address of a view by its path under src: `ViewAt(u"menu/home/HomeView.qml")`.
    static QUrl ViewAt(QStringView path);

    QUrl View() const { return m_view; }

    /// Takes down the views of this screen and of the screens that are its children. Call it first in a
    /// destructor whose members a view holds on to, so that no binding sees them go.
    void Retire();

signals:
    void retired();

private:
    QUrl m_view;
};
