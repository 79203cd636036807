#pragma once

#include "core/Literals.h"

#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A path in the checkout.
QString SourcePath(const QString& relative);
/// A path in the build folder: "bin/vuskhold", "npm/node_modules", "tour".
QString BuildPath(const QString& relative);

/// Failure messages show the text instead of its code units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
