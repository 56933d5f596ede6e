/*
 * Queues analytics events and posts them one at a time from a background thread through a libcurl
 * that is loaded at run time. send() appends to queue_ and starts the worker; run() takes an event
 * out under the lock and hands it to post(), which drives the transfer without holding the lock.
 * mutex_ guards the queue, the property identifier, the flags, the deadline and the multi_
 * pointer. shutdown() sets the deadline that run() and waitAllowance() obey, then joins the
 * worker.
 */
#include "platform/analytics_client.hpp"

#include <curl/curl.h>

#include <algorithm>

#include "platform/analytics_form.hpp"
#include "platform/shared_library.hpp"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kPollSlice{100};

// Reports each chunk as consumed, since any other count makes libcurl fail the transfer. Without a
// write function libcurl would print the reply to standard output.
size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

CURLM* asMulti(void* p) { return static_cast<CURLM*>(p); }

// The part of libcurl the worker uses, loaded at the first post and kept for the process (unloading
// a TLS library is not safe). libcurl.so.4 is the name of its one ABI since 2006.
#define PLATFORM_CURL_FUNCTIONS(X)           \
    X(globalInit, curl_global_init)          \
    X(multiInit, curl_multi_init)            \
    X(multiCleanup, curl_multi_cleanup)      \
    X(multiWakeup, curl_multi_wakeup)        \
    X(multiAdd, curl_multi_add_handle)       \
    X(multiRemove, curl_multi_remove_handle) \
    X(multiPerform, curl_multi_perform)      \
    X(multiPoll, curl_multi_poll)            \
    X(easyInit, curl_easy_init)              \
    X(easySetopt, curl_easy_setopt)          \
    X(easyCleanup, curl_easy_cleanup)
// Declared and bound from the same list, so a function added there gets both its member and its
// lookup.
struct Curl {
    PLATFORM_CURL_FUNCTIONS(PLATFORM_LIBRARY_MEMBER)
};

// Null when libcurl cannot be loaded or started.
const Curl* curl()
{
    // Runs once, on the first call; a failure is remembered too, so later posts return early
    // without trying to load again.
    static const Curl* const loaded = []() -> const Curl* {
        SharedLibrary lib("libcurl.so.4");
        static Curl table;
        const bool complete = PLATFORM_CURL_FUNCTIONS(PLATFORM_LIBRARY_BIND) true;
        if (!complete || table.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return nullptr;
        return &table;
    }();
    return loaded;
}

}  // namespace

WebAnalytics::WebAnalytics(WebAnalyticsOptions options) : options_(std::move(options)), clientId_(randomClientId()) {}

WebAnalytics::~WebAnalytics()
{
    shutdown();
    // Runs after shutdown() has joined the worker, so no transfer still uses the handle. A
    // non-null multi_ implies that curl() succeeded.
    if (multi_)
        curl()->multiCleanup(asMulti(multi_));
}

void WebAnalytics::setup(std::string_view propertyId, bool dryRun)
{
    std::lock_guard lock(mutex_);
    propertyId_ = propertyId;
    ready_ = !dryRun;
    if (!ready_)
        queue_.clear();
}

void WebAnalytics::send(std::string_view name, std::string_view value)
{
    {
        std::lock_guard lock(mutex_);
        if (!ready_ || stopping_ || options_.queueLimit == 0)
            return;
        // Makes room before adding: with a limit of 100 and 100 events waiting, the oldest goes
        // and the count stays 100. The event being posted has already left the queue and does not
        // count.
        while (queue_.size() >= options_.queueLimit)
            queue_.pop_front();
        queue_.push_back({std::string(name), std::string(value)});
        // Started under the lock, so shutdown() either finds this thread to join or has set
        // stopping_ first and none is started.
        if (!worker_.joinable())
            worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

std::size_t WebAnalytics::queued() const
{
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void WebAnalytics::shutdown()
{
    void* multi = nullptr;
    {
        std::lock_guard lock(mutex_);
        // Only the first call sets the deadline; a later one, such as the destructor's, does not
        // extend it.
        if (!stopping_) {
            stopping_ = true;
            deadline_ = Clock::now() + options_.drainLimit;
        }
        multi = multi_;
    }
    wake_.notify_one();
    // The condition variable reaches only a worker waiting in run(); one blocked in multiPoll
    // needs this wakeup, which libcurl allows from another thread. If multi_ is made after it was
    // read here, waitAllowance() still enforces the deadline.
    if (multi)
        curl()->multiWakeup(asMulti(multi));  // a post in flight rechecks the deadline at once
    if (worker_.joinable())                   // no longer started by send() once stopping
        worker_.join();
}

milliseconds WebAnalytics::waitAllowance(milliseconds wanted)
{
    std::lock_guard lock(mutex_);
    if (!stopping_)
        return wanted;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline_ - Clock::now());
    // With 50 ms left, a wanted 100 becomes 50; past the deadline the negative rest becomes 0,
    // which tells post() to give up.
    return std::clamp(left, milliseconds{0}, wanted);
}

void WebAnalytics::run()
{
    for (;;) {
        Event event;
        std::string propertyId;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping alone does not end the loop: remaining events are still posted until the
            // queue is empty or the deadline has passed.
            if (queue_.empty() || (stopping_ && Clock::now() >= deadline_))
                return;
            event = std::move(queue_.front());
            queue_.pop_front();
            propertyId = propertyId_;
        }
        post(event, propertyId);
    }
}

void WebAnalytics::post(const Event& event, const std::string& propertyId)
{
    const Curl* c = curl();
    if (!c)
        return;
    CURLM* multi = nullptr;
    {
        std::lock_guard lock(mutex_);
        // Made once and reused by later posts; the lock is for shutdown(), which reads the pointer
        // from another thread.
        if (!multi_)
            multi_ = c->multiInit();
        multi = asMulti(multi_);
    }
    if (!multi)
        return;
    CURL* easy = c->easyInit();
    if (!easy)
        return;
    const std::string body = analyticsEventForm(propertyId, clientId_, event.name, event.value);
    c->easySetopt(easy, CURLOPT_URL, options_.collectorUrl.c_str());
    c->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    c->easySetopt(easy, CURLOPT_POST, 1L);
    // The size comes before the body because COPYPOSTFIELDS copies as many bytes as are set at
    // that moment.
    c->easySetopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    c->easySetopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    c->easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.requestTimeout.count()));
    // Keeps libcurl from using signals for timeouts, which would affect the whole process from
    // this worker thread.
    c->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // An abandoned post must not wait for a slow name lookup to finish: the end keeps its bound.
    c->easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
    c->easySetopt(easy, CURLOPT_USERAGENT, "animal-sudoku");
    c->easySetopt(easy, CURLOPT_WRITEFUNCTION, discardBody);

    if (c->multiAdd(multi, easy) == CURLM_OK) {
        int running = 1;
        while (running > 0) {
            if (c->multiPerform(multi, &running) != CURLM_OK || running == 0)
                break;
            // Waits in slices of at most 100 ms, so the stop state is looked at again even when
            // the network stays silent.
            const milliseconds wait = waitAllowance(kPollSlice);
            if (wait.count() == 0)
                break;  // out of drain time: the post is abandoned
            c->multiPoll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
        }
        // The easy handle must leave the multi handle before it is cleaned up, whether the
        // transfer finished or was abandoned.
        c->multiRemove(multi, easy);
    }
    c->easyCleanup(easy);
}

}  // namespace platform
