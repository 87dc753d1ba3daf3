// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/core/fault_plan.h"

#include "runtime/core/runtime_error.h"

namespace Runtime {

void FaultPlan::install(std::vector<Fault> faults)
{
    faults_ = std::move(faults);
    // Counts start over, so a fault's onCall is relative to the latest install.
    calls_.clear();
    active_ = true;
}

void FaultPlan::clear()
{
    faults_.clear();
    calls_.clear();
    active_ = false;
}

int FaultPlan::calls(std::string_view control, Operation operation) const
{
    const auto found = calls_.find(std::pair{std::string(control), operation});
    return found == calls_.end() ? 0 : found->second;
}

std::optional<Status> FaultPlan::lookUp(std::string_view control, Operation operation)
{
    // Counted before matching, so the first ask is call 1 and failing calls count too. With onCall
    // 2 and times 3, calls 2, 3 and 4 fail and call 5 passes; where faults overlap, the first in
    // the list wins.
    const int call = ++calls_[std::pair{std::string(control), operation}];
    for (const Fault &fault : faults_) {
        if (fault.control == control && fault.operation == operation && call >= fault.onCall
            && call < fault.onCall + fault.times)
            return fault.status;
    }
    return std::nullopt;
}

void raisePlannedFault(FaultPlan &plan, Operation operation)
{
    // The empty name matches only faults planned with an empty control.
    if (const auto fault = plan.injected("", operation))
        raise(*fault, "", operation);
}

} // namespace Runtime
