/*
 * Moves an index through Choices and refuses any move that would leave the table, so stepsPerTick
 * can look it up without a check.
 */
#include "session/RunSpeed.h"

#include <algorithm>

bool RunSpeed::setStepsPerTick(int steps)
{
    const auto* found = std::find(Choices.begin(), Choices.end(), steps);
    if (found == Choices.end())
        return false;
    m_choice = static_cast<std::size_t>(found - Choices.begin());
    return true;
}

bool RunSpeed::faster()
{
    if (m_choice + 1 == Choices.size())
        return false;
    ++m_choice;
    return true;
}

bool RunSpeed::slower()
{
    if (m_choice == 0)
        return false;
    --m_choice;
    return true;
}
