// One request at a time per call, each in its own event loop that ends at the first of: the
// reply finished, a limit passed, the sink refused. The loop is a nested event loop of the
// window thread, so everything else of the program keeps running meanwhile.
#include "platform/Http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "platform/Events.h"
#include "platform/Text1252.h"

namespace http {
namespace {

constexpr int kMaxRedirects = 5;
constexpr qint64 kReadBufferBytes = 256 * 1024;

// One manager serves all requests here and is never deleted, so connections can be reused between
// calls. The proxy choice is process-wide and is set before the manager exists.
QNetworkAccessManager& manager() {
  static QNetworkAccessManager* instance = [] {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    auto* made = new QNetworkAccessManager;
    // Replies stay with the caller: run holds each in a unique_ptr, and an automatic deletion
    // would free it a second time.
    made->setAutoDeleteReplies(false);
    return made;
  }();
  return *instance;
}

bool isWebUrl(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

QUrl toUrl(std::string_view text) {
  return QUrl(text1252::toQString(std::string(text)), QUrl::TolerantMode);
}

// Runs one request; `take` receives every piece of the body as it arrives.
Response run(const Request& request, const std::function<bool(std::string_view)>& take,
             int pieceBytes) {
  Response response;
  const QUrl url = toUrl(request.url);
  // Tested before anything is sent, so a bad address opens no connection and leaves status at 0
  // and contentLength at -1.
  if (!isWebUrl(url)) {
    response.outcome = Outcome::BadAddress;
    response.error = "not an http or https address";
    return response;
  }
  QNetworkRequest networkRequest(url);
  // Qt holds each redirect until redirectAllowed is emitted, which leaves the decision to the
  // redirected handler below.
  networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::UserVerifiedRedirectPolicy);
  networkRequest.setMaximumRedirectsAllowed(kMaxRedirects);
  // Zero would switch Qt's transfer timeout off, so a limit of zero or less becomes one
  // millisecond.
  networkRequest.setTransferTimeout(std::max(1, request.limits.idleMs));
  networkRequest.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Morvek4Pro"));
  for (const auto& [name, value] : request.headers)
    networkRequest.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));

  const QByteArray body = QByteArray::fromStdString(request.body);
  // The method is compared exactly: only "GET" with an empty body takes the plain path. Other
  // methods, and a GET that carries a body, go out as custom requests, even when the body is
  // empty.
  std::unique_ptr<QNetworkReply> reply(
      request.method == "GET" && body.isEmpty()
          ? manager().get(networkRequest)
          : manager().sendCustomRequest(networkRequest, QByteArray::fromStdString(request.method),
                                        body));

  // A small read buffer keeps each pass of the event loop short on a fast connection: the
  // reply takes no more from the socket until what it holds has been handed on.
  reply->setReadBufferSize(kReadBufferBytes);
  QEventLoop loop;
  bool ended = false;
  // The first outcome wins. Later signals find ended set and can't overwrite the outcome or its
  // error text.
  auto finish = [&](Outcome outcome, const std::string& error) {
    if (ended) return;
    ended = true;
    response.outcome = outcome;
    response.error = error;
    loop.quit();
  };
  // The outcome must be recorded before the abort: abort emits finished at once, and that handler
  // would otherwise report the cancellation as a timeout.
  auto stop = [&](Outcome outcome, const std::string& error) {
    finish(outcome, error);
    reply->abort();
  };

  QObject::connect(reply.get(), &QNetworkReply::redirected, &loop, [&](const QUrl& target) {
    if (isWebUrl(target))
      Q_EMIT reply->redirectAllowed();
    else
      stop(Outcome::BadAddress, "redirected to an address that is not http or https");
  });
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) response.contentLength = length.toLongLong();
    // Ends an oversized transfer before its body is read. A length equal to the limit passes, and
    // so does the -1 of an unannounced length, which drain then checks by counting.
    if (response.contentLength > request.limits.maxBytes)
      stop(Outcome::TooLarge, "the announced body passes the size limit");
  });
  // Hands on what the reply has buffered, in pieces of at most pieceBytes. It runs on each
  // readyRead and once more from finished.
  const auto drain = [&] {
    if (ended) return;
    // Redirect bodies are not part of the answer.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() >= 300 && status.toInt() < 400) {
      reply->readAll();
      return;
    }
    while (!ended && reply->bytesAvailable() > 0) {
      const QByteArray piece = reply->read(pieceBytes);
      // The piece that would cross the limit is neither counted nor handed on. With a limit of
      // 1000 and 900 received, a piece of 100 is taken but one of 101 ends the request with
      // received still 900.
      if (response.received + piece.size() > request.limits.maxBytes) {
        stop(Outcome::TooLarge, "the body passes the size limit");
        return;
      }
      // Counted before the receiver sees it, so received includes a piece that is then refused.
      response.received += piece.size();
      if (!take(std::string_view(piece.constData(), static_cast<size_t>(piece.size())))) {
        stop(Outcome::Refused, "the transfer was stopped");
        return;
      }
    }
  };
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, drain);
  const auto finished = [&] {
    if (ended) return;
    // Bytes can still be buffered when the reply finishes, so they are taken before the outcome is
    // settled. This may itself end the request, by size or refusal, hence the second test of
    // ended.
    drain();
    if (ended) return;
    const QNetworkReply::NetworkError error = reply->error();
    // An error status still brings its page: the answer is the page.
    const bool statusPage = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
                            ((error >= QNetworkReply::ContentAccessDenied &&
                              error <= QNetworkReply::UnknownContentError) ||
                             (error >= QNetworkReply::InternalServerError &&
                              error <= QNetworkReply::UnknownServerError));
    // A 404, for example, gives a content error with a status present, so the outcome is Done with
    // status 404. Callers that need success must look at status as well as done().
    if (error == QNetworkReply::NoError || statusPage)
      finish(Outcome::Done, {});
    else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
      finish(Outcome::TimedOut, "no answer within the time limit");
    else if (error == QNetworkReply::ProtocolUnknownError ||
             error == QNetworkReply::InsecureRedirectError)
      finish(Outcome::BadAddress, reply->errorString().toStdString());
    else
      finish(Outcome::NoAnswer, reply->errorString().toStdString());
  };
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, finished);
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop,
                   [&] { stop(Outcome::TimedOut, "no whole answer within the time limit"); });
  deadline.start(std::max(1, request.limits.totalMs));

  // A reply that is already finished will not emit finished again, so its handler is called
  // directly instead of waiting in the loop.
  if (!reply->isFinished()) {
    const events::NestedLoop nested;
    loop.exec();
  } else {
    finished();
  }
  // Read for every outcome, so a transfer stopped for its size or by its receiver still reports
  // the status that had arrived.
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (status.isValid()) response.status = status.toInt();
  // The handlers refer to locals of this call, so none may run while the reply is being destroyed.
  reply->disconnect();
  return response;
}

}  // namespace

bool isWebAddress(std::string_view url) { return isWebUrl(toUrl(url)); }

// The receiver never refuses, so Refused can't occur here. After a timeout or a broken connection,
// body keeps the part that had arrived: check done() or whole() before using it.
Response fetch(const Request& request) {
  std::string body;
  Response response = run(
      request,
      [&body](std::string_view piece) {
        body.append(piece);
        return true;
      },
      64 * 1024);
  response.body = std::move(body);
  return response;
}

Response stream(const Request& request, const std::function<bool(std::string_view)>& sink,
                int pieceBytes) {
  // A piece size of zero would read nothing while bytes stay available, and drain would loop
  // forever.
  return run(request, sink, std::max(1, pieceBytes));
}

}  // namespace http
