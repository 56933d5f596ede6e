/*
 * Runs the local endpoints that the analytics client posts to in the tests. In the answering
 * collector a request is counted on arrival, waits while the collector is held, and is then parsed
 * and stored. The server's handler threads and the test thread share the count, the forms and the
 * held flag under one mutex, and one condition variable announces their changes. The other two
 * endpoints only need a socket: one listens without accepting, the other gives its port back at
 * once.
 */
#include "tests/frame_services/collector.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace servicestest {

namespace {

std::string unescape(const std::string& text)
{
    int length = 0;
    // The length is taken from curl, not from a terminator, so a decoded zero byte does not cut
    // the text short. The buffer belongs to curl and goes back through curl_free.
    char* raw = curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length);
    std::string out(raw, static_cast<std::size_t>(length));
    curl_free(raw);
    return out;
}

// A socket bound to 127.0.0.1 on a free port.
int boundSocket(int& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        throw std::runtime_error("no socket");
    // The zeroed address leaves the port at 0, which lets the system pick a free one; getsockname
    // then reads which it was.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot bind");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

}  // namespace

Form parseForm(const std::string& body)
{
    Form form;
    std::size_t start = 0;
    // Splitting comes before unescaping, so an encoded "&" or "=" stays inside its value. "a=1&b"
    // gives a as "1" and b as an empty text; empty pairs are skipped, and a repeated key keeps its
    // last value.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string pair = body.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        if (!pair.empty())
            form[unescape(pair.substr(0, eq))] = eq == std::string::npos ? "" : unescape(pair.substr(eq + 1));
        start = end + 1;
    }
    return form;
}

Collector::Collector()
{
    server_.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        // Counting comes before the wait, so waitForRequests can see a request that is still held.
        // The wait gives up the mutex, which lets open() in.
        ++entered_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_; });
        received_.push_back(parseForm(req.body));
        changed_.notify_all();
        res.set_content("", "text/plain");
    });
    // Binding happens here and not in the thread, so url() has its port as soon as the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("collector cannot bind");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Returning only once the server runs means the destructor's stop() has a running server to
    // stop.
    while (!server_.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Collector::~Collector()
{
    // A handler still held would keep the server from finishing and the join below would hang, so
    // the collector is opened first.
    open();
    server_.stop();
    thread_.join();
}

void Collector::hold()
{
    std::lock_guard lock(mutex_);
    held_ = true;
}

void Collector::open()
{
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    changed_.notify_all();
}

bool Collector::waitForRequests(std::size_t n, std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return entered_ >= n; });
}

std::vector<Form> Collector::received()
{
    std::lock_guard lock(mutex_);
    return received_;
}

std::size_t Collector::entered()
{
    std::lock_guard lock(mutex_);
    return entered_;
}

HangingCollector::HangingCollector()
{
    fd_ = boundSocket(port_);
    // The system completes connections up to this backlog by itself, so clients connect although
    // accept is never called.
    if (::listen(fd_, 16) != 0) {
        ::close(fd_);
        throw std::runtime_error("cannot listen");
    }
}

HangingCollector::~HangingCollector() { ::close(fd_); }

std::string unreachableUrl()
{
    int port = 0;
    ::close(boundSocket(port));  // bound once, then free: nobody listens there now
    return "http://127.0.0.1:" + std::to_string(port) + "/collect";
}

}  // namespace servicestest
