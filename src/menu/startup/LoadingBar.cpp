/*
 * Keeps the bar's text, byte caption and target fill, which are written together in Show and then
 * signalled to the view.
 */
#include "menu/startup/LoadingBar.h"

#include "core/Literals.h"
#include "core/Text.h"

void LoadingBar::InitLoadingBar(const QString& message, int tenths)
{
    // Dividing by 10.0 keeps the fraction: 4 tenths give 0.4, where whole-number division would
    // give 0.
    Show(message, {}, tenths / 10.0, 500ms);
}

void LoadingBar::FirstInItBundleBar(const QString& message, int tenths)
{
    Show(message, {}, tenths / 10.0, 0ms);
}

void LoadingBar::FillUp(std::chrono::milliseconds duration)
{
    Show(m_text, {}, 1, duration);
}

void LoadingBar::SetBBar(qint64 bytesDone, qint64 bytesInAll)
{
    Show(u"درحال دریافت منابع"_s, u"[%1]/[%2]"_s.arg(Utility::GetBytesStr(bytesDone), Utility::GetBytesStr(bytesInAll)),
         Utility::DownloadFill(bytesDone, bytesInAll), 0ms);
}

void LoadingBar::Show(const QString& text, const QString& bytes, double fill, std::chrono::milliseconds glide)
{
    m_text = text;
    m_bytes = bytes;
    m_fill = fill;
    // Both signals follow the writes, so a listener reading the properties finds the new values.
    emit changed();
    emit moved(fill, int(glide.count()));
}
