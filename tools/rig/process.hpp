#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace rig {

/// Another program, with its output and its errors on one pipe. It is ended when this goes away.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    /// Throws if none comes within half a minute.
    std::string read_line();
    void send(int signal);
    /// Its exit code, or none if a signal ended it. Throws if it runs on for half a minute.
    std::optional<int> wait();

private:
    bool read(char& letter);

    std::string name_;
    pid_t id_ = 0;
    int output_ = -1;
};

} // namespace rig
