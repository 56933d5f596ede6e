/*
 * Turns the asset folder's JSON manifest into lookup tables of sprites, sounds and fonts. The file
 * is read whole under a size limit, parsed, and walked section by section with a fresh EntryReader
 * for each entry. An entry lands either in its table or in the refused set, and a refused one does
 * not stop the others. Only a manifest that cannot be read or parsed to an object marks the result
 * as unread.
 */
#include "platform/sdl/manifest.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>
#include <sstream>
#include <vector>

#include "platform/sdl/asset_file.hpp"
#include "platform/sdl/png_codec.hpp"
#include "platform/shown_word.hpp"

namespace sdlfront {

namespace {

using nlohmann::json;

// A signed copy, because the origins need -kSide: negating the unsigned constant would wrap to a
// huge positive number.
constexpr int kSide = static_cast<int>(kMaxPictureSide);

// The manifest names each entry's file inside the asset folder; one that could leave it is refused.
bool insideFolder(const std::filesystem::path& file)
{
    // Joining an absolute path to the folder would replace the folder. A root name is tested
    // separately, since on Windows "C:a.png" has one without being absolute.
    if (file.empty() || file.is_absolute() || file.has_root_name())
        return false;
    // Compared part by part, so "a..b.png" passes, while "a/../b.png" is refused even though it
    // would end up inside.
    for (const auto& part : file)
        if (part == "..")
            return false;
    return true;
}

// Reads one manifest entry, refusing it with one line on warn when a field is out of its range.
class EntryReader {
public:
    EntryReader(const char* what, const std::string& name, const json& entry, std::ostream& warn)
        : what_(what), name_(name), entry_(entry), warn_(warn)
    {
        // Refusing here makes the later calls return fallbacks or an empty path, so callers need
        // to test ok() only once, after reading the fields.
        if (!entry.is_object())
            refuse("is not a JSON object");
    }

    bool ok() const { return ok_; }

    // A whole number from lowest to highest, or the fallback when absent.
    int whole(const char* key, int fallback, int lowest, int highest)
    {
        auto it = entry_.find(key);
        if (!ok_ || it == entry_.end())
            return fallback;
        // Anything but a number becomes NaN, which fails the range test below because that test is
        // written as a negation. With bounds 1 to 4096, 2.0 gives 2, while 2.5, 0 and "2" are
        // refused.
        const double v = it->is_number() ? it->get<double>() : std::nan("");
        if (!(v >= lowest && v <= highest) || v != std::trunc(v)) {
            const std::string shown = it->is_number() ? " " + it->dump() : "";
            refuse(std::string(key) + shown + " is not a whole number from " + std::to_string(lowest) + " to " +
                   std::to_string(highest));
            return fallback;
        }
        return static_cast<int>(v);
    }

    std::filesystem::path file(const std::filesystem::path& dir)
    {
        auto it = entry_.find("file");
        if (!ok_)
            return {};
        // Unlike the numbers, the file has no fallback: an entry without one is refused.
        if (it == entry_.end() || !it->is_string() || it->get<std::string>().empty()) {
            refuse("names no file");
            return {};
        }
        const std::filesystem::path file = it->get<std::string>();
        if (!insideFolder(file)) {
            refuse("file " + it->dump() + " is not inside the asset folder");
            return {};
        }
        return dir / file;
    }

private:
    void refuse(const std::string& why)
    {
        // Only the first reason is printed, which keeps an entry with several bad fields to one
        // line.
        if (ok_)
            warn_ << "animal-sudoku: asset manifest: " << what_ << " " << name_ << ": " << why << "; not used\n";
        ok_ = false;
    }

    const char* what_;
    // The name and the entry are references into the parsed JSON, so a reader must not outlive the
    // loop pass that made it.
    const std::string& name_;
    const json& entry_;
    std::ostream& warn_;
    bool ok_ = true;
};

}  // namespace

Manifest parseManifest(std::istream& in, const std::filesystem::path& assetDir, std::ostream& warn)
{
    Manifest m;
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, tested
    // next.
    json root = json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        warn << "animal-sudoku: asset manifest is not a JSON object; using placeholders\n";
        m.unread = true;
        return m;
    }
    // A section that is absent or not an object is skipped without a warning. The pointer leads
    // into root and is good only while root lives.
    auto section = [&](const char* name) -> const json* {
        auto it = root.find(name);
        return it != root.end() && it->is_object() ? &*it : nullptr;
    };
    if (const json* sprites = section("sprites")) {
        for (auto& [name, e] : sprites->items()) {
            EntryReader r("sprite", name, e, warn);
            SpriteAsset a;
            a.file = r.file(assetDir);
            a.frames = r.whole("frames", 1, 1, kMaxFrames);
            a.width = r.whole("width", 0, 0, kSide);
            a.height = r.whole("height", 0, 0, kSide);
            a.xorigin = r.whole("xorigin", 0, -kSide, kSide);
            a.yorigin = r.whole("yorigin", 0, -kSide, kSide);
            if (r.ok())
                m.sprites.emplace(name, a);
            else
                m.refused.insert(name);
        }
    }
    if (const json* sounds = section("sounds")) {
        for (auto& [name, e] : sounds->items()) {
            EntryReader r("sound", name, e, warn);
            SoundAsset a;
            a.file = r.file(assetDir);
            if (r.ok()) {
                // The flag is lenient where the numbers are strict: a missing or non-boolean value
                // means false and does not refuse the sound.
                auto music = e.find("music");
                a.music = music != e.end() && music->is_boolean() && music->get<bool>();
                m.sounds.emplace(name, a);
            } else {
                m.refused.insert(name);
            }
        }
    }
    if (const json* fonts = section("fonts")) {
        for (auto& [name, e] : fonts->items()) {
            EntryReader r("font", name, e, warn);
            FontAsset a;
            a.file = r.file(assetDir);
            a.size = r.whole("size", 16, 1, kMaxFontSize);
            if (r.ok())
                m.fonts.emplace(name, a);
            else
                m.refused.insert(name);
        }
    }
    return m;
}

Manifest loadManifest(const std::filesystem::path& assetDir, std::ostream& warn)
{
    std::string bytes;
    std::string why;
    if (!readAssetFile(assetDir / "manifest.json", bytes, why, kMaxManifestBytes)) {
        // With an error code the folder test cannot throw; a failed test counts as no folder and
        // picks the second wording.
        std::error_code ec;
        warn << "animal-sudoku: asset folder " << platform::shownPath(assetDir) << " "
             << (std::filesystem::is_directory(assetDir, ec) ? "has no readable manifest.json (it " + why + ")"
                                                             : std::string("is missing or not a folder"))
             << "; playing with placeholders\n";
        Manifest none;
        none.unread = true;
        return none;
    }
    std::istringstream in(bytes);
    return parseManifest(in, assetDir, warn);
}

}  // namespace sdlfront
