/*
 * Opens an OpenAL device and context, either on the default output or on a loopback device driven
 * by a SilentMixer, and tears them down in a fixed order. Until the AudioContext is constructed,
 * the open functions close the device themselves on failure; afterwards the object owns both
 * handles. Sources come from a pool of limited size.
 */
#include "platform/audio/internal/AudioContext.hpp"

#define AL_ALEXT_PROTOTYPES
#include "platform/core/Log.hpp"

#include <AL/alext.h>

namespace hb {
namespace {

// Far more than the game plays at once; a cap keeps a runaway caller from exhausting the device.
constexpr std::size_t sourceCapacity = 128;

std::string deviceName(ALCdevice* device) {
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

} // namespace

std::unique_ptr<AudioContext> AudioContext::openSpeakers() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioContext>(new AudioContext(device, context, deviceName(device)));
}

std::unique_ptr<AudioContext> AudioContext::openSilent() {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) {
        return nullptr;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT, // 16-bit output would be dithered: never quite silent
                                 ALC_FREQUENCY,
                                 SilentMixer::frequency,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<AudioContext> opened(new AudioContext(device, context, "silent output"));
    // The mixer gets the device only after context creation has set its output format. This
    // pointer is also what makes isSilent() true.
    opened->mixer_ = std::make_unique<SilentMixer>(device);
    return opened;
}

AudioContext::AudioContext(ALCdevice* device, ALCcontext* context, std::string outputName)
    : device_(device)
    , context_(context)
    , outputName_(std::move(outputName))
    , sources_(sourceCapacity) {}

AudioContext::~AudioContext() {
    // Deleting sources and buffers acts on the current context, which may be another one at this
    // point.
    makeCurrent();
    // Sources go before buffers, as OpenAL will not delete a buffer that a source still holds.
    sources_.clear();
    buffers_.clear();
    // A context should not be current while it is destroyed, so it is released first.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    // Destroying the mixer joins its thread, which must happen before the device it renders from
    // is closed. On speakers the pointer is null and this does nothing.
    mixer_.reset();
    alcCloseDevice(device_);
}

void AudioContext::makeCurrent() {
    if (alcGetCurrentContext() != context_) {
        alcMakeContextCurrent(context_);
    }
}

ALuint AudioContext::acquireSource() {
    const ALuint source = sources_.acquire();
    if (source == 0 && !warnedFull_) {
        warnedFull_ = true;
        Log::warning("Audio: all " + std::to_string(sourceCapacity) +
                     " sound sources are in use; sounds beyond them are skipped");
    }
    return source;
}

void AudioContext::releaseSource(ALuint source) {
    sources_.release(source);
}

} // namespace hb
