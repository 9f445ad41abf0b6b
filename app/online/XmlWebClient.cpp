// Each request runs through the platform's HTTP layer with its limits; a request that cannot
// be made leaves no response, and reading the response then fails as the request object's
// would.
#include "online/XmlWebClient.h"

#include "platform/ErrorReport.h"
#include "platform/Http.h"

namespace {

// Sends one request at a time and keeps its body for the caller. The public calls run as numbered
// steps under the error report: they note the address in url_, let send fill response_, and read
// that back through responseText. The response stays in the object between calls, so send has to
// clear it before each request.
constexpr const char* kClass = "clsXMLWeb";
constexpr int kPairLimit = 32767;  // the pair counter is 16 bits

http::Limits clientLimits() {
  http::Limits limits;
  limits.totalMs = 60000;
  limits.idleMs = 30000;
  limits.maxBytes = 16 * 1024 * 1024;
  return limits;
}

// Removes blanks only; tabs and line breaks at the ends stay in the address.
std::string trimmedSpaces(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

clsXMLWeb::clsXMLWeb() : limits_(clientLimits()) {}

std::string clsXMLWeb::URL() const {
  std::string address;
  errorreport::run(kClass, "URL[Get]", [&] { address = url_; });
  return address;
}

void clsXMLWeb::send(const std::string& method, const std::string& address, bool formHeader,
                     const std::string& body) {
  // Dropped before the request goes out, so that after a failure responseText raises an error
  // instead of returning the previous answer.
  response_.reset();
  http::Request request;
  request.method = method;
  request.url = address;
  request.body = body;
  request.limits = limits_;
  if (formHeader) request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  const http::Response response = http::fetch(request);
  // Tests whether the exchange was completed, not its status, so the body of an error page is
  // stored as well.
  if (!response.done())
    throw RuntimeError(-2146697211, "The request for " + address + " failed: " + response.error);
  response_ = response.body;
}

std::string clsXMLWeb::responseText() const {
  if (!response_)
    throw RuntimeError(-1072896663,
                       "The data necessary to complete this operation is not yet "
                       "available.");
  return *response_;
}

std::string clsXMLWeb::joinPairs(const std::vector<std::string>& names,
                                 const std::vector<std::string>& values) {
  if (names.size() > static_cast<size_t>(kPairLimit)) throw RuntimeError(6, "Overflow");
  if (names.empty()) throw RuntimeError(5, "Invalid procedure call or argument");
  // Surplus values are ignored, missing ones are an error: names a, b with values 1, 2, 3 give
  // "a=1&b=2".
  if (values.size() < names.size()) throw RuntimeError(9, "Subscript out of range");
  std::string joined;
  for (size_t i = 0; i < names.size(); ++i) joined += names[i] + "=" + values[i] + "&";
  // Takes off the last "&"; the text cannot be empty here, because an empty list of names was
  // turned away above.
  joined.pop_back();
  return joined;
}

std::string clsXMLWeb::GetDataAsString(const std::string& URLString) {
  std::string result;
  const errorreport::Steps step(kClass, "GetDataAsString");
  step(1, [&] { url_ = trimmedSpaces(URLString); });
  step(2, [&] { send("GET", url_, false, {}); });
  step(3, [&] { result = responseText(); });
  return result;
}

std::string clsXMLWeb::SubmitDataAsString(const std::string& URLString, int32_t SubmitMethod,
                                          const std::vector<std::string>& FormInputArray,
                                          const std::vector<std::string>& FormValueArray) {
  std::string result;
  const errorreport::Steps step(kClass, "SubmitDataAsString");
  if (SubmitMethod == 1) {
    std::string pairs;
    step(1, [&] { url_ = URLString; });
    step(2, [&] { pairs = joinPairs(FormInputArray, FormValueArray); });
    step(3, [&] { send("POST", URLString, true, pairs); });
  } else if (SubmitMethod == 2) {
    std::string pairs;
    // The pairs are joined before url_ is set, since here they are part of the address that URL()
    // returns.
    step(1, [&] { pairs = joinPairs(FormInputArray, FormValueArray); });
    const std::string full = URLString + "?" + pairs;
    step(2, [&] { url_ = full; });
    step(3, [&] { send("GET", full, true, full); });
  }
  // Shared by all methods: a method other than 1 or 2 has sent nothing, so this reads what an
  // earlier request left, or fails if there is none.
  step(4, [&] { result = responseText(); });
  return result;
}
