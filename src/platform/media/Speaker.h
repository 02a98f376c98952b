// The sound card. Nothing in the app waits for it, so a run is the same with and without one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace pemby {

struct Voice;

/// The window keeps one for as long as it is open; headless runs have none.
class Speaker {
public:
    enum class Kind {
        Real,
        Silent,  ///< Plays to nowhere, and needs no sound card.
    };
    /// Adds its own samples, at the master volume that it is given, to those about to be played. It is called on the
    /// sound card's thread.
    using Feed = std::function<void(std::span<std::int16_t> output, float master)>;

    /// Having no sound card is noted in the log, and is no error.
    explicit Speaker(Kind kind = Kind::Real);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// The one that has an output, or null.
    static Speaker* Open() { return open_; }

    /// The voice is heard from the next `Update`.
    void Start(std::shared_ptr<const Voice> voice);
    /// Follows the voices' starts, stops and volumes. `master` is from 0 to 1.
    void Update(float master);
    /// Once this returns, the earlier feed is not called again.
    void SetFeed(Feed feed);

private:
    struct Output;

    static inline Speaker* open_ = nullptr;
    std::unique_ptr<Output> output_;
};

}  // namespace pemby
