#pragma once

#include "platform/audio/AudioBackend.h"

#include <memory>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace ah {

// Sound through OpenAL Soft on the default output device (with ALSOFT_DRIVERS=null, its
// null output: everything is mixed, nothing is heard).
class OpenAlBackend final : public AudioBackend {
    struct Token {
        explicit Token() = default;
    };

public:
    // Null, with the reason in `error`, when no device or context can be had.
    static std::unique_ptr<OpenAlBackend> open(std::string& error);
    explicit OpenAlBackend(Token) {}
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    std::string description() const override { return description_; }
    AudioBufferId createBuffer(const AudioClip& clip) override;
    AudioVoiceId createVoice() override;
    void start(AudioVoiceId voice, AudioBufferId buffer, const VoiceSettings& settings) override;
    void update(AudioVoiceId voice, const VoiceSettings& settings) override;
    void stop(AudioVoiceId voice) override;
    bool rendering(AudioVoiceId voice) const override;
    void setListener(Vec3 position, Vec3 forward, Vec3 up, float gain) override;

private:
    struct DeviceCloser {
        void operator()(ALCdevice_struct* device) const;
    };
    struct ContextDestroyer {
        void operator()(ALCcontext_struct* context) const;
    };
    std::unique_ptr<ALCdevice_struct, DeviceCloser> device_;
    std::unique_ptr<ALCcontext_struct, ContextDestroyer> context_;
    std::vector<std::uint32_t> buffers_;
    std::vector<std::uint32_t> sources_;
    std::string description_;
};

} // namespace ah
