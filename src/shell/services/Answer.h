// What a completed request hands to those who wait for it.
#pragma once

#include <variant>

#include "platform/core/Event.h"
#include "shell/services/AccountRecords.h"
#include "shell/services/ContentRecords.h"

namespace pemby {

/// The record of the request's kind, or the error result.
struct Answer {
    std::variant<UISResultModel, UserM, UserModel, ContentsModel, ProductsModel> record;

    /// The error result: a `UISResultModel` whose one entry has the result "error".
    static Answer Error(std::string reason = kResultError) {
        return {UISResultModel{{UISResult{kResultError, std::move(reason)}}}};
    }

    /// Null when it is a record of another type.
    template <class Record>
    const Record* As() const {
        return std::get_if<Record>(&record);
    }

    bool IsError() const {
        const auto* plain = As<UISResultModel>();
        return plain && !plain->UISResult.empty() && plain->First().result == kResultError;
    }
};

using DataLoadCompEvent = Event<const Answer&>;

}  // namespace pemby
