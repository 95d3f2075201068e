/*
 * Wraps a member function so that it can be run with a list of received values. Each parameter is
 * matched by type with the value at its position, and the operation runs only if all of them
 * match.
 */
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
    // This branch leaves the list alone, because the index of a closing MessageInfo is one past
    // the last value.
    if constexpr (std::is_same_v<Parameter, MessageInfo>) {
        return &info;
    } else {
        return std::get_if<Parameter>(&arguments[index]);
    }
}

template <class... Parameters, std::size_t... index>
auto Arguments([[maybe_unused]] const NetValues& arguments, [[maybe_unused]] const MessageInfo& info,
               std::index_sequence<index...>) {
    // Decaying lets a const std::string& parameter find a std::string value.
    return std::make_tuple(Argument<std::decay_t<Parameters>>(arguments, index, info)...);
}

template <class Self, class... Parameters>
RemoteCall Make(Self& self, void (Self::*operation)(Parameters...)) {
    // Holds a plain reference, so whoever keeps the result must check that the component still
    // exists, as NetworkView::RunCall does.
    return [&self, operation](const NetValues& arguments, const MessageInfo& info) {
        // An operation taking (int, Vec3, MessageInfo) needs two values. This test has to come
        // first, since Argument indexes the list without a check of its own.
        if (arguments.size() != (0U + ... + !std::is_same_v<std::decay_t<Parameters>, MessageInfo>)) {
            return false;
        }
        const auto runIfAllFit = [&](const auto*... argument) {
            const bool allFit = (... && (argument != nullptr));
            if (allFit) {
                (self.*operation)(*argument...);
            }
            return allFit;
        };
        return std::apply(
            runIfAllFit, Arguments<Parameters...>(arguments, info, std::index_sequence_for<Parameters...>{}));
    };
}

}  // namespace remote_call
}  // namespace driftline
