/*
 * Implements MessageSeam with the static helpers of QMessageBox and QFileDialog, all modal over
 * the parent widget, and with QDesktopServices for web addresses.
 */
#include "ui/message_seam.hpp"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace vellumark {

void DesktopMessages::show_message(MessageKind kind, const QString& title, const QString& text) {
    switch (kind) {
        case MessageKind::Error:
            QMessageBox::critical(&parent_, title, text);
            break;
        case MessageKind::Warning:
            QMessageBox::warning(&parent_, title, text);
            break;
        case MessageKind::Info:
            QMessageBox::information(&parent_, title, text);
            break;
    }
}

bool DesktopMessages::ask_yes_no(const QString& title, const QString& text) {
    // Closing the box without answering also gives false, because only Yes compares equal.
    return QMessageBox::question(&parent_, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString DesktopMessages::choose_open_file(const QString& title, const QString& filter) {
    // The empty directory argument leaves the starting folder to QFileDialog's default.
    return QFileDialog::getOpenFileName(&parent_, title, QString(), filter);
}

QString DesktopMessages::choose_folder(const QString& title) {
    return QFileDialog::getExistingDirectory(&parent_, title);
}

// The bool returned by openUrl is dropped.
void DesktopMessages::open_address(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

}  // namespace vellumark
