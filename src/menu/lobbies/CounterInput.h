#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

struct Services;

/// A number between two limits, typed or stepped. A step beyond a limit is answered with a toast.
class CounterInput : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a form")
    /// What the input holds, which is no value until its editing ends.
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)

public:
    /// An empty `plusMessage` gives the usual text at the maximum.
    CounterInput(Services& services, QObject* parent, QString plusMessage = {});

    /// Starts over at the minimum.
    void SetMinMax(int minimum, int maximum);
    /// Moves the maximum, and a value above it along with it.
    void LimitTo(int maximum);
    int Value() const { return m_value; }

    Q_INVOKABLE void PlusAction();
    Q_INVOKABLE void NegativeAction();
    /// The end of editing.
    Q_INVOKABLE void InputController();

    QString Text() const { return m_text; }
    void SetText(const QString& text);

signals:
    void textChanged();
    /// Raised for the player's changes only.
    void valueChanged(int value);

private:
    void SetValue(int value);
    void Choose(int value);

    Services& m_services;
    const QString m_plusMessage;
    int m_min = 0;
    int m_max = 0;
    int m_value = 0;
    QString m_text;
};
