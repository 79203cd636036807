/*
 * Looks pages up by path and runs a page's content function inside each Get(); an unknown path
 * gives the default answer, 404.
 */
#include "standin/Site.h"

namespace Standin {

void Site::Publish(const QString& path, const QByteArray& contentType, std::function<QByteArray()> content)
{
    m_pages.insert(path, {contentType, std::move(content)});
}

WebAnswer Site::Get(const QString& path) const
{
    const auto page = m_pages.constFind(path);
    if (page == m_pages.cend())
        return {};
    return {200, page->contentType, page->content()};
}

} // namespace Standin
