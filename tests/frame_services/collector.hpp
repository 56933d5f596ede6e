#pragma once
// Analytics collectors on 127.0.0.1 for the client's tests: one that answers (cpp-httplib), one that
// accepts connections and never answers, and an address where nobody listens.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace servicestest {

using Form = std::map<std::string, std::string>;

Form parseForm(const std::string& body);

class Collector {
public:
    Collector();
    ~Collector();
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }
    // Holds every request in its handler until open() is called.
    void hold();
    void open();
    bool waitForRequests(std::size_t n, std::chrono::milliseconds limit);
    std::vector<Form> received();
    std::size_t entered();

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Form> received_;
    std::size_t entered_ = 0;
    bool held_ = false;
};

// Listens but never accepts: a connection is made and the request is never answered.
class HangingCollector {
public:
    HangingCollector();
    ~HangingCollector();
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// An address on this machine where nothing listens.
std::string unreachableUrl();

}  // namespace servicestest
