#pragma once

#include <QTest>

#include <cstdint>

// Starts whose orbits stay bound, one per kind of geometry, as rows of a data table with the
// columns r0, omFrac, a and gr: a Newtonian ellipse, a precessing Schwarzschild orbit, Kerr
// orbits prograde close in and farther out, and a retrograde one against a fast spin.
inline void addBoundStartRows()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");
    QTest::addColumn<std::int64_t>("gr");

    QTest::newRow("newton") << 15.0 << 0.8 << 0.0 << std::int64_t(0);
    QTest::newRow("schwarzschild") << 15.0 << 0.9 << 0.0 << std::int64_t(1);
    QTest::newRow("kerr prograde close in") << 5.0 << 0.95 << 0.9 << std::int64_t(1);
    QTest::newRow("kerr prograde") << 12.0 << 0.9 << 0.5 << std::int64_t(1);
    QTest::newRow("kerr retrograde") << 20.0 << -0.95 << 0.9 << std::int64_t(1);
}
