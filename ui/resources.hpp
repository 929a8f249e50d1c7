#pragma once

#include <QString>

class QWidget;

namespace vellumark {

// Path of a resource file (icon.ico, logo.png) in the program's own folder.
QString resource_path(const QString& file_name);

// Makes resource_path() look in `folder` instead; an empty folder restores the
// program's own folder. Lets tests provide their own resource files.
void set_resource_folder(const QString& folder);

// Gives the window the program's icon when icon.ico is there; otherwise, or
// when the file cannot be used, the window keeps the toolkit's icon.
void set_window_icon(QWidget& window);

}  // namespace vellumark
