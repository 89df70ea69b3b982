#include "solver.h"

#include "form/form.h"

#include <algorithm>
#include <vector>

// Used where every placement rule and the finish search found no finish: the finish must still
// stand on the maze, and on the part of it the solver can reach, or "Solve maze" would walk
// forever. The cells joined to the start are walked breadth first through their painted gaps;
// the last one reached, the farthest from the start, becomes the finish. With no cell joined to
// the start the finish is the start's own square.
void Solver::finishOnMaze()
{
    const int cw = f.cellw, ch = f.cellh;
    const int px = std::max(int(f.stepx), cw), py = std::max(int(f.stepy), ch);
    const int x0 = f.startx1, y0 = f.starty1;
    f.finish() = Square{x0, y0, x0 + cw - 3, y0 + ch - 3};
    const int width = f.surface.width(), height = f.surface.height();
    if (cw < 3 || ch < 3 || x0 < 0 || y0 < 0 || x0 >= width || y0 >= height)
        return;

    const int ox = x0 % px, oy = y0 % py;
    const int cols = (width - ox + px - 1) / px, rows = (height - oy + py - 1) / py;
    std::vector<int> queue;
    std::vector<char> seen(size_t(cols) * size_t(rows), 0);
    const auto index = [&](int i, int j) { return size_t(j) * size_t(cols) + size_t(i); };
    const int si = (x0 - ox) / px, sj = (y0 - oy) / py;
    seen[index(si, sj)] = 1;
    queue.push_back(sj * cols + si);

    // Joined when every pixel between the two squares along the corner row or column is passable.
    const auto joined = [&](int x1, int y1, int di, int dj) {
        if (di != 0) {
            const int from = di > 0 ? x1 + cw - 2 : x1 - px + cw - 2, to = di > 0 ? x1 + px - 1 : x1 - 1;
            for (int x = from; x <= to; ++x)
                if (!passableAt(x, y1))
                    return false;
            return passableAt(x1 + di * px, y1);
        }
        const int from = dj > 0 ? y1 + ch - 2 : y1 - py + ch - 2, to = dj > 0 ? y1 + py - 1 : y1 - 1;
        for (int y = from; y <= to; ++y)
            if (!passableAt(x1, y))
                return false;
        return passableAt(x1, y1 + dj * py);
    };

    // Bounded by the number of grid cells: each enters the queue once.
    for (size_t next = 0; next < queue.size(); ++next) {
        const int i = queue[next] % cols, j = queue[next] / cols;
        const int x1 = ox + i * px, y1 = oy + j * py;
        static constexpr int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
            const int ni = i + step[0], nj = j + step[1];
            if (ni < 0 || nj < 0 || ni >= cols || nj >= rows || seen[index(ni, nj)])
                continue;
            if (!joined(x1, y1, step[0], step[1]))
                continue;
            seen[index(ni, nj)] = 1;
            queue.push_back(nj * cols + ni);
        }
    }
    const int last = queue.back();
    const int x1 = ox + (last % cols) * px, y1 = oy + (last / cols) * py;
    f.finish() = Square{x1, y1, x1 + cw - 3, y1 + ch - 3};
}
