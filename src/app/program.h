#pragma once

#include "form/form.h"
#include "mainwindow.h"

// The whole program around one platform: surface, controls, window and the form with its
// subsystems, connected.
struct Program
{
    explicit Program(Platform& platform);

    Surface surface;
    Controls ui;
    MainWindow window;
    Form form;
};
