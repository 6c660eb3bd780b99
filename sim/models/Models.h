#pragma once

#include "sim/models/KerrModel.h"
#include "sim/models/NewtonModel.h"
#include "sim/models/SchwarzschildModel.h"

// Calls visit with the model that Model names: the one place that pairs a name with its type.
template <typename Visit>
decltype(auto) withModel(Model model, Visit&& visit)
{
    switch (model) {
    case Model::Newton: return visit(NewtonModel{});
    case Model::Schwarzschild: return visit(SchwarzschildModel{});
    case Model::Kerr: break;
    }
    return visit(KerrModel{});
}
