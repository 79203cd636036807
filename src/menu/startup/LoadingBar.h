#pragma once

#include <QObject>
#include <QtQmlIntegration>

#include <chrono>

/// The start-up screen's progress bar.
class LoadingBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the start-up screen")
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QString bytes READ Bytes NOTIFY changed)
    Q_PROPERTY(double fill READ Fill NOTIFY changed)

public:
    /// Names the step and glides to `tenths`.
    void InitLoadingBar(const QString& message, int tenths);
    /// Names the step and jumps to `tenths`.
    void FirstInItBundleBar(const QString& message, int tenths);
    void FillUp(std::chrono::milliseconds duration);
    void SetBBar(qint64 bytesDone, qint64 bytesInAll);

    QString Text() const { return m_text; }
    /// "[1.5 MB]/[4 MB]" during a download, otherwise empty.
    QString Bytes() const { return m_bytes; }
    /// Where the bar is heading, from 0 to 1.
    double Fill() const { return m_fill; }

signals:
    void changed();
    void moved(double fill, int milliseconds);

private:
    void Show(const QString& text, const QString& bytes, double fill, std::chrono::milliseconds glide);

    QString m_text;
    QString m_bytes;
    double m_fill = 0;
};
