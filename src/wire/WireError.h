#pragma once

#include <QString>

#include <stdexcept>

/// Something from the wire could not be read. The text says where and why, never what: it is safe to log.
class WireError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit WireError(const QString& reason)
        : std::runtime_error(reason.toStdString())
    {
    }
};
