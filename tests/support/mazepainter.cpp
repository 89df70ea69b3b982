/*
 * Paints test mazes onto a Surface in the layout the checkers read. paintMaze grows a random
 * perfect maze on the largest grid that fits, while paintMap draws a small hand-written maze from
 * text. Both put the square of cell i at wall + 1 + i * wall with side wall - 2, so a corridor is
 * the two-pixel gap between neighbouring squares. paintMaze records each carved pair in the
 * returned PaintedMaze, so tests can compare what the program finds with the tree it was given.
 */
#include "mazepainter.h"

#include <algorithm>
#include <random>

PaintedMaze paintMaze(Surface& surface, int wall, unsigned seed, Colour background, Colour passage)
{
    PaintedMaze maze;
    maze.wall = wall;
    int maxx = wall, maxy = wall;
    // The grid grows one pitch at a time while a full wall still fits after it. With width 60 and
    // wall 10, maxx stops at 50, which gives (50 - 10) / 10 + 1 = 5 columns.
    while (maxx + wall <= surface.width() - wall)
        maxx += wall;
    while (maxy + wall <= surface.height() - wall)
        maxy += wall;
    maze.cols = (maxx - wall) / wall + 1;
    maze.rows = (maxy - wall) / wall + 1;

    surface.fillbox(0, 0, surface.width() - 1, surface.height() - 1, background);
    const auto square = [&](int cell) {
        const int x1 = maze.x1(cell % maze.cols), y1 = maze.y1(cell / maze.cols);
        return std::pair{x1, y1};
    };
    // For a left cell at (11, 11) and a right one at (21, 11) with wall 10, the box from (11, 11)
    // to (28, 18) covers both squares and the gap. Painting in both corner orders makes one of the
    // two boxes span that way whichever cell is `from`.
    const auto carve = [&](int from, int to) {
        const auto [ax, ay] = square(from);
        const auto [bx, by] = square(to);
        // The two boxes the generator paints between the squares; together they fill the gap.
        surface.fillbox(ax, ay, bx + wall - 3, by + wall - 3, passage);
        surface.fillbox(bx, by, ax + wall - 3, ay + wall - 3, passage);
        maze.passages.emplace_back(from, to);
    };

    std::mt19937 random(seed);
    std::vector<char> visited(size_t(maze.cols) * size_t(maze.rows), 0);
    std::vector<int> stack{0};
    visited[0] = 1;
    const auto [sx, sy] = square(0);
    // The start square is painted here because carve only runs when a cell has an unvisited
    // neighbour, and a one-cell grid still needs its square.
    surface.fillbox(sx, sy, sx + wall - 3, sy + wall - 3, passage);
    while (!stack.empty()) { // each cell enters the stack once
        const int cell = stack.back();
        const int i = cell % maze.cols, j = cell / maze.cols;
        std::vector<int> next;
        // Unvisited neighbours are gathered in the order left, right, up, down. A cell with none
        // left is popped, which is how the walk backtracks.
        if (i > 0 && !visited[size_t(cell - 1)])
            next.push_back(cell - 1);
        if (i + 1 < maze.cols && !visited[size_t(cell + 1)])
            next.push_back(cell + 1);
        if (j > 0 && !visited[size_t(cell - maze.cols)])
            next.push_back(cell - maze.cols);
        if (j + 1 < maze.rows && !visited[size_t(cell + maze.cols)])
            next.push_back(cell + maze.cols);
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        // Taking the generator's output modulo the number of choices keeps the walk the same for a
        // given seed.
        const int to = next[random() % next.size()];
        // Marking a cell before pushing it keeps each cell to one entry, so the passages form a
        // tree of cols * rows - 1 pairs.
        visited[size_t(to)] = 1;
        carve(cell, to);
        stack.push_back(to);
    }
    return maze;
}

void paintMap(Surface& surface, int wall, const QStringList& map, const MapColours& colours)
{
    // Cell lines and gap lines alternate, so five text lines make three rows and a 13-character
    // line makes seven columns. Lines that are shorter leave the rest of the rectangle free.
    const int rows = int(map.size() + 1) / 2;
    int cols = 0;
    for (const QString& line : map)
        cols = std::max(cols, int(line.size() + 1) / 2);
    const auto x1 = [wall](int i) { return wall + 1 + i * wall; };
    surface.fillbox(0, 0, surface.width() - 1, surface.height() - 1, colours.border);
    surface.fillbox(wall, wall, wall + cols * wall - 1, wall + rows * wall - 1, colours.free);
    for (int line = 0; line < map.size(); ++line) {
        const int j = line / 2;
        const bool cells = line % 2 == 0;
        for (int k = 0; k < map[line].size(); ++k) {
            const QChar c = map[line][k];
            const int i = k / 2, x = x1(i), y = x1(j), e = wall - 3; // square from (x, y) to (x + e, y + e)
            if (cells && k % 2 == 0) {
                // 'X' paints border over the square and a one-pixel ring around it, which is the
                // whole wall-sized block of that cell. Other characters, such as '.' and spaces,
                // leave the free colour.
                if (c == u'#')
                    surface.fillbox(x, y, x + e, y + e, colours.passage);
                else if (c == u'X')
                    surface.fillbox(x - 1, y - 1, x + e + 1, y + e + 1, colours.border);
            } else if (cells) { // the gap right of cell i
                // '-' fills both gap columns, x + e + 1 and x + e + 2. '<' fills only the first,
                // next to the left square, and '>' only the second.
                if (c == u'-')
                    surface.fillbox(x + e + 1, y, x + e + 2, y + e, colours.passage);
                else if (c == u'<')
                    surface.fillbox(x + e + 1, y, x + e + 1, y + e, colours.passage);
                else if (c == u'>')
                    surface.fillbox(x + e + 2, y, x + e + 2, y + e, colours.passage);
            } else if (k % 2 == 0) { // the gap below cell i
                // Below a square, '|' fills both gap rows, '^' only the upper and 'v' only the
                // lower. Odd positions on a gap line, where four gaps meet, are never painted.
                if (c == u'|')
                    surface.fillbox(x, y + e + 1, x + e, y + e + 2, colours.passage);
                else if (c == u'^')
                    surface.fillbox(x, y + e + 1, x + e, y + e + 1, colours.passage);
                else if (c == u'v')
                    surface.fillbox(x, y + e + 2, x + e, y + e + 2, colours.passage);
            }
        }
    }
}
