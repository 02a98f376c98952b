// The books, movies, games and notices on offer.
#pragma once

#include "platform/storage/Files.h"
#include "server/Form.h"

namespace pemby::server {

class Catalogue {
public:
    /// Reads the file once. Its pictures are paths on this server, and are given out as addresses at `origin`.
    Catalogue(const Path& file, const std::string& origin);

    Json Books(const Form& form) const;
    Json Contents(const Form& form) const;

    bool HasBook(const std::string& level, const std::string& book) const;
    bool HasContent(const std::string& sequence) const;

private:
    std::vector<Json> books_;
    std::vector<Json> contents_;
};

}  // namespace pemby::server
