#include "platform/analytics_client.hpp"

#include <curl/curl.h>

#include <algorithm>

#include "platform/analytics_form.hpp"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kPollSlice{100};

size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

CURLM* asMulti(void* p) { return static_cast<CURLM*>(p); }

}  // namespace

WebAnalytics::WebAnalytics(WebAnalyticsOptions options)
    : options_(std::move(options)), clientId_(randomClientId())
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { run(); });
}

WebAnalytics::~WebAnalytics()
{
    shutdown();
    if (multi_)
        curl_multi_cleanup(asMulti(multi_));
    curl_global_cleanup();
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
        while (queue_.size() >= options_.queueLimit)
            queue_.pop_front();
        queue_.push_back({std::string(name), std::string(value)});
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
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            stopping_ = true;
            deadline_ = Clock::now() + options_.drainLimit;
        }
    }
    wake_.notify_one();
    if (multi_)
        curl_multi_wakeup(asMulti(multi_));  // a post in flight rechecks the deadline at once
    if (worker_.joinable())
        worker_.join();
}

milliseconds WebAnalytics::waitAllowance(milliseconds wanted)
{
    std::lock_guard lock(mutex_);
    if (!stopping_)
        return wanted;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline_ - Clock::now());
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
    if (!multi_)
        return;
    CURL* easy = curl_easy_init();
    if (!easy)
        return;
    const std::string body = analyticsEventForm(propertyId, clientId_, event.name, event.value);
    curl_easy_setopt(easy, CURLOPT_URL, options_.collectorUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.requestTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // An abandoned post must not wait for a slow name lookup to finish: the end keeps its bound.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "animal-sudoku");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discardBody);

    CURLM* multi = asMulti(multi_);
    if (curl_multi_add_handle(multi, easy) == CURLM_OK) {
        int running = 1;
        while (running > 0) {
            if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0)
                break;
            const milliseconds wait = waitAllowance(kPollSlice);
            if (wait.count() == 0)
                break;  // out of drain time: the post is abandoned
            curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
        }
        curl_multi_remove_handle(multi, easy);
    }
    curl_easy_cleanup(easy);
}

}  // namespace platform
