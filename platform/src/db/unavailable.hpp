#pragma once

#include "db/database.hpp"

namespace meridel::platform {

/// The database cannot be reached at the moment (its server is down or restarting, the network
/// to it is cut). Unlike other database errors it passes: the HTTP layer answers 503 with
/// `Retry-After`, and the next request tries again.
class DatabaseUnavailable : public DatabaseError {
  public:
    using DatabaseError::DatabaseError;
};

}  // namespace meridel::platform
