#pragma once

#include "RecordingGraphics.h"
#include "RecordingServices.h"
#include "plot/Axis.h"
#include "plot/Graph.h"

#include <memory>

// A graph whose context records every call, with a fixed frame, on which the tests make axes
// the way the graph makes its own. Messages are recorded instead of shown.
struct AxisTestFrame {
    AxisTestFrame() { graph.GT = &gt; }

    void setFrame(Integer left, Integer top, Integer width, Integer height)
    {
        graph.setFrame(left, top, width, height);
    }

    // An axis of the given edge, initialised, given the range and the frame, and enabled.
    std::unique_ptr<Axis> axis(Integer type, double min, double max, Integer minTPix = 7)
    {
        auto a = std::make_unique<Axis>();
        a->InitOK(type, true, &graph);
        a->SetRange(min, max);
        a->SetMinTPix(minTPix);
        a->SetCoords();
        a->Enable();
        return a;
    }

    ScopedRecordingServices messages;
    RecordingGraphics gt;
    Graph graph;
};
