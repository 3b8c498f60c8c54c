// SPDX-License-Identifier: MIT

#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

namespace forms {

// An event handler: a method of a form, bound to it, taking the event's arguments.
template <class... TParameters> using THandler = std::function<void(TParameters...)>;

// The handlers a form publishes under their names, for its description to wire to its events.
// A handler is found only with the very parameters it was published with, so an event can never
// call a method with arguments of other types.
class TPublishedHandlers {
public:
    template <class... TParameters>
    void Publish(std::string Name, std::type_identity_t<THandler<TParameters...>> Handler) {
        Handlers.insert_or_assign(std::move(Name), std::move(Handler));
    }

    // Empty if no handler of that name takes these parameters.
    template <class... TParameters> THandler<TParameters...> Find(const std::string& Name) const {
        const auto Found = Handlers.find(Name);
        if (Found == Handlers.end())
            return {};
        const auto* Handler = std::any_cast<THandler<TParameters...>>(&Found->second);
        return Handler ? *Handler : THandler<TParameters...>{};
    }

private:
    std::map<std::string, std::any, std::less<>> Handlers;
};

} // namespace forms
