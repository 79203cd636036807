#pragma once

#include "core/Markup.h"
#include "core/Scope.h"

class Clock;

/// One short message at a time; a new one pushes the last one out.
class ToastController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool showing READ IsShowing NOTIFY showingChanged)
    Q_PROPERTY(Type type READ LastType NOTIFY added)

public:
    enum class Type { LowLevelError, HighLevelError, Warning, Successful };
    Q_ENUM(Type)

    explicit ToastController(Clock& clock, QObject* parent = nullptr);

    /// Shows the message for `duration` seconds. A QString is plain text; wrap tags in Markup::FromTags.
    void AddToast(Type toastType, const Markup& message, int duration = 4);

    bool IsShowing() const { return m_showing; }
    Type LastType() const { return m_type; }
    Q_INVOKABLE Markup LastMessage() const { return m_message; }

signals:
    void added();
    void showingChanged();

private:
    void SetShowing(bool showing);

    Clock& m_clock;
    Type m_type = Type::Warning;
    Markup m_message;
    bool m_showing = false;
    Scope m_timer;
};
