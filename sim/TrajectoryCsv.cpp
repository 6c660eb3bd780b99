#include "sim/TrajectoryCsv.h"

#include "sim/Math.h"
#include "sim/OrbitHost.h"
#include "sim/Point.h"

#include <charconv>

namespace TrajectoryCsv {

namespace {

// Rows gather in a buffer this large before they go to the sink: few calls, little memory.
constexpr std::size_t chunkSize = 1 << 20;

// Receives a replayed run's points and writes those of the span as rows. A failed step beeps
// and a start without a circular orbit shows a message in the window; a replay has told the
// user nothing new, so both stay silent here.
class ReplayHost : public OrbitHost {
public:
    ReplayHost(const RunSpan& span, std::string& rows, const Sink& sink)
        : m_span(span), m_rows(rows), m_sink(sink)
    {
    }

    void AppendPoint(const Point& point) override
    {
        if (m_step >= m_span.firstStep && m_ok) {
            appendRow(m_rows, m_step, Math::tau, Math::rn, Math::phi, point.x(), point.y());
            if (m_rows.size() >= chunkSize) {
                m_ok = m_sink(m_rows);
                m_rows.clear();
            }
        }
        ++m_step;
    }
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    void MsgBox(const std::string&) override {}
    void Beep() override {}

    // The step the next stored point will have.
    std::int64_t nextStep() const { return m_step; }
    bool ok() const { return m_ok; }

private:
    const RunSpan& m_span;
    std::string& m_rows;
    const Sink& m_sink;
    std::int64_t m_step = 0;
    bool m_ok = true;
};

// Puts Math back as it was, however the replay ends.
class MathBorrowed {
public:
    MathBorrowed() : m_saved(Math::Save()) {}
    ~MathBorrowed() { Math::Restore(m_saved); }
    MathBorrowed(const MathBorrowed&) = delete;
    MathBorrowed& operator=(const MathBorrowed&) = delete;

private:
    Math::State m_saved;
};

bool replay(const RunSpan& span, std::string& rows, const Sink& sink)
{
    ReplayHost host(span, rows, sink);
    Math::SetHost(&host);
    Math::SetStart(span.start);
    Math::InitVals();
    const std::int64_t end = span.firstStep + span.count;
    while (host.nextStep() < end && !Math::bad && host.ok())
        Math::DoOne();
    return host.ok();
}

} // namespace

void appendNumber(std::string& out, double value)
{
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17);
    out.append(text, result.ptr);
}

void appendRow(std::string& out, std::int64_t step, double tau, double r, double phi, double x,
               double y)
{
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, step);
    out.append(text, result.ptr);
    for (double value : {tau, r, phi, x, y}) {
        out += ',';
        appendNumber(out, value);
    }
    out += '\n';
}

bool write(const std::vector<RunSpan>& spans, const Sink& sink)
{
    std::string rows;
    rows.reserve(chunkSize + 256);
    rows.append(Header);
    const MathBorrowed borrowed;
    for (const RunSpan& span : spans)
        if (!replay(span, rows, sink))
            return false;
    return sink(rows);
}

} // namespace TrajectoryCsv
