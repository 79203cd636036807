#pragma once

#include <QTest>

/// Runs the event loop until other threads and real sockets have made `holds` true. The limit only ends a
/// test that has already failed.
template <class Predicate>
[[nodiscard]] bool Eventually(Predicate holds)
{
    return QTest::qWaitFor(holds, 60'000);
}
