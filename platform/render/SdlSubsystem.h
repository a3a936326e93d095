#pragma once

#include <cstdint>
#include <string>

namespace ah {

// Holds one SDL subsystem open for its lifetime. SDL counts these, so the window, the input
// layer and anything else can each hold their own and SDL starts and stops once.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool ok() const { return ok_; }
    // SDL's reason when it failed to start.
    const std::string& error() const { return error_; }

private:
    std::uint32_t flags_;
    bool ok_ = false;
    std::string error_;
};

} // namespace ah
