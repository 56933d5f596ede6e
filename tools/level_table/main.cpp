// level_table [FILE]: writes the asset build's table of the levels, made from the catalogue, to FILE
// (tools/assets/level_colours.json through the level_colours target) or to standard output.
#include <fstream>
#include <iostream>

#include "levels/levels.hpp"
#include "tools/level_table/level_table.hpp"

int main(int argc, char** argv)
{
    const std::string table = leveltable::assetTable(levels::allLevels());
    if (argc < 2) {
        std::cout << table;
        return std::cout ? 0 : 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << table;
    out.close();
    if (!out) {
        std::cerr << "level_table: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
