#pragma once

#include <QUrl>

/// False for a name that could step out of the folder it is appended to.
bool StaysUnderRoot(const QString& name);

/// One step of an address: a name from outside that stays in the folder it is put in.
bool IsOneStep(const QString& name);

/// True for a name of ASCII letters, digits, '_' and '-', at most 64 of them: an alliance's badge.
bool IsPlainName(const QString& name);

/// `base` followed by a name from outside; invalid when the name would lead anywhere else.
QUrl UrlUnder(const QString& base, const QString& name);
