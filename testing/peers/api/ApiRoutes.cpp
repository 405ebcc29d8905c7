/*
 * Builds a table of API routes from the generated send types and resolves a request to one entry.
 * The table is filled on first use and only read afterwards, so the route pointers handed out stay
 * valid until program exit. Lookup narrows by method and path, and turns to the body keys only
 * when several calls remain. Failure is a null route with a text.
 */
#include "peers/api/ApiRoutes.h"

#include <algorithm>
#include <set>

#include "system/Json.h"

#include "tarsk/records/RecordFields.h"
#include "tarsk/records/RecvPayloads.h"
#include "tarsk/records/SendParams.h"

namespace Testing {
namespace {

std::vector<ApiRoute> MakeRoutes() {
  std::vector<ApiRoute> routes;
  Tarsk::ForEachSendType([&routes]<class Send>(std::type_identity<Send>) {
    ApiRoute route{Send::kFuncId, std::string(Tarsk::RecvTraits<Send::kFuncId>::Envelope::kName),
                   std::string(Send::kMethod), std::string(Send::kPath), {}};
    // Only the field names matter here; the sample exists because the visitor needs an object to
    // walk.
    Send sample;
    Tarsk::VisitFields(sample, [&route](const char* key, const auto&) { route.bodyKeys.emplace_back(key); });
    routes.push_back(std::move(route));
  });
  return routes;
}

std::string Join(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : ", ") + w;
  return text;
}

}  // namespace

const std::vector<ApiRoute>& ApiRoutes() {
  static const std::vector<ApiRoute> routes = MakeRoutes();
  return routes;
}

const ApiRoute* RouteByName(std::string_view name) {
  for (const auto& r : ApiRoutes())
    if (r.name == name) return &r;
  return nullptr;
}

RouteMatch FindRoute(std::string_view method, std::string_view path, std::string_view body) {
  const std::string where = std::string(method) + " " + std::string(path);
  std::vector<const ApiRoute*> candidates;
  for (const auto& r : ApiRoutes())
    if (r.method == method && r.path == path) candidates.push_back(&r);
  if (candidates.empty()) {
    // "/api/user_get" is looked up as "user_get".
    constexpr std::string_view Prefix = "/api/";
    if (path.starts_with(Prefix))
      if (const auto* named = RouteByName(path.substr(Prefix.size()))) return {named, {}};
    return {nullptr, "no call answers " + where};
  }
  // A sole candidate wins before the body is parsed, so even malformed JSON is accepted here.
  if (candidates.size() == 1) return {candidates.front(), {}};

  std::set<std::string> keys;
  if (!body.empty()) {
    // With exceptions off, bad JSON gives a discarded value, which also fails the object test
    // below.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return {nullptr, "the body of " + where + " is not a JSON object"};
    for (const auto& item : json.items()) keys.insert(item.key());
  }
  for (const auto* r : candidates)
    if (std::set<std::string>(r->bodyKeys.begin(), r->bodyKeys.end()) == keys) return {r, {}};
  std::vector<const ApiRoute*> holding;
  // With keys {a} and candidates {a, b} and {c}, only the first holds them. An empty key set fits
  // every candidate.
  for (const auto* r : candidates)
    if (std::all_of(keys.begin(), keys.end(), [&](const std::string& k) {
          return std::find(r->bodyKeys.begin(), r->bodyKeys.end(), k) != r->bodyKeys.end();
        }))
      holding.push_back(r);
  if (holding.size() == 1) return {holding.front(), {}};
  std::vector<std::string> names;
  for (const auto* r : (holding.empty() ? candidates : holding)) names.push_back(r->name);
  return {nullptr, where + ": the body keys {" + Join({keys.begin(), keys.end()}) + "} fit " +
                       (holding.empty() ? "none" : "several") + " of " + Join(names)};
}

}  // namespace Testing
