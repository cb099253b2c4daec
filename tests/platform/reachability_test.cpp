/*
 * Tests Reachability against a small web server on loopback that can stop answering without giving
 * up its port. The server counts requests on its own thread, which lets a test wait until enough
 * checks have been made. Reports reach the test only through deliver, so run_until alternates
 * short sleeps with deliveries until its condition holds. The last test destroys monitors from
 * inside a report.
 */
#include "platform/reachability.hpp"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// A web server on loopback that keeps its port while it is down.
class LoopbackServer {
public:
    LoopbackServer() {
        // The port is left at zero, so the system picks a free one, and getsockname reads it back
        // below.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        listen(socket_, 8);
        // Started last, once the socket is listening and the port is known.
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // Shutting the socket down wakes the blocked accept, whose error ends the loop. The
        // descriptor is closed only after the join, when the thread no longer uses it.
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Written by the test and read by the server's thread, hence atomic. While it is false a
    // connection is accepted and closed without an answer.
    std::atomic<bool> up = true;
    std::atomic<int> requests = 0;

private:
    void serve() {
        constexpr std::string_view answer = "HTTP/1.1 204 No Content\r\n\r\n";
        for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) {
            char request[1024];
            // MSG_NOSIGNAL turns a client that has already gone into a failed send, where a signal
            // would end the test program.
            if (recv(client, request, sizeof request, 0) > 0 && up)
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ++requests;
        }
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
    std::thread thread_;
};

class NetworkWatch : public testing::Test {
protected:
    // Keeps requests to the loopback server from going through a proxy named in the environment.
    NetworkWatch() { setenv("no_proxy", "127.0.0.1", 1); }

    void watch(const std::string& address) {
        // The report reads the member monitor, which works because reports wait for deliver and
        // the assignment is done by then.
        monitor = network.monitor(address, [this] { reports.push_back(monitor->available()); });
    }
    void run_until(const std::function<bool()>& done) {
        // Gives up after 10000 sleeps of 2 ms, at least 20 seconds, and returns without a failure.
        // The caller's next check has to notice.
        for (int tries = 0; tries < 10000 && !done(); ++tries) {
            std::this_thread::sleep_for(2ms);
            network.deliver();
        }
    }

    LoopbackServer server;
    Reachability network{5ms};
    // Declared after network and therefore destroyed before it.
    std::unique_ptr<runtime::Monitor> monitor;
    std::vector<bool> reports;
};

TEST_F(NetworkWatch, ReportsEachChangeOnceAsAServerGoesDownAndUp) {
    watch(server.address());
    for (const bool up : {true, false, true}) {
        server.up = up;
        // The target is fixed when the lambda is made: four more requests than so far. Several
        // checks thus see the same state, and a repeated report would show up.
        run_until([this, enough = server.requests + 4] { return server.requests >= enough; });
        network.deliver();
    }
    EXPECT_EQ(reports, (std::vector{true, false, true}));
}

TEST_F(NetworkWatch, AnEmptyAddressIsReachableAndAClosedPortIsNot) {
    watch("");
    EXPECT_TRUE(reports.empty());
    network.deliver();
    // The temporary server is destroyed at the end of this statement, which leaves its port
    // closed.
    watch(LoopbackServer().address());
    run_until([this] { return reports.size() == 2; });
    EXPECT_EQ(reports, (std::vector{true, false}));
}

TEST_F(NetworkWatch, AReportMayDestroyMonitorsAndTheseThenSayNothing) {
    // Captures first by reference, as it is still empty here and is filled before any report can
    // run.
    std::unique_ptr<runtime::Monitor> first = network.monitor("", [&] {
        first.reset();
        monitor.reset();
    });
    // Its report is due in the same delivery, but the first report destroys this monitor, so it
    // must stay silent.
    watch("");
    network.deliver();
    network.deliver();
    EXPECT_FALSE(first);
    EXPECT_TRUE(reports.empty());
}

} // namespace
} // namespace platform
