// Events with any number of subscribers.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Callback.h"

namespace pemby {

/// Calls its subscribers in the order they came. While it is being raised they may unsubscribe, subscribe (from the
/// next raising on) or destroy the event itself. A subscriber whose owner is gone is dropped.
template <class... Args>
class Event {
public:
    void operator+=(Callback<Args...> callback) {
        std::erase_if(subscribers_, [](const auto& subscriber) { return !subscriber->Alive(); });
        if (callback) subscribers_.push_back(std::make_shared<Callback<Args...>>(std::move(callback)));
    }

    /// Removes the latest subscription of a member function: `DataLoadComp -= Bind(&Screen::OnAnswer)`.
    void operator-=(const Callback<Args...>& callback) {
        const auto found = std::find_if(subscribers_.rbegin(), subscribers_.rend(),
                                        [&](const auto& subscriber) { return subscriber->SameAs(callback); });
        if (found != subscribers_.rend()) **found = nullptr;
    }

    void Clear() {
        for (const auto& subscriber : subscribers_) *subscriber = nullptr;
    }

    bool HasSubscribers() const {
        return std::any_of(subscribers_.begin(), subscribers_.end(), [](const auto& one) { return one->Alive(); });
    }

    void Raise(Args... args) const {
        const auto current = subscribers_;
        for (const auto& subscriber : current) (*subscriber)(args...);
    }

private:
    std::vector<std::shared_ptr<Callback<Args...>>> subscribers_;
};

}  // namespace pemby
