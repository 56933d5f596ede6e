/*
 * Stores kinds by exact name. A lookup through find answers an unknown name with null, which get
 * turns into an exception.
 */
#include "engine/kind.hpp"

#include <stdexcept>

namespace engine {

const Kind& KindRegistry::add(Kind kind)
{
    if (!kind.behaviour)
        kind.behaviour = std::make_shared<Behaviour>();
    // The name is copied out first because the same call moves the whole kind.
    std::string name = kind.name;
    auto [it, inserted] = kinds_.emplace(std::move(name), std::move(kind));
    if (!inserted)
        throw std::invalid_argument("kind registered twice: " + it->first);
    return it->second;
}

const Kind* KindRegistry::find(std::string_view name) const
{
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
}

const Kind& KindRegistry::get(std::string_view name) const
{
    if (const Kind* kind = find(name))
        return *kind;
    throw std::out_of_range("unknown kind: " + std::string(name));
}

}  // namespace engine
