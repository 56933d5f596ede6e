#pragma once

#include <iosfwd>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/sdl/manifest.hpp"

namespace sdlfront {

// Says once per thing what of the game's assets cannot be used: "animal-sudoku: <what> <name> <why>".
class WarnOnce {
public:
    explicit WarnOnce(std::ostream& out) : out_(out) {}
    void say(const std::string& what, const std::string& name, const std::string& why);
    // "animal-sudoku: <text>", once.
    void say(const std::string& text);

private:
    std::ostream& out_;
    std::set<std::string> said_;
};

// The manifest's assets of one kind by name, each made on first use and kept, failures too: a name
// the manifest lacks, or whose file cannot be used, is said once and then stands for its stand-in
// (a placeholder, silence, a default face) without being tried again.
template <typename Entry, typename Value>
class AssetCache {
public:
    AssetCache(const std::unordered_map<std::string, Entry>& entries, const Manifest& manifest, WarnOnce& warn,
               std::string what)
        : entries_(entries), manifest_(manifest), warn_(warn), what_(std::move(what))
    {
    }

    // The value kept for name, or made now: load(entry, why) for a name the manifest lists, absent(why)
    // for one it lacks. A why they leave set is said, for an absent name only when the manifest was read
    // and did not refuse it (either was said already).
    template <typename Load, typename Absent>
    Value& get(const std::string& name, Load&& load, Absent&& absent)
    {
        if (auto found = values_.find(name); found != values_.end())
            return found->second;
        std::string why;
        bool worthSaying = true;
        Value value;
        if (auto entry = entries_.find(name); entry != entries_.end()) {
            value = load(entry->second, why);
        } else {
            value = absent(why);
            worthSaying = !manifest_.unread && !manifest_.refused.count(name);
        }
        if (!why.empty() && worthSaying)
            warn_.say(what_, name, why);
        return values_.emplace(name, std::move(value)).first->second;
    }

    bool has(const std::string& name) const { return values_.count(name) != 0; }
    // Drops every value, in the caller's order of teardown.
    void clear() { values_.clear(); }

private:
    const std::unordered_map<std::string, Entry>& entries_;
    const Manifest& manifest_;
    WarnOnce& warn_;
    const std::string what_;
    std::unordered_map<std::string, Value> values_;
};

}  // namespace sdlfront
