#pragma once

#include <QString>

class QWidget;

namespace vellumark {

enum class MessageKind { Error, Warning, Info };

// Everything the window asks of the desktop goes through here: its modal
// boxes, its file and folder choosers and opening a web address. Tests put a
// scripted implementation in place to see and answer them.
class MessageSeam {
public:
    virtual ~MessageSeam() = default;

    // Modal box with the kind's icon and one OK button; returns when closed.
    virtual void show_message(MessageKind kind, const QString& title, const QString& text) = 0;
    // Modal Yes/No question; true for Yes.
    virtual bool ask_yes_no(const QString& title, const QString& text) = 0;
    // Open-one-file chooser; `filter` uses the Qt filter syntax. Empty when cancelled.
    virtual QString choose_open_file(const QString& title, const QString& filter) = 0;
    // Folder chooser. Empty when cancelled.
    virtual QString choose_folder(const QString& title) = 0;
    // Hands the address to the user's web browser; failures are not reported.
    virtual void open_address(const QString& address) = 0;
};

// The real boxes and choosers, modal over `parent`.
class DesktopMessages : public MessageSeam {
public:
    explicit DesktopMessages(QWidget& parent) : parent_(parent) {}

    void show_message(MessageKind kind, const QString& title, const QString& text) override;
    bool ask_yes_no(const QString& title, const QString& text) override;
    QString choose_open_file(const QString& title, const QString& filter) override;
    QString choose_folder(const QString& title) override;
    void open_address(const QString& address) override;

private:
    QWidget& parent_;
};

}  // namespace vellumark
