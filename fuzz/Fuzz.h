#pragma once

#include "core/Literals.h"

#include <QByteArray>

#include <cstdint>

/// Each target's own; it calls Require for what must hold whatever the input.
void Try(const QByteArray& input);

inline void Require(bool holds, const char* property)
{
    if (!holds)
        qFatal("Does not hold: %s", property);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Try(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
