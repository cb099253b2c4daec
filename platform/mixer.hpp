#pragma once

#include "platform/owned.hpp"
#include "runtime/device.hpp"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <map>
#include <thread>

namespace platform {

/// Plays the sounds of one folder, each a file NAME.wav. It is silent until the sound device is open, and for good if
/// there is none. Effects are kept in memory; a loop is read from its file as it plays, and replaces the one before.
class Mixer : public runtime::Speaker {
public:
    Mixer(std::filesystem::path folder, runtime::System& system) : folder_(std::move(folder)), system_(system) {}
    ~Mixer() override;

    /// Opens the device and loads the sounds in the background, since a sound server can take its time.
    void start();

    runtime::Channel play(std::string_view sound, runtime::Repeat repeat) override;
    bool playing(runtime::Channel channel) const override;
    void stop(runtime::Channel channel) override;
    void stop_all() override;

private:
    void open();
    runtime::Channel play_loop(std::string_view sound);
    std::optional<int> voice_of(runtime::Channel channel) const;

    std::filesystem::path folder_;
    runtime::System& system_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> sounds_;
    std::array<runtime::Channel, 16> voices_{}; ///< What each of the mixer's voices was last given.
    Owned<Mix_Music, Mix_FreeMusic> music_;
    runtime::Channel loop_ = runtime::Channel::none;
    std::uint64_t played_ = 0;
    std::atomic<bool> ready_ = false;
    std::thread opener_;
};

} // namespace platform
