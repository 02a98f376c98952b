// State of which a running app has exactly one.
#pragma once

#include <stdexcept>

namespace pemby {

/// Makes the one living `T` reachable as `T::Current()`. The engine owns the services, so all their state ends with
/// it and one process can run app after app.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Current() {
        if (!current_) throw std::logic_error("no engine is running");
        return static_cast<T&>(*current_);
    }

protected:
    Service() { current_ = this; }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace pemby
