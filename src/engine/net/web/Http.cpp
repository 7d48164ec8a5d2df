#include "engine/net/Http.h"

#include <emscripten/fetch.h>

#include <array>
#include <cctype>
#include <cstring>

#include "engine/core/MainThreadQueue.h"

namespace rovane {

namespace {

constexpr unsigned short kNoAnswer = 0;

// Form encoding: unreserved characters as they are, every other byte as %XX.
std::string Escaped(const std::string& text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  constexpr unsigned kHighNibble = 4;
  constexpr unsigned kLowNibble = 0x0F;
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
      continue;
    }
    out += '%';
    out += kHex[byte >> kHighNibble];
    out += kHex[byte & kLowNibble];
  }
  return out;
}

// What one request holds until the browser answers: the body sent and where the answer goes.
struct Pending {
  std::string form;
  std::size_t maxBodyBytes;
  MainThreadQueue* mainThread;
  std::weak_ptr<bool> alive;
  Http::Callback done;
};

Http::Response ResponseOf(const emscripten_fetch_t& fetch, std::size_t maxBodyBytes) {
  Http::Response response;
  if (fetch.status == kNoAnswer) {
    // The browser tells nothing more of a refused, unreachable or timed-out request.
    response.transportError = fetch.statusText[0] != '\0' ? fetch.statusText : "the request did not reach the server";
    return response;
  }
  if (maxBodyBytes > 0 && fetch.numBytes > maxBodyBytes) {
    response.transportError = "answer over " + std::to_string(maxBodyBytes) + " bytes";
    return response;
  }
  response.status = fetch.status;
  response.body.assign(fetch.data, fetch.numBytes);
  return response;
}

// Success and failure alike: the browser's answer is handed to the main loop's queue, so game code
// sees it at the start of a frame, as it does on the desktop.
void Finished(emscripten_fetch_t* fetch) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
  Http::Response response = ResponseOf(*fetch, pending->maxBodyBytes);
  emscripten_fetch_close(fetch);
  pending->mainThread->Post([alive = pending->alive, done = std::move(pending->done), response = std::move(response)] {
    const std::shared_ptr<bool> live = alive.lock();
    if (live && *live) done(response);
  });
}

}  // namespace

Http::Http(MainThreadQueue& mainThread) : mainThread_(mainThread) {}

// A request still running when its Http goes finds `alive_` expired and drops its answer.
Http::~Http() { *alive_ = false; }

void Http::Post(FormPost request, Callback done) {
  auto pending = std::make_unique<Pending>();
  for (const auto& [name, value] : request.fields) {
    if (!pending->form.empty()) pending->form += '&';
    pending->form += Escaped(name) + "=" + Escaped(value);
  }
  pending->maxBodyBytes = request.maxBodyBytes;
  pending->mainThread = &mainThread_;
  pending->alive = alive_;
  pending->done = std::move(done);

  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, "POST");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.timeoutMSecs = static_cast<unsigned long>(request.timeoutMs);
  static constexpr std::array<const char*, 3> kHeaders = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
  attributes.requestHeaders = kHeaders.data();
  attributes.requestData = pending->form.data();
  attributes.requestDataSize = pending->form.size();
  attributes.onsuccess = &Finished;
  attributes.onerror = &Finished;
  // The browser checks the TLS peer against its own roots; a CA file has no meaning here.
  attributes.userData = pending.release();
  emscripten_fetch(&attributes, request.url.c_str());
}

Http::Response Http::PostNow(const FormPost& /*request*/, const std::atomic<bool>* /*cancel*/) {
  Response response;
  response.transportError = "the browser build makes no request that waits: use Post";
  return response;
}

}  // namespace rovane
