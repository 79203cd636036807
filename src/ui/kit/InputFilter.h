#pragma once

#include <QValidator>
#include <QtQmlIntegration/qqmlintegration.h>

/// Drops unwanted characters as they are typed or pasted. Persian and Arabic digits count as digits.
class InputFilter : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind MEMBER m_kind NOTIFY changed)

public:
    enum Kind { Any, Digits, Name };
    Q_ENUM(Kind)

    using QValidator::QValidator;

    /// Digits keeps 0-9; Name keeps ASCII letters too.
    static QString CleanInput(const QString& text, Kind kind);
    State validate(QString& text, int& position) const override;

private:
    Kind m_kind = Any;
};
