#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services.hpp"

namespace platform {

// The folder for the player's settings files: $XDG_DATA_HOME/animal-sudoku, else ~/.local/share/animal-sudoku.
std::filesystem::path defaultDataDir();

// Settings files in INI form, one file per name, without extension, all in one folder.
// A missing, unreadable or garbled file, section or key reads as the default. Names that could leave the
// folder ("a/b", "..", "") are refused: such a file reads as defaults and drops its writes.
// A file that was written is replaced in one piece on close: a temporary file in the same folder is
// written, flushed and renamed over the old one, so an interrupted write leaves the old content whole.
class IniSettingsStore final : public engine::SettingsStore {
public:
    explicit IniSettingsStore(std::filesystem::path dir);

    std::unique_ptr<engine::SettingsFile> open(std::string_view name) override;

    const std::filesystem::path& dir() const { return dir_; }
    static bool acceptableName(std::string_view name);

    // Test seam: called after the temporary file is flushed and before the rename; returning false
    // abandons the write as a crash at that point would.
    void setBeforeReplace(std::function<bool(const std::filesystem::path& temp)> hook) { beforeReplace_ = std::move(hook); }

private:
    friend class IniSettingsFile;
    bool replaceFile(const std::filesystem::path& target, const std::string& content) const;

    std::filesystem::path dir_;
    std::function<bool(const std::filesystem::path&)> beforeReplace_;
};

// Formats a real as the settings files store it: whole numbers without a fraction, others round-trip exact.
std::string formatReal(double value);
// Parses a stored real; text that is not a finite number gives the fallback.
double parseReal(std::string_view text, double fallback);

}  // namespace platform
