// Makes the application object, or ends the program with one line naming the cause when
// the toolkit cannot start.
#pragma once

#include <QApplication>
#include <memory>

// When the toolkit cannot start (no display, no platform plugin, no thread of its own),
// prints one line naming the cause, without allocating, and exits with status 1 instead of
// an abort or a hang. argc must outlive the application object. The toolkit's messages are
// held back, and its threads watched, until EndStartup.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

// The window is built and shown: the held messages go out, and later ones as usual.
void EndStartup();
