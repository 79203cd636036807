#pragma once

#include "core/Scope.h"
#include "core/Task.h"

#include <QCache>
#include <QObject>
#include <QUrl>

#include <functional>

class Http;

/// Fetches pictures from the game's image servers. Views use it through `Art::Texture` and
/// `Art::Avatar`.
class QobCore : public QObject
{
    Q_OBJECT

public:
    enum class ImageType { Texture = 0, Profile = 1 };

    struct Result
    {
        QByteArray bytes;
        /// Empty on success; the status code when the server refused.
        QString error;
    };

    explicit QobCore(Http& http, QObject* parent = nullptr);

    /// The two base addresses, already deciphered.
    /// `origin` is the server that named them, if any: each picture is held to the transport policy against it.
    void SetBaseAddresses(const QString& texture, const QString& profile, const QUrl& origin = {});

    Task<Result> Load(ImageType type, QString imageName);
    /// `Load` for callers that are not flows.
    void Fetch(ImageType type, const QString& imageName, std::function<void(const Result&)> done);

private:
    Http& m_http;
    QString m_textureBase;
    QString m_profileBase;
    QUrl m_origin;
    QCache<QString, QByteArray> m_cache;
    Scope m_scope;
};
