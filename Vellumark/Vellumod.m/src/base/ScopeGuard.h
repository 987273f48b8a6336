#pragma once

#include <utility>

#include "base/Checks.h"
#include "system/TevError.h"

/// Runs an action on every exit from its scope, unless dismissed. An error that the action raises is only
/// logged: it may be running because another one is on its way to the caller.
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : action_(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    ~ScopeGuard() {
        try {
            if (armed_) action_();
        } catch (const TevError& error) {
            FailCheck(error.what());
        }
    }

    void Dismiss() { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};
