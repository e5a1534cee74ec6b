/*
 * Opens an OpenAL device and context, either on the speakers or as a loopback rendered on demand,
 * and puts a Mixer on top. Streamed music needs regular feeding: a background thread does it for
 * speakers, while Listen does it between the stretches it renders. If opening fails there is no
 * mixer, and the rest of the game runs on without sound.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

namespace {

// The system's sound libraries fill standard error with complaints while they look for a card that is not there.
ALCdevice* OpenSpeakersQuietly() {
    // Keeps a duplicate of the real standard error, so that it can be put back once the device has
    // been opened.
    const int standardError = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY);
    if (standardError >= 0) dup2(sink, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(sink);
    return device;
}

}  // namespace

// Members are destroyed in reverse order: the thread is joined first, then the context goes, and
// the device it was created on goes last.
struct AudioDevice::Connection {
    bool loopback = false;
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    // Feeds the music to the speakers, whatever the game's own thread is busy with.
    std::jthread feeder;
};

namespace {

constexpr auto kFeedPeriod = std::chrono::milliseconds(50);
// At least four feeding periods, 200 ms, must fit into the queued sound, so a late wake-up does
// not leave a gap.
static_assert(kFeedPeriod * 4 < std::chrono::duration<float>(audio::Mixer::kStreamedSeconds));

// The mutex guards nothing and exists only because the wait needs one. As the predicate is always
// false, the wait ends after a full period or as soon as a stop is requested.
void FeedUntilStopped(audio::Mixer& mixer, const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        mixer.Feed();
        wake.wait_for(lock, stop, kFeedPeriod, [] { return false; });
    }
}

}  // namespace

AudioDevice::AudioDevice(Output output) : connection(std::make_unique<Connection>()) {
    if (audio::Mixer::Current()) throw std::logic_error("there already is an audio device");

    // The limiter keeps a pile of loud sounds from clipping.
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    connection->loopback = output == Output::Loopback;
    if (connection->loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // OpenAL reads the attributes as pairs up to a zero, so this must stay the last entry.
    attributes.push_back(0);

    connection->device.reset(connection->loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly());
    if (connection->device) connection->context.reset(alcCreateContext(connection->device.get(), attributes.data()));
    if (!connection->context || !alcMakeContextCurrent(connection->context.get())) {
        Log::Warning("No sound device could be opened; the game runs silent.");
        return;
    }
    // The mixer creates its sources in the current context, so it can only be made after the
    // context has become current.
    mixer = std::make_unique<audio::Mixer>();
    if (!connection->loopback) {
        connection->feeder =
            std::jthread([mixer = mixer.get()](const std::stop_token& stop) { FeedUntilStopped(*mixer, stop); });
    }
}

// The order matters: the feeder uses the mixer through a raw pointer, so it is joined first, and
// the mixer deletes its OpenAL objects while the context is still current.
AudioDevice::~AudioDevice() {
    if (!mixer) return;
    if (connection->feeder.joinable()) {
        connection->feeder.request_stop();
        connection->feeder.join();
    }
    mixer.reset();
    alcMakeContextCurrent(nullptr);
}

std::vector<float> AudioDevice::Listen(float seconds) {
    if (!mixer || !connection->loopback) throw std::logic_error("only an open loopback device can be listened to");
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    // In stretches short enough that the music never runs dry between its feeds.
    constexpr ALCsizei stretch = kLoopbackRate / 20;
    // A stretch is 2205 frames, so 5000 frames are rendered as 2205, 2205 and 590. The offset into
    // the samples is doubled because each frame holds a left and a right value.
    for (ALCsizei done = 0; done < frames; done += stretch) {
        mixer->Feed();
        alcRenderSamplesSOFT(connection->device.get(), samples.data() + 2 * static_cast<size_t>(done),
                             std::min(stretch, frames - done));
    }
    return samples;
}
