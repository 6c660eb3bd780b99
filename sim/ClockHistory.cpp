/*
 * Thins a run's samples as they arrive, keeping those whose step is a multiple of a spacing that
 * doubles whenever the list is full.
 */
#include "sim/ClockHistory.h"

#include <algorithm>

// At least 2: with 0 the test for a full list would never match and the list would grow without
// bound.
ClockHistory::ClockHistory(std::size_t capacity) : m_capacity(std::max<std::size_t>(capacity, 2))
{
    m_kept.reserve(m_capacity);
}

void ClockHistory::restart(const Sample& start)
{
    m_kept.assign(1, start);
    m_latest = start;
    m_step = 0;
    m_spacing = 1;
}

void ClockHistory::add(const Sample& point)
{
    if (m_kept.empty()) {
        restart(point);
        return;
    }
    ++m_step;
    m_latest = point;
    if (m_step % m_spacing != 0)
        return;
    if (m_kept.size() == m_capacity) {
        // Keep the even ones: steps 0, 2·spacing, 4·spacing, ...
        std::size_t kept = 0;
        // With capacity 4, step 4 finds 0, 1, 2, 3 kept; 0 and 2 stay, the spacing becomes 2, and
        // 4 is added.
        for (std::size_t i = 0; i < m_kept.size(); i += 2)
            m_kept[kept++] = m_kept[i];
        m_kept.resize(kept);
        m_spacing *= 2;
        if (m_step % m_spacing != 0)
            return;
    }
    m_kept.push_back(point);
}

std::vector<ClockHistory::Sample> ClockHistory::samples() const
{
    std::vector<Sample> all = m_kept;
    // A latest step that is a multiple of the spacing is in the list already.
    if (!all.empty() && m_step % m_spacing != 0)
        all.push_back(m_latest);
    return all;
}
