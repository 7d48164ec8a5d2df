#include "engine/net/Http.h"

#include <curl/curl.h>

#include "engine/core/MainThreadQueue.h"

namespace rovane {

namespace {

using CurlPtr = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiPtr = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

struct BodySink {
  std::string& body;
  std::size_t maxBytes;
  bool overflowed = false;
};

// Taking fewer bytes than offered makes libcurl end the transfer with a write error.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* sink) {
  auto& into = *static_cast<BodySink*>(sink);
  const std::size_t bytes = size * count;
  // A limit of 0 means none. With a limit of 1000 and 900 bytes held, 100 more are taken and 101
  // are refused.
  if (into.maxBytes > 0 && into.body.size() + bytes > into.maxBytes) {
    into.overflowed = true;
    return 0;
  }
  into.body.append(data, bytes);
  return bytes;
}

std::string Escaped(CURL* curl, const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size())), &curl_free);
  return escaped ? std::string(escaped.get()) : std::string();
}

// curl_global_init is not thread-safe: done once, before the first worker. Not before the first
// request: it starts the TLS library, megabytes of memory a game that asks nothing never needs.
void InitCurlOnce() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

// The multi interface waits in short polls, so a cancel is seen while the server is silent too (a
// progress callback may be called only once a second then).
CURLcode Perform(CURL* curl, const std::atomic<bool>* cancel) {
  if (cancel == nullptr) return curl_easy_perform(curl);
  const MultiPtr multi(curl_multi_init(), &curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return CURLE_FAILED_INIT;
  CURLcode result = CURLE_OK;
  int running = 1;
  while (running > 0) {
    if (cancel->load()) {
      result = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (running > 0) curl_multi_poll(multi.get(), nullptr, 0, Http::kCancelPollMs, nullptr);
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
    if (message->msg == CURLMSG_DONE && result == CURLE_OK) result = message->data.result;
  }
  curl_multi_remove_handle(multi.get(), curl);
  return result;
}

}  // namespace

Http::Http(MainThreadQueue& mainThread) : mainThread_(mainThread) {}

Http::~Http() {
  *alive_ = false;
  const std::scoped_lock lock(mutex_);
  for (Worker& worker : workers_) worker.cancel->store(true);
  for (Worker& worker : workers_) worker.thread.join();
}

void Http::Post(FormPost request, Callback done) {
  InitCurlOnce();
  const std::scoped_lock lock(mutex_);
  JoinFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  auto cancel = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([this, finished, cancel, request = std::move(request), done = std::move(done),
                      alive = std::weak_ptr<bool>(alive_)] {
    Response response = PostNow(request, cancel.get());
    mainThread_.Post([this, alive, done, response = std::move(response)] {
      const std::shared_ptr<bool> live = alive.lock();
      if (!live || !*live) return;
      {
        const std::scoped_lock lock(mutex_);
        JoinFinished();
      }
      done(response);
    });
    finished->store(true);
  });
  workers_.push_back(Worker{std::move(thread), std::move(finished), std::move(cancel)});
}

std::size_t Http::workerCount() const {
  const std::scoped_lock lock(mutex_);
  return workers_.size();
}

// The caller must hold mutex_.
void Http::JoinFinished() {
  std::erase_if(workers_, [](Worker& worker) {
    if (!worker.finished->load()) return false;
    worker.thread.join();
    return true;
  });
}

Http::Response Http::PostNow(const FormPost& request, const std::atomic<bool>* cancel) {
  InitCurlOnce();
  Response response;
  const CurlPtr curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    response.transportError = "cannot start a web request";
    return response;
  }
  std::string form;
  for (const auto& [name, value] : request.fields) {
    if (!form.empty()) form += '&';
    form += Escaped(curl.get(), name) + "=" + Escaped(curl.get(), value);
  }
  curl_easy_setopt(curl.get(), CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, form.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, request.timeoutMs);
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
  if (!request.caFile.empty()) curl_easy_setopt(curl.get(), CURLOPT_CAINFO, request.caFile.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Append);
  BodySink sink{response.body, request.maxBodyBytes};
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
  const CURLcode code = Perform(curl.get(), cancel);
  if (code == CURLE_ABORTED_BY_CALLBACK) {
    response.transportError = "cancelled";
    response.body.clear();
    return response;
  }
  if (code != CURLE_OK) {
    response.transportError = sink.overflowed ? "answer over " + std::to_string(request.maxBodyBytes) + " bytes"
                                              : std::string(curl_easy_strerror(code));
    response.body.clear();
    return response;
  }
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

}  // namespace rovane
