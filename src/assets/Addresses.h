#pragma once

#include <QUrl>

/// False for a name that could step out of the folder it is appended to.
bool StaysUnderRoot(const QString& name);

/// `base` followed by a name from outside; invalid when the name would lead anywhere else.
QUrl UrlUnder(const QString& base, const QString& name);
