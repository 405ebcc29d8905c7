/*
 * Stands in for the HTTP client so that a test decides when and how each request ends. Start wraps
 * the options in a request, keeps one reference in the started list and returns another to the
 * caller. The request stays unfinished until the test answers or fails it, or the code under test
 * aborts it; that code then reads the outcome through IHttpRequest.
 */
#pragma once
// Test double of the HTTP client: keeps every started request for the test to inspect and
// to finish with an answer or a failure.

#include <memory>
#include <vector>

#include "tarsk/network/HttpClient.h"
#include "tarsk/network/Packer.h"

namespace Tarsk::Network::Doubles {

class FakeHttpRequest final : public IHttpRequest {
 public:
  explicit FakeHttpRequest(HttpRequestOptions o) : options(std::move(o)) {}
  void Abort() override {
    // A finished request keeps its result; aborting one that still runs ends it as a network
    // error.
    if (done) return;
    aborted = true;
    done = true;
    networkError = true;
    error = "Request aborted";
  }
  bool IsDone() const override { return done; }
  bool IsHttpError() const override { return httpError; }
  bool IsNetworkError() const override { return networkError; }
  std::string Error() const override { return error; }
  std::int64_t ResponseCode() const override { return status; }
  float Progress() const override { return done ? 1.0f : 0.0f; }
  std::optional<std::string> Text() const override { return text; }

  // Finishes with an encrypted answer of `json` (HTTP errors from 400 on).
  void Answer(const std::string& json, int httpStatus = 200) { AnswerRaw(Packer::EncodeString(json), httpStatus); }
  // The body is stored for HTTP errors too. Status 404 sets the error "HTTP/1.1 404", while 200
  // leaves it untouched.
  void AnswerRaw(std::string body, int httpStatus = 200) {
    done = true;
    status = httpStatus;
    httpError = httpStatus >= 400;
    if (httpError) error = "HTTP/1.1 " + std::to_string(httpStatus);
    text = std::move(body);
  }
  // Leaves status and text alone, so a request that had no answer reports code 0 and no text.
  void FailNetwork(std::string why = "Timeout was reached") {
    done = true;
    networkError = true;
    error = std::move(why);
  }

  HttpRequestOptions options;
  bool done = false;
  bool httpError = false;
  bool networkError = false;
  bool aborted = false;
  std::int64_t status = 0;
  std::string error;
  std::optional<std::string> text;
};

class FakeHttpClient final : public IHttpClient {
 public:
  std::shared_ptr<IHttpRequest> Start(HttpRequestOptions options) override {
    auto request = std::make_shared<FakeHttpRequest>(std::move(options));
    // The shared reference keeps the request readable after the caller has released its own.
    started.push_back(request);
    return request;
  }
  // Needs at least one started request, as back() on an empty vector is undefined.
  FakeHttpRequest& Last() { return *started.back(); }

  std::vector<std::shared_ptr<FakeHttpRequest>> started;
};

}  // namespace Tarsk::Network::Doubles
