/*
 * Drives the harness through the steps a user takes to make a tunnel maze, then reads back what
 * the program saved. requestTunnelMaze queues one step per event pass: set the wall size and paint
 * the picture, pick the tunnel length, then for kinds other than regular pick the 3-d command,
 * level and path size, and finally generate and start a new maze. keepEarlierMaze hooks in once
 * making has begun. The check helpers then read the saved files drawing1b, drawing2 and drawing3.
 */
#include "tunnelmaze.h"

#include "solvefixture.h"

#include "form/form.h"

#include <QFile>
#include <memory>

Harness& requestTunnelMaze(Harness& h, const TunnelMazeRequest& r)
{
    h.begin();
    // The request is captured by value because the queued lambdas run after this call returns; h
    // is captured by reference and must outlive the queue.
    h.then([&h, r] {
        Form& f = h.f;
        f.cellw = r.wall;
        f.cellh = r.wall;
        f.stepx = r.wall;
        f.stepy = r.wall;
        // The pipe kind is offered for imported pictures.
        f.imported = 1;
        // The painter draws into the persistent picture whatever mode the surface was in, and that
        // mode is restored afterwards.
        const bool was = h.surface.persistent();
        h.surface.setPersistent(true);
        r.painter(h.surface);
        h.surface.setPersistent(was);
        if (r.setup)
            r.setup(f);
        (r.longTunnels ? h.ui.pthin : h.ui.pthick).trigger();
    });
    if (r.kind != MazeType::Regular) {
        h.then([&h, r] { (r.kind == MazeType::Pipe3d ? h.ui.create3dpipe : h.ui.create3d).trigger(); });
        MenuItem* const levels[] = {&h.ui.mode1, &h.ui.mode2, &h.ui.mode3, &h.ui.mode4, &h.ui.mode5, &h.ui.mode6};
        // levels is indexed from 0, so r.level must lie in 1..6; the default level 4 triggers
        // mode4.
        h.then([levels, r] { levels[r.level - 1]->trigger(); });
        h.then([&h, r] { (r.pathsize == 2 ? h.ui.plarge : h.ui.pnormal).trigger(); });
    }
    h.then([&h] { h.ui.cgenerate.trigger(); }).then([&h] { h.ui.newmaze.trigger(); });
    // With no earlier maze the harness is returned as queued; otherwise the base-picture step is
    // added as well.
    return r.earlierMaze ? keepEarlierMaze(h, r.earlierMaze) : h;
}

Harness& keepEarlierMaze(Harness& h, const std::function<void(Surface&)>& painter)
{
    // The first event pass of making: the picture is accepted and its base saved, and the head
    // has not moved yet.
    return h.when([&h] { return h.f.mode == Mode::Making && QFile::exists(QStringLiteral("drawing1b.bmp")); },
                  [&h, painter] {
                      // The passages are painted persistently and then written back over
                      // drawing1b.bmp, so the base picture holds them from the first pass of
                      // making.
                      const bool was = h.surface.persistent();
                      h.surface.setPersistent(true);
                      painter(h.surface);
                      h.surface.setPersistent(was);
                      h.f.saveSnapshot(QStringLiteral("drawing1b.bmp"));
                  });
}

std::function<bool()> afterPasses(Harness& h, long passes)
{
    // The start count sits behind a shared_ptr so that every copy of the returned function shares
    // the pass fixed on its first call; -1 marks it as unset. Example: first asked at pass 40 with
    // passes 3, it reads true from pass 43 on.
    auto start = std::make_shared<long>(-1);
    return [&h, passes, start] {
        if (*start < 0)
            *start = h.platform.passes;
        return h.platform.passes - *start >= passes;
    };
}

MazeReport checkSavedTunnelMaze(const Harness& h, const TunnelMazeRequest& r)
{
    return checkTunnelMaze(h.picture(QStringLiteral("drawing1b.bmp")), h.picture(QStringLiteral("drawing3.bmp")),
                           r.wall, r.kind == MazeType::Pipe3d ? TunnelKind::Pipe : TunnelKind::ThreeD, r.longTunnels,
                           MazeColours::of(h.f));
}

SolvedPicture solvedTunnelMaze(const Harness& h, const TunnelMazeRequest& r)
{
    SolvedPicture s = solvedPicture(h.f, h.picture(QStringLiteral("drawing2.bmp")), h.surface.persistentImage());
    // Short for every kind except a pipe maze with long tunnels.
    s.tunnels = r.kind == MazeType::Pipe3d && r.longTunnels ? Tunnels::Long : Tunnels::Short;
    return s;
}
