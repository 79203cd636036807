/*
 * Joins markup for texts with a number inside: the words around it go through `Markup::FromTags`,
 * while the number goes straight to `StringFont`, so that it looks alike in each form.
 */
#include "table/TableText.h"

#include "core/Literals.h"

Markup TableText::Number(int number)
{
    return Markup::StringFont(number, Markup::Fonts::AlataOutline);
}

Markup TableText::WithNumber(const QString& before, int number, const QString& after)
{
    return Markup::FromTags(before) + Number(number) + Markup::FromTags(after);
}

Markup TableText::WithNumber(const QString& before, const QString& number, const QString& after)
{
    return Markup::FromTags(before) + Markup::StringFont(number, Markup::Fonts::AlataOutline) + Markup::FromTags(after);
}

Markup TableText::PlayerNumber(int position, const QString& after)
{
    return WithNumber(u"بازیکن شماره "_s, position, after);
}
