#pragma once

#include <QRandomGenerator>

#include <algorithm>

/// The injected source of chance, repeatable by its seed. Not for keys or tokens.
class Random
{
public:
    explicit Random(quint32 seed = QRandomGenerator::system()->generate())
        : m_generator(seed)
    {
    }

    /// From 0 up to, but not including, `count`; 0 when there is nothing to choose from.
    int Below(qsizetype count) { return count > 0 ? m_generator.bounded(int(count)) : 0; }
    /// From `low` to `high`, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    /// From 0 up to, but not including, 1.
    double Real() { return m_generator.generateDouble(); }
    bool Chance(double probability) { return Real() < probability; }

    /// One of `items`, which must not be empty.
    template <class Items>
    auto Pick(const Items& items)
    {
        return items[Below(std::ssize(items))];
    }

    template <class Items>
    void Shuffle(Items& items)
    {
        std::shuffle(items.begin(), items.end(), m_generator);
    }

private:
    QRandomGenerator m_generator;
};
