#include "tools/TraceRun.h"

#include "sim/Math.h"
#include "sim/OrbitHost.h"
#include "sim/Point.h"

#include <charconv>
#include <cstdint>
#include <ostream>

namespace {

constexpr double windowTwoPi = 6.2831853;

// Writes each appended point as a CSV row; the module's state at that moment gives its step's
// tau, r and phi. Nothing is drawn and there is no screen.
class CsvHost : public OrbitHost {
public:
    CsvHost(std::ostream& out, std::ostream& err) : out(out), err(err) {}

    void AppendPoint(const Point& point) override
    {
        out << rows++;
        for (double value : {Math::tau, Math::rn, Math::phi, point.x(), point.y()})
            writeNumber(value);
        out << '\n';
    }
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    void MsgBox(const std::string& text) override { err << "quillon-trace: " << text << '\n'; }
    // Rows count the start as step 0, so the step that failed is the next row's number.
    void Beep() override { failedStep = rows; }

    std::int64_t rowsWritten() const { return rows; }
    std::int64_t stepThatFailed() const { return failedStep; }

private:
    void writeNumber(double value)
    {
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17);
        out << ',';
        out.write(text, result.ptr - text);
    }

    std::ostream& out;
    std::ostream& err;
    std::int64_t rows = 0;
    std::int64_t failedStep = 0;
};

void storeParameters(const TraceOptions& options)
{
    Math::r0 = options.r0;
    Math::OmFrac = options.omFrac;
    Math::a = options.spin;
    Math::gr = options.newton ? 0 : 1;
    Math::tdiv = options.tdiv;
    Math::twopi = windowTwoPi;
}

void advance(const TraceOptions& options)
{
    if (options.orbits) {
        for (std::int64_t turn = 0; turn < *options.orbits && !Math::bad; ++turn)
            Math::StepOneOrbit();
        return;
    }
    for (std::int64_t step = 0; step < options.steps && !Math::bad; ++step)
        Math::DoOne();
}

void reportFailedStep(const CsvHost& host, std::ostream& err)
{
    err << "quillon-trace: ";
    if (Math::rf < 0)
        err << "the particle reached the centre at step " << host.stepThatFailed() << '\n';
    else
        err << "step " << host.stepThatFailed() << " is not finite (a division by zero near a horizon)\n";
}

} // namespace

int runTrace(const TraceOptions& options, std::ostream& out, std::ostream& err)
{
    CsvHost host(out, err);
    Math::SetHost(&host);
    storeParameters(options);
    out << "step,tau,r,phi,x,y\n";

    int status = TraceExit::Completed;
    Math::InitVals();
    if (Math::bad) {
        // With a start point the circle existed but the energy did not; without one the
        // message has already said why.
        if (host.rowsWritten() == 1)
            err << "quillon-trace: the start has no real energy (E² < 0)\n";
        status = TraceExit::CannotStart;
    } else {
        advance(options);
        if (Math::bad)
            reportFailedStep(host, err);
    }
    out.flush();
    Math::SetHost(nullptr);
    return status;
}
