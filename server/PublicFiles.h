// Serves the files of one folder: version records, level packs, pictures and movies.
#pragma once

#include "platform/storage/Files.h"
#include "server/Listener.h"

namespace pemby::server {

/// Streams the file that the request's path names below `root`, or the range asked of it. Whatever is no regular file
/// inside `root`, once links are followed, is not found.
void ServeFile(const Path& root, const httplib::Request& request, httplib::Response& response);

}  // namespace pemby::server
