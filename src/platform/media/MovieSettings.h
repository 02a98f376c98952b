// How much work the app puts into its movies.
#pragma once

#include "platform/core/Service.h"

namespace pemby {

enum class MovieDecoding {
    Continuous,
    /// For runs that nobody watches: movies are opened and keep their time, but no frame is decoded unasked.
    OnRequest
};

class MovieSettings : public Service<MovieSettings> {
public:
    explicit MovieSettings(MovieDecoding chosen) : decoding(chosen) {}

    const MovieDecoding decoding;
};

}  // namespace pemby
