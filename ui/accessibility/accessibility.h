// The accessible interfaces of the window's own widgets, made known to Qt's accessibility.
#pragma once

namespace accessibility {

// Makes the window's own widgets known to Qt's accessibility; once per program.
void Install();

} // namespace accessibility
