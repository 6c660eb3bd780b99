#pragma once

#include "graphics/Types.h"

// A scroll bar that pans a Graph's picture, as the graph sets it up: it runs from 0 to its
// maximum, in steps of singleStep and pageStep, and is disabled while there is nothing to pan.
// The platform's scroll bar reports the user's moves to Graph::HandleHScroll or HandleVScroll.
class ScrollBar {
public:
    virtual ~ScrollBar() = default;

    virtual void SetSteps(Integer singleStep, Integer pageStep) = 0;
    virtual void SetMaximum(Integer maximum) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};
