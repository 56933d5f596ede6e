#include "platform/sdl/manifest.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <ostream>

namespace sdlfront {

namespace {

using nlohmann::json;

int intOr(const json& entry, const char* key, int fallback)
{
    auto it = entry.find(key);
    return it != entry.end() && it->is_number() ? it->get<int>() : fallback;
}

bool fileOf(const json& entry, const std::filesystem::path& dir, std::filesystem::path& out)
{
    auto it = entry.find("file");
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty())
        return false;
    out = dir / it->get<std::string>();
    return true;
}

}  // namespace

Manifest parseManifest(std::istream& in, const std::filesystem::path& assetDir, std::ostream& warn)
{
    Manifest m;
    json root = json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        warn << "animal-sudoku: asset manifest is not a JSON object; using placeholders\n";
        m.unread = true;
        return m;
    }
    auto section = [&](const char* name) -> const json* {
        auto it = root.find(name);
        return it != root.end() && it->is_object() ? &*it : nullptr;
    };
    if (const json* sprites = section("sprites")) {
        for (auto& [name, e] : sprites->items()) {
            SpriteAsset a;
            if (!e.is_object() || !fileOf(e, assetDir, a.file))
                continue;
            a.frames = std::max(1, intOr(e, "frames", 1));
            a.width = intOr(e, "width", 0);
            a.height = intOr(e, "height", 0);
            a.xorigin = intOr(e, "xorigin", 0);
            a.yorigin = intOr(e, "yorigin", 0);
            m.sprites.emplace(name, a);
        }
    }
    if (const json* sounds = section("sounds")) {
        for (auto& [name, e] : sounds->items()) {
            SoundAsset a;
            if (!e.is_object() || !fileOf(e, assetDir, a.file))
                continue;
            auto music = e.find("music");
            a.music = music != e.end() && music->is_boolean() && music->get<bool>();
            m.sounds.emplace(name, a);
        }
    }
    if (const json* fonts = section("fonts")) {
        for (auto& [name, e] : fonts->items()) {
            FontAsset a;
            if (!e.is_object() || !fileOf(e, assetDir, a.file))
                continue;
            a.size = intOr(e, "size", 16);
            if (a.size <= 0 || a.size > 512)
                a.size = 16;
            m.fonts.emplace(name, a);
        }
    }
    return m;
}

Manifest loadManifest(const std::filesystem::path& assetDir, std::ostream& warn)
{
    std::ifstream in(assetDir / "manifest.json");
    if (!in) {
        std::error_code ec;
        const char* why = std::filesystem::is_directory(assetDir, ec) ? "has no readable manifest.json"
                                                                       : "is missing or not a folder";
        warn << "animal-sudoku: asset folder " << assetDir.string() << " " << why << "; playing with placeholders\n";
        Manifest none;
        none.unread = true;
        return none;
    }
    return parseManifest(in, assetDir, warn);
}

}  // namespace sdlfront
