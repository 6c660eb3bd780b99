#include "io/TrajectoryCsv.h"

#include "sim/Math.h"
#include "sim/OrbitHost.h"
#include "sim/OrbitObserver.h"
#include "sim/OrbitPhysics.h"
#include "sim/Point.h"

#include "compat/JThread.h"
#include "compat/NumberChars.h"
#include "compat/UsableCores.h"

#include <algorithm>
#include <charconv>

namespace TrajectoryCsv {

namespace {

// One row's numbers, kept until a block of them is formatted.
struct Numbers {
    std::int64_t step;
    double tau, r, phi, x, y, t;
};

// Formats rows in blocks, each block's share split among the cores this process may run on
// (formatting 17 digits is the largest part of an export's work; the replay is a small part), and
// hands the text on in order, so the bytes are the same however many cores did the work.
class BlockWriter {
public:
    explicit BlockWriter(const Sink& sink) : m_sink(sink)
    {
        m_rows.reserve(blockRows);
        m_texts.resize(std::min(usableCores(), maxThreads));
    }

    void add(const Numbers& row)
    {
        m_rows.push_back(row);
        if (m_rows.size() == blockRows)
            flush();
    }

    // Formats and hands on what has been added; false once the sink has failed.
    bool flush()
    {
        if (!m_ok || m_rows.empty())
            return m_ok;
        const std::size_t parts = m_texts.size();
        const std::size_t share = (m_rows.size() + parts - 1) / parts;
        auto format = [this, share](std::size_t part) {
            std::string& text = m_texts[part];
            text.clear();
            const std::size_t end = std::min(m_rows.size(), (part + 1) * share);
            for (std::size_t i = part * share; i < end; ++i) {
                const Numbers& n = m_rows[i];
                appendRow(text, n.step, n.tau, n.r, n.phi, n.x, n.y, n.t);
            }
        };
        {
            std::vector<compat::jthread> helpers;
            for (std::size_t part = 1; part < parts; ++part)
                helpers.emplace_back(format, part);
            format(0);
        } // the helpers have finished
        for (const std::string& text : m_texts)
            if (m_ok && !text.empty())
                m_ok = m_sink(text);
        m_handed += std::int64_t(m_rows.size());
        m_rows.clear();
        return m_ok;
    }

    bool ok() const { return m_ok; }
    // The rows handed to the sink so far.
    std::int64_t handed() const { return m_handed; }

private:
    static constexpr std::size_t blockRows = 1 << 16; // about 7 MB of text
    static constexpr unsigned maxThreads = 8;

    const Sink& m_sink;
    std::vector<Numbers> m_rows;
    std::vector<std::string> m_texts; // one per part, reused from block to block
    bool m_ok = true;
    std::int64_t m_handed = 0;
};

// Receives a replayed run's points and hands those of the span on as rows. A failed step beeps
// and a start without a circular orbit shows a message in the window; a replay has told the
// user nothing new, so both stay silent here.
class ReplayHost : public OrbitHost {
public:
    ReplayHost(Math& sim, const RunSpan& span, BlockWriter& rows)
        : m_sim(sim),
          m_span(span),
          m_rows(rows),
          m_nudges(span.nudges)
    {
    }

    void AppendPoint(const Point& point) override
    {
        if (m_step == 0)
            m_clock.restart(OrbitPhysics::currentOrbit(m_sim), m_sim.dtau);
        else
            m_clock.addPoint(m_sim.rn, m_sim.phi, m_sim.dr);
        if (m_step >= m_span.firstStep)
            m_rows.add({m_step, m_sim.tau, m_sim.rn, m_sim.phi, point.x(), point.y(), m_clock.t()});
        if (const std::optional<OrbitPhysics::Orbit> pushed = m_nudges.applyAfter(m_sim, m_step))
            m_clock.nudged(*pushed);
        ++m_step;
    }
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    void MsgBox(const std::string&) override {}
    void Beep() override {}

    // The step the next stored point will have.
    std::int64_t nextStep() const { return m_step; }

private:
    Math& m_sim;
    const RunSpan& m_span;
    BlockWriter& m_rows;
    Nudging::Schedule m_nudges;
    OrbitObserver m_clock; // the coordinate time, as the window's record keeps it
    std::int64_t m_step = 0;
};

// Progress is told between steps, never from inside one.
bool replay(const RunSpan& span, BlockWriter& rows, const Progress& progress)
{
    Math sim;
    ReplayHost host(sim, span, rows);
    sim.SetHost(&host);
    sim.SetStart(span.start);
    sim.InitVals();
    const std::int64_t end = span.firstStep + span.count;
    std::int64_t reported = rows.handed();
    while (host.nextStep() < end && !sim.bad && rows.ok()) {
        sim.DoOne();
        if (progress && rows.handed() != reported) {
            reported = rows.handed();
            if (!progress(reported))
                return false;
        }
    }
    return rows.ok();
}

} // namespace

namespace {
// The longest shortest form of a double: "-2.2250738585072014e-308".
constexpr std::size_t numberLength = 24;
} // namespace

void appendNumber(std::string& out, double value)
{
    char text[numberLength];
    out.append(text, compat::to_chars(text, text + numberLength, value).ptr);
}

void appendRow(std::string& out, std::int64_t step, double tau, double r, double phi, double x, double y,
               std::optional<double> t)
{
    // The row is put together here and appended once: an export writes millions of them.
    constexpr std::size_t stepLength = 20;
    char row[stepLength + 6 * (1 + numberLength) + 1];
    char* const last = row + sizeof row;
    char* end = std::to_chars(row, row + stepLength, step).ptr;
    for (double value : {tau, r, phi, x, y}) {
        *end++ = ',';
        end = compat::to_chars(end, last, value).ptr;
    }
    if (t) {
        *end++ = ',';
        end = compat::to_chars(end, last, *t).ptr;
    }
    *end++ = '\n';
    out.append(row, end);
}

bool write(const std::vector<RunSpan>& spans, const Sink& sink, const Progress& progress)
{
    if (!sink(Header))
        return false;
    BlockWriter rows(sink);
    for (const RunSpan& span : spans)
        if (!replay(span, rows, progress))
            return false;
    return rows.flush();
}

} // namespace TrajectoryCsv
