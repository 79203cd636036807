#pragma once

#include "ui/feedback/ToastController.h"
#include "wire/Words.h"

#include <QHash>

#include <functional>

#include <optional>

/// What one answer's result word means to the player: the toast and what the screen does about it.
template <class Effect = bool>
struct ResultRow
{
    ToastController::Type type = ToastController::Type::Warning;
    /// Empty: no toast.
    Markup text = {};
    int seconds = 4;
    Effect effect = {};
};

namespace ResultText {
/// "Tell support this code": the text for a code that only support can explain.
Markup Support(const QString& code, Markup::Fonts font = Markup::Fonts::AlataRegular);
} // namespace ResultText

/// The result words of one request, or of a few that share words, each with its row. Build one as a static
/// and let every handler read it:
///
///     static const ResultTable<Remedy> table{{{u"WrongPw"_s, {Error, u"رمز اشتباه است"_s, 4, Remedy::Retry}}}};
///     const Remedy remedy = table.Show(toasts, reply.Result);
///
/// A word is the `Result` of a reply, or its `Data` where that is what the answer names.
///
/// Where the answer's words are a family (`wire/Answers.h`), the rows are a switch over it instead, so that the
/// compiler names a word without a row; `Unknown` takes the unlisted row:
///
///     ResultRow<Remedy> ReportRow(Answers::Report word)
///     {
///         switch (word) {
///         case Answers::Report::Successful: return {Successful, u"گزارش شما ثبت شد"_s};
///         case Answers::Report::Unknown: break;
///         }
///         return {};
///     }
///     static const ResultTable<Remedy> table{&ReportRow, &ResultTable<Remedy>::Silent};
template <class Effect = bool>
class ResultTable
{
public:
    using Row = ResultRow<Effect>;

    /// The row of a word that has none of its own.
    using Unlisted = std::optional<Row> (*)(const QString& word);
    /// The support text of that code, as a 4 s error. Every table's unless it says otherwise.
    static std::optional<Row> Support(const QString& word)
    {
        if (word.isEmpty())
            return std::nullopt;
        return SupportRow(word);
    }
    /// Nothing. The rule of the economy, the chat, letters and alliances, friends, profiles, cosmetics and
    /// rankings: their answers show a toast only for the words they list, support codes too (`SupportCode`).
    static std::optional<Row> Silent(const QString&) { return std::nullopt; }

    /// A listed code that only support can explain: its support text as a 4 s error, and `effect`.
    static std::pair<QString, Row> SupportCode(const QString& code, Effect effect = {})
    {
        return {code, SupportRow(code, effect)};
    }
    /// The same row for a family's case: `return SupportRow(Words::Text(word));`.
    static Row SupportRow(const QString& code, Effect effect = {})
    {
        return {ToastController::Type::LowLevelError, ResultText::Support(code), 4, effect};
    }

    ResultTable(std::initializer_list<std::pair<QString, Row>> rows, Unlisted unlisted = &Support)
        : m_rows(rows)
        , m_unlisted(unlisted)
    {
    }

    /// The rows of a family of words, by a switch over it.
    template <class Word>
    ResultTable(Row (*rows)(Word), Unlisted unlisted = &Support)
        : m_family([rows](const QString& word) -> std::optional<Row> {
            const Word typed = Words::Of<Word>(word);
            if (typed == Word::Unknown)
                return std::nullopt;
            return rows(typed);
        })
        , m_unlisted(unlisted)
    {
    }

    /// The word's row; for an unlisted word, the support row or nothing.
    std::optional<Row> Find(const QString& word) const
    {
        if (m_family) {
            if (std::optional<Row> row = m_family(word))
                return row;
            return m_unlisted(word);
        }
        if (const auto found = m_rows.constFind(word); found != m_rows.constEnd())
            return *found;
        return m_unlisted(word);
    }

    bool Lists(const QString& word) const { return m_family ? m_family(word).has_value() : m_rows.contains(word); }

    /// Shows the word's toast, if any, and gives its effect; an unlisted word has the default effect.
    Effect Show(ToastController& toasts, const QString& word) const
    {
        const std::optional<Row> row = Find(word);
        if (!row)
            return {};
        if (!row->text.IsEmpty())
            toasts.AddToast(row->type, row->text, row->seconds);
        return row->effect;
    }

private:
    QHash<QString, Row> m_rows;
    /// The row of a word that the family lists.
    std::function<std::optional<Row>(const QString&)> m_family;
    Unlisted m_unlisted;
};

namespace ResultText {
/// "ResultReportPlayer": the answer to a report sent from the menu or from a table.
const ResultTable<>& Reports();
} // namespace ResultText
