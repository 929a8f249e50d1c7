/*
 * Finds resource files in the executable's folder, or in a folder a test has set, and applies the
 * window icon from there.
 */
#include "ui/resources.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QWidget>

namespace vellumark {

namespace {

// A function-local static is created on first use, so it never depends on static initialisation
// order; it starts empty, which means the program's own folder.
QString& folder_override() {
    static QString folder;
    return folder;
}

}  // namespace

QString resource_path(const QString& file_name) {
    const QString& folder = folder_override();
    return QDir(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder).filePath(file_name);
}

void set_resource_folder(const QString& folder) { folder_override() = folder; }

void set_window_icon(QWidget& window) {
    const QString path = resource_path("icon.ico");
    if (!QFileInfo::exists(path)) {
        return;
    }
    const QIcon icon(path);
    if (!icon.isNull()) {
        window.setWindowIcon(icon);
    }
}

}  // namespace vellumark
