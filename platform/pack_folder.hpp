#pragma once

#include "runtime/device.hpp"

#include <filesystem>

namespace platform {

/// The packs in one folder, each a file NAME.pack. Nothing is kept, so a level's pictures go when the level does.
class PackFolder : public runtime::Packs {
public:
    explicit PackFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::shared_ptr<const runtime::Drawing> load(const std::string& name) override;

private:
    std::filesystem::path folder_;
};

} // namespace platform
