/*
 * Gathers the names of the kinds the frame and the camera register, hands them with the levels to
 * the level kit's check, and prints each problem it returns as one line.
 */
#include "app/catalogue_check.hpp"

#include <ostream>

#include "camera/camera.hpp"
#include "frame/frame.hpp"
#include "levelkit/validate.hpp"

namespace app {

std::unordered_set<std::string> frameAndCameraKinds()
{
    // A scratch content: nothing but the registered names outlives this call.
    engine::GameContent others;
    frame::registerFrameKinds(others);
    camera::registerCameraKinds(others);
    std::unordered_set<std::string> names;
    for (const auto& [name, kind] : others.kinds.all())
        names.insert(name);
    return names;
}

bool checkCatalogue(const std::vector<levelkit::LevelDefinition>& levels, std::ostream& err)
{
    const std::vector<std::string> problems = levelkit::catalogueProblems(levels, frameAndCameraKinds());
    for (const std::string& problem : problems)
        err << "animal-sudoku: " << problem << "\n";
    return problems.empty();
}

}  // namespace app
