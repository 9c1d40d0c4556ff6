// Makes the application object, or ends the program with one clear line when there is
// no display to open.
#pragma once

#include <QApplication>
#include <memory>

// When the toolkit cannot open a display, prints one line saying so and exits with
// status 1 instead of the toolkit's abort. argc must outlive the application object.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);
