// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/fault_plan.h"

#include <map>
#include <utility>

namespace Runtime {

namespace {

// Planned faults and a running call count for each control and operation; a lookup counts its call
// first, then matches that number against the faults. The keys only view the control names, whose
// text must outlive their entries.
struct Plan {
    std::vector<Fault> faults;
    std::map<std::pair<std::string_view, Operation>, int> calls;
};

Plan &plan()
{
    static Plan instance;
    return instance;
}

} // namespace

void FaultPlan::install(std::vector<Fault> faults)
{
    // Counts start afresh, so onCall is reckoned from this install.
    plan() = Plan{std::move(faults), {}};
    active_ = true;
}

void FaultPlan::clear()
{
    plan() = Plan{};
    active_ = false;
}

int FaultPlan::calls(std::string_view control, Operation operation)
{
    const auto found = plan().calls.find({control, operation});
    return found == plan().calls.end() ? 0 : found->second;
}

std::optional<Status> FaultPlan::lookUp(std::string_view control, Operation operation)
{
    const int call = ++plan().calls[{control, operation}];
    // The first match wins: with onCall 3 and times 2, calls 3 and 4 match and call 5 does not.
    for (const Fault &fault : plan().faults) {
        if (fault.control == control && fault.operation == operation && call >= fault.onCall
            && call < fault.onCall + fault.times)
            return fault.status;
    }
    return std::nullopt;
}

} // namespace Runtime
