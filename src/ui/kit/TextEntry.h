#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

/// What a player types into one field, cleaned as it is typed and counted against its limit. The view's `Input`
/// binds `text` and writes back every edit: `onTextEdited: entry.text = text`.
class TextEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen's model")
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(int maximum READ Maximum CONSTANT)
    /// "4/10".
    Q_PROPERTY(QString counter READ Counter NOTIFY textChanged)

public:
    using Cleaner = std::function<QString(const QString& typed)>;

    /// No cleaner keeps the text as typed; a `maximum` of 0 sets no limit.
    explicit TextEntry(int maximum, Cleaner cleaner = {}, QObject* parent = nullptr);

    /// Cleans and cuts `typed`. Emits even when the cleaned text is what it was, so that a view that showed
    /// the dropped characters takes them back.
    void SetText(const QString& typed);
    void Clear() { SetText({}); }

    QString Text() const { return m_text; }
    int Maximum() const { return m_maximum; }
    QString Counter() const;
    bool IsEmpty() const { return m_text.trimmed().isEmpty(); }

signals:
    void textChanged();

private:
    const int m_maximum;
    const Cleaner m_cleaner;
    QString m_text;
};
