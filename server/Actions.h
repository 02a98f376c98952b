// The form requests. Each works within one transaction, and throws `Refusal` to turn its request down.
#pragma once

#include "server/Catalogue.h"
#include "server/Database.h"
#include "server/Form.h"

namespace pemby::server {

/// What the requests work on.
struct Store {
    Store(const Path& stateFolder, Catalogue offer);

    Database database;
    const Catalogue catalogue;
    const Path outbox;
};

/// The answer to the request for `action` ("UserMngAction") with the form's "cmd"; null when there is no such request.
Json Perform(Store& store, std::string_view action, const Form& form);

// Each gives an object with a "message", and with the fields of its record if it has one.

namespace Accounts {
Json CheckAddress(Store& store, const Form& form);
Json SignUp(Store& store, const Form& form);
Json LogIn(Store& store, const Form& form);
Json LogOut(Store& store, const Form& form);
Json Edit(Store& store, const Form& form);
Json ResetPassword(Store& store, const Form& form);

/// Throws `Refusal` unless there is such an account.
void Require(Store& store, const std::string& account);
}  // namespace Accounts

namespace Children {
Json Add(Store& store, const Form& form);
Json Edit(Store& store, const Form& form);
Json CompleteLesson(Store& store, const Form& form);
Json CompleteMovie(Store& store, const Form& form);
Json CurrentLesson(Store& store, const Form& form);
/// Gives a page of records instead.
Json List(Store& store, const Form& form);

/// The child's record. Throws `Refusal` unless the child is that account's.
Json Require(Store& store, const std::string& account, const std::string& child);
}  // namespace Children

}  // namespace pemby::server
