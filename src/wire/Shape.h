#pragma once

#include <QMetaEnum>
#include <QMetaSequence>
#include <QMetaType>

#include <vector>

namespace Json {

/// How one C++ type maps to JSON, worked out once from its meta-object. Only the reader and the writer use it.
struct Shape
{
    enum class Kind { Text, Bool, Int, Long, Float, Double, DateTime, Uuid, Enum, Word, List, Record };

    struct Field
    {
        QLatin1String key;
        const Shape* shape = nullptr;
        qsizetype offset = 0;
        bool nullWhenBlank = false;
        /// A text that names someone or something: it is shown on one line, so it is read as one.
        bool isName = false;
        /// For a name that a player or an alliance chose, the longest that one can be; 0 for any other.
        qsizetype longest = 0;
    };

    /// Throws std::logic_error for a type that cannot travel.
    static const Shape& Of(QMetaType type);

    Kind kind = Kind::Text;
    QMetaType type;
    QMetaEnum enumerators;     ///< Of an Enum or a Word.
    QMetaSequence sequence;    ///< Of a List.
    std::vector<Field> fields; ///< Of a Record, in declared order.
};

/// How an unset time travels.
inline constexpr QLatin1String kNoTime("0001-01-01T00:00:00");

} // namespace Json
