#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "ui/converter_app.hpp"
#include "ui/message_seam.hpp"

namespace vellumark::testing {

// Records every box and chooser the window opens and answers them from a script.
class ScriptedMessages : public MessageSeam {
public:
    struct Box {
        MessageKind kind;
        QString title;
        QString text;
    };

    std::vector<Box> boxes;
    std::vector<QString> questions;    // titles and texts, "title|text"
    std::deque<bool> answers;          // for ask_yes_no; No when empty
    std::deque<QString> chosen_paths;  // for the choosers; cancel when empty
    std::vector<QString> chooser_titles;
    std::vector<QString> chooser_filters;
    std::vector<QString> opened_addresses;
    std::function<void(const Box&)> on_box;  // runs while a box is "open"

    void show_message(MessageKind kind, const QString& title, const QString& text) override;
    bool ask_yes_no(const QString& title, const QString& text) override;
    QString choose_open_file(const QString& title, const QString& filter) override;
    QString choose_folder(const QString& title) override;
    void open_address(const QString& address) override;

private:
    QString next_choice();
};

// The real window, built offscreen with a scripted seam, and what a user can
// do with it.
class Window {
public:
    Window();
    ~Window();

    QMainWindow& root() { return *root_; }
    ConverterApp& app() { return *app_; }
    ScriptedMessages& messages() { return messages_; }

    template <typename T>
    T* find(const QString& name) {
        return root_->findChild<T*>(name);
    }
    QLineEdit* entry(const QString& name) { return find<QLineEdit>(name); }
    QCheckBox* check_box(const QString& name) { return find<QCheckBox>(name); }
    QPushButton* button(const QString& name) { return find<QPushButton>(name); }

    // Replaces the entry's text by typing it key by key.
    void type_into(const QString& name, const QString& text);
    // Clicks the step's tab with the mouse.
    void click_tab(int index);
    void click(const QString& button_name);
    // Chooses a menu entry, e.g. trigger("File", "New Conversion").
    void trigger(const QString& menu, const QString& entry);

    int current_step() const;
    QString step_label() const;
    bool next_enabled();
    bool next_visible();

private:
    std::unique_ptr<QMainWindow> root_;
    ScriptedMessages messages_;
    std::unique_ptr<ConverterApp> app_;
};

// Processes pending events until none are left.
void settle();

}  // namespace vellumark::testing
