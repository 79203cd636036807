#pragma once

#include "core/Markup.h"

/// The pieces that board lines and toasts are made of.
namespace TableText {

/// A number in the outlined display font, as seat numbers and counts appear inside a text.
Markup Number(int number);

/// Our own words around such a number: `WithNumber(u"بازیکن شماره "_s, 7, u" اعدام شد"_s)`.
Markup WithNumber(const QString& before, int number, const QString& after = {});

/// The same for a number that the server sends as text.
Markup WithNumber(const QString& before, const QString& number, const QString& after = {});

/// "بازیکن شماره 7", and whatever follows.
Markup PlayerNumber(int position, const QString& after = {});

} // namespace TableText
