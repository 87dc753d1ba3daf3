// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/core/operation.h"
#include "runtime/core/status.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Runtime {

// "Operation X of control Y fails with status S on call N (and the next times - 1 calls)."
struct Fault {
    std::string control;
    Operation operation;
    Status status;
    int onCall = 1;
    int times = 1;
};

// Test seam: every operation asks the running program's plan before it acts. With no plan
// installed the question is one test of a flag.
class FaultPlan {
public:
    void install(std::vector<Fault> faults);
    void clear();

    std::optional<Status> injected(std::string_view control, Operation operation)
    {
        if (!active_) [[likely]]
            return std::nullopt;
        return lookUp(control, operation);
    }

    // How often the operation of the control has asked since the plan was installed: tests count
    // operations with a plan that makes none fail.
    int calls(std::string_view control, Operation operation) const;

private:
    std::optional<Status> lookUp(std::string_view control, Operation operation);

    bool active_ = false;
    std::vector<Fault> faults_;
    std::map<std::pair<std::string, Operation>, int> calls_;
};

// Asked by a statement that belongs to no control and returns no status (MsgBox, Time, the time
// text) before it acts: raises the run-time error for the failure the plan has for it now, if any.
void raisePlannedFault(FaultPlan &plan, Operation operation);

} // namespace Runtime
