#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/services.hpp"

namespace platform {

struct WebAnalyticsOptions {
    std::string collectorUrl;  // where events are posted (the build's collector address)
    std::chrono::milliseconds requestTimeout{4000};
    std::chrono::milliseconds drainLimit{2000};  // how long queued events may take to go out at the end
    std::size_t queueLimit = 100;                // beyond it the oldest events drop
};

// The web-analytics client. send() only queues: a background worker posts the events one by one
// with libcurl, so the game's steps never wait for the network. Failed posts are dropped without
// retry and without telling anyone; nothing is logged, the property identifier least of all.
// Before setup(), and with the dry-run flag, events are dropped and nothing leaves the machine.
// The worker starts with the first event and loads libcurl for its first post: a game that sends
// nothing never pays for either (libcurl's TLS, Kerberos and LDAP chain is a tenth of the start).
// Without libcurl on the machine, events are dropped like failed posts.
class WebAnalytics final : public engine::Analytics {
public:
    explicit WebAnalytics(WebAnalyticsOptions options);
    ~WebAnalytics() override;  // shuts down
    WebAnalytics(const WebAnalytics&) = delete;
    WebAnalytics& operator=(const WebAnalytics&) = delete;

    void setup(std::string_view propertyId, bool dryRun) override;
    void send(std::string_view name, std::string_view value) override;

    // Gives the queued events at most the drain limit to go out, abandons the rest and stops the
    // worker. Later sends are dropped. Safe to call more than once.
    void shutdown();

    std::size_t queued() const;

private:
    struct Event {
        std::string name;
        std::string value;
    };

    void run();
    void post(const Event& event, const std::string& propertyId);
    // How long the worker may wait now; zero once the drain time is up.
    std::chrono::milliseconds waitAllowance(std::chrono::milliseconds wanted);

    const WebAnalyticsOptions options_;
    const std::string clientId_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Event> queue_;
    std::string propertyId_;
    bool ready_ = false;  // set up, and not a dry run
    bool stopping_ = false;
    std::chrono::steady_clock::time_point deadline_{};
    void* multi_ = nullptr;  // CURLM*, owned; made by the worker, woken from shutdown()
    std::thread worker_;     // started by the first event; not started again once stopping
};

}  // namespace platform
