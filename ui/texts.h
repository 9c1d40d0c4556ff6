// The fixed texts of the window, the menus and the information boxes.
#pragma once

#include <QString>

namespace texts {

QString Rules();
QString Help();
QString About();
QString Credits();
QString WebsiteUrl();

} // namespace texts
