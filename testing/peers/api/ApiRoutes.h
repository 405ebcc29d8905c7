#pragma once
// The routes of the server API, taken from the generated records: every call's FuncId, name,
// method, whole path and body keys. Several calls share a method and path; a request goes to
// the one whose body keys it carries (see FindRoute).

#include <string>
#include <string_view>
#include <vector>

#include "tarsk/records/FuncId.h"

namespace Testing {

struct ApiRoute {
  Tarsk::FuncId funcId;
  std::string name;    // "user_update_birthday"
  std::string method;  // "GET" or "POST"
  std::string path;    // "/api/user"
  std::vector<std::string> bodyKeys;  // in body order
};

// Every call, in FuncId order.
const std::vector<ApiRoute>& ApiRoutes();
const ApiRoute* RouteByName(std::string_view name);

struct RouteMatch {
  const ApiRoute* route = nullptr;
  std::string problem;  // why there is none
};

// The call a request is for: the call with this method and whole path; where several share
// them, the one whose body keys are exactly the body's (the lowest FuncId among calls with the
// same keys, as GET "/api/user" of user_get and user_get_local), else the only one whose keys
// hold all of the body's. A path "/api/<call name>" that is no call's path names that call
// directly, whatever the method (the form the transport's own tests use).
RouteMatch FindRoute(std::string_view method, std::string_view path, std::string_view body);

}  // namespace Testing
