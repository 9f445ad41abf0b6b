// clsXMLWeb: the program's small HTTP client for text. It fetches the body of an address, or
// submits name/value pairs to one as a form post or as a query, and returns the response body
// as text (the bytes as they came). The status is never examined: an error page is returned
// like any other. Failures go to the standard error report under the class's name, and the
// result is then the text the call has by then.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Http.h"

class clsXMLWeb {
 public:
  // The client's own limits (a minute, 16 MB), or a caller's tighter ones.
  clsXMLWeb();
  explicit clsXMLWeb(const http::Limits& limits) : limits_(limits) {}

  // The address of the last request (as it was requested), empty before the first.
  std::string URL() const;
  // GET of the address, its surrounding blanks removed.
  std::string GetDataAsString(const std::string& URLString);
  // SubmitMethod 1: form POST of the joined pairs to the address; 2: GET of the address, "?"
  // and the joined pairs, with that full address as the body. Any other method sends nothing
  // and returns the previous response. Pairs are joined as name=value&... unchanged.
  std::string SubmitDataAsString(const std::string& URLString, int32_t SubmitMethod,
                                 const std::vector<std::string>& FormInputArray,
                                 const std::vector<std::string>& FormValueArray);

 private:
  // Opens a new request (dropping the previous response) and sends it.
  void send(const std::string& method, const std::string& address, bool formHeader,
            const std::string& body);
  // The response of the last request; a failed or missing one is a run-time error.
  std::string responseText() const;
  static std::string joinPairs(const std::vector<std::string>& names,
                               const std::vector<std::string>& values);

  http::Limits limits_;
  std::string url_;
  std::optional<std::string> response_;
};
