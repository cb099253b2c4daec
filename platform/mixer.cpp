/*
 * Plays sounds through SDL_mixer, with the slow opening of the device on a thread of its own. That
 * thread fills sounds_ and then sets ready_, before which play returns no channel. An effect takes
 * a free voice and a loop takes the music stream. Each successful start gets a new number, by
 * which playing and stop find it again.
 */
#include "platform/mixer.hpp"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

using runtime::Channel;

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;
constexpr std::uintmax_t longest_effect_bytes = 2U << 20U;

} // namespace

Mixer::~Mixer() {
    // The opener may still be filling sounds_, so it must finish first. Music and effects are then
    // freed while the mixer is still open.
    if (opener_.joinable()) opener_.join();
    if (!ready_) return;
    music_.reset();
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::start() {
    // Without a sound card only a sound server can help, and ALSA would fill the terminal with its search for one.
    if (std::error_code error; !std::filesystem::exists("/dev/snd", error))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    opener_ = std::thread([this] { open(); });
}

void Mixer::open() {
    if (Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 2, buffer_samples, nullptr, 0) != 0) {
        system_.log(std::string("no sound: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(static_cast<int>(voices_.size()));
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder_, error)) {
        // Files over 2 MiB are not kept as effects, though play_loop can still stream them. A size
        // that cannot be read comes back as the largest value, so that file is skipped too.
        if (file.file_size(error) > longest_effect_bytes) continue;
        if (Mix_Chunk* sound = Mix_LoadWAV(file.path().c_str())) sounds_[file.path().stem().string()].reset(sound);
    }
    // Set last, since play reads sounds_ without a lock once it sees this flag.
    ready_ = true;
}

Channel Mixer::play(std::string_view sound, runtime::Repeat repeat) {
    if (!ready_) return Channel::none;
    if (repeat == runtime::Repeat::loop) return play_loop(sound);
    const auto found = sounds_.find(sound);
    if (found == sounds_.end()) {
        system_.log("there is no sound " + std::string(sound));
        return Channel::none;
    }
    // -1 asks for any free voice. When all 16 are busy the call fails and the effect is dropped.
    const int voice = Mix_PlayChannel(-1, found->second.get(), 0);
    if (voice < 0) return Channel::none;
    // Overwriting the entry retires the old number. If a voice held 7 and now holds 20, stop(7)
    // finds no voice and leaves the new sound alone.
    return voices_.at(voice) = Channel{++played_};
}

Channel Mixer::play_loop(std::string_view sound) {
    // The new file is loaded before the old music is freed, and freeing music that is playing
    // halts it.
    music_.reset(Mix_LoadMUS((folder_ / (std::string(sound) + ".wav")).c_str()));
    if (music_ && Mix_PlayMusic(music_.get(), -1) == 0) return loop_ = Channel{++played_};
    system_.log("cannot play " + std::string(sound));
    return loop_ = Channel::none;
}

bool Mixer::playing(Channel channel) const {
    if (channel != Channel::none && channel == loop_) return Mix_PlayingMusic();
    const auto voice = voice_of(channel);
    return voice && Mix_Playing(*voice);
}

void Mixer::stop(Channel channel) {
    if (channel != Channel::none && channel == loop_) Mix_HaltMusic();
    if (const auto voice = voice_of(channel)) Mix_HaltChannel(*voice);
}

void Mixer::stop_all() {
    if (!ready_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

std::optional<int> Mixer::voice_of(Channel channel) const {
    const auto voice = std::ranges::find(voices_, channel);
    if (channel == Channel::none || voice == voices_.end()) return std::nullopt;
    return static_cast<int>(voice - voices_.begin());
}

} // namespace platform
