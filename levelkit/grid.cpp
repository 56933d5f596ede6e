// Completing a grid under the Sudoku rule: a search over the 16 cells, small enough to run whole.
#include "levelkit/level_definition.hpp"

namespace levelkit {

namespace {

bool fits(const Slots& s, int row, int col, int slot)
{
    for (int i = 0; i < 4; ++i) {
        if ((i != col && s[row][i] == slot) || (i != row && s[i][col] == slot))
            return false;
        // Walks the 2x2 region of the cell: row / 2 * 2 rounds down to the region's first row, and
        // i adds the steps inside it. For row 3 and column 1, r runs 2, 2, 3, 3 and c runs 0, 1,
        // 0, 1.
        const int r = row / 2 * 2 + i / 2, c = col / 2 * 2 + i % 2;
        if ((r != row || c != col) && s[r][c] == slot)
            return false;
    }
    return true;
}

void search(Slots& s, int cell, std::size_t limit, std::vector<Slots>& out)
{
    if (out.size() >= limit)
        return;
    if (cell == 16) {
        out.push_back(s);
        return;
    }
    const int row = cell / 4, col = cell % 4;
    if (s[row][col] != 0) {
        // A slot set beforehand is tested but not changed, so two that clash end the search with
        // no completion.
        if (fits(s, row, col, s[row][col]))
            search(s, cell + 1, limit, out);
        return;
    }
    for (int slot = 1; slot <= 4; ++slot)
        if (fits(s, row, col, slot)) {
            s[row][col] = slot;
            search(s, cell + 1, limit, out);
            // Emptied again on the way back: a slot left here would make fits() refuse slots in
            // earlier cells, and the next visit would take it for one set beforehand.
            s[row][col] = 0;
        }
}

}  // namespace

std::vector<Slots> completionsOf(const Grid& grid, std::size_t limit)
{
    Slots s{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            s[row][col] = grid[row][col].slot >= 1 && grid[row][col].slot <= 4 ? grid[row][col].slot : 0;
    std::vector<Slots> out;
    search(s, 0, limit, out);
    return out;
}

Grid completeGrid(const Grid& grid)
{
    const std::vector<Slots> first = completionsOf(grid, 1);
    if (first.empty())
        return grid;
    Grid out = grid;
    // A cell to fill without a slot keeps its 0, although the completion has one for it.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (!out[row][col].toFill && out[row][col].slot == 0)
                out[row][col].slot = first.front()[row][col];
    return out;
}

}  // namespace levelkit
