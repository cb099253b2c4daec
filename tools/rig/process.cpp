/*
 * Runs a child program and reads what it prints through one pipe. The constructor starts it, read
 * takes one byte at a time, and read_line and wait are both built on read. A zero id_ means that
 * there is no child left to signal or reap.
 */
#include "tools/rig/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace rig {
namespace {

// Limits the wait for each byte, not for a whole line.
constexpr int patience_ms = 30'000;

} // namespace

Process::Process(const std::vector<std::string>& command) : name_(command.front()) {
    std::array<int, 2> ends{};
    // Both ends close by themselves in the child; only the copies made onto its output and error
    // streams survive.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, read would never see the end of the output.
    close(ends[1]);
    output_ = ends[0];
    if (error == 0) return;
    // The destructor does not run after a constructor throws, so the pipe is closed here.
    close(output_);
    throw std::runtime_error("cannot start " + name_);
}

Process::~Process() {
    send(SIGTERM);
    if (id_ != 0) waitpid(id_, nullptr, 0);
    close(output_);
}

/// False at the end of its output.
bool Process::read(char& letter) {
    pollfd readable{output_, POLLIN};
    if (poll(&readable, 1, patience_ms) != 1) throw std::runtime_error("waited in vain for " + name_);
    return ::read(output_, &letter, 1) == 1;
}

std::string Process::read_line() {
    std::string line;
    for (char letter = 0; read(letter); line += letter)
        if (letter == '\n') return line;
    throw std::runtime_error(name_ + " has ended " + line);
}

void Process::send(int signal) {
    if (id_ != 0) kill(id_, signal);
}

std::optional<int> Process::wait() {
    // Emptying the pipe first keeps the child from blocking on a full one while it is waited for.
    for (char letter = 0; read(letter);) continue;
    int status = 0;
    // Clearing id_ keeps send and the destructor away from a number that the system may give to
    // another process.
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? std::optional{WEXITSTATUS(status)} : std::nullopt;
}

} // namespace rig
