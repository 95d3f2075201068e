#pragma once

#include <functional>
#include <tuple>

#include "engine/net/client/state_stream.h"

namespace driftline {

/// Runs an operation with received arguments; false, and nothing runs, when they are not what it takes.
using RemoteCall = std::function<bool(const NetValues& arguments, const MessageInfo& info)>;

namespace remote_call {

template <class Parameter>
const Parameter* Argument(const NetValues& arguments, std::size_t index, const MessageInfo& info) {
    if constexpr (std::is_same_v<Parameter, MessageInfo>) {
        return &info;
    } else {
        return std::get_if<Parameter>(&arguments[index]);
    }
}

template <class Self, class... Parameters>
RemoteCall Make(Self& self, void (Self::*operation)(Parameters...)) {
    return [&self, operation](const NetValues& arguments, const MessageInfo& info) {
        if (arguments.size() != (0U + ... + !std::is_same_v<std::decay_t<Parameters>, MessageInfo>)) {
            return false;
        }
        [[maybe_unused]] std::size_t index = 0;
        const std::tuple typed{Argument<std::decay_t<Parameters>>(arguments, index++, info)...};
        const auto runIfAllFit = [&](const auto*... argument) {
            const bool allFit = (... && (argument != nullptr));
            if (allFit) {
                (self.*operation)(*argument...);
            }
            return allFit;
        };
        return std::apply(runIfAllFit, typed);
    };
}

}  // namespace remote_call
}  // namespace driftline
