#pragma once

#include <QObject>
#include <memory>

#include "ui/live_options.hpp"

class QFrame;
class QMainWindow;
class QTabWidget;
class QWidget;

namespace vellumark {

class MessageSeam;
class ProcessPage;
class RunControl;
class WindowHost;
class WizardNavigation;

// The application object: builds the whole window into the main window it is
// given and owns the one live set of settings that every control edits.
class ConverterApp : public QObject {
    Q_OBJECT

public:
    // Boxes and choosers are the real ones, over `root`.
    explicit ConverterApp(QMainWindow& root);
    // Boxes and choosers go to `messages`, which must outlive the object.
    ConverterApp(QMainWindow& root, MessageSeam& messages);
    ~ConverterApp() override;

    const ConversionOptions& options() const { return options_.values(); }

public slots:
    // File -> New Conversion: asks, then puts every setting back to its start
    // value and shows step 1.
    void reset_form();
    void show_user_guide();
    void show_about();
    void show_version();
    // Start Conversion: checks the paths, then runs the conversion.
    void start_conversion();

private slots:
    // While a conversion runs, no setting can be edited and Start is disabled.
    void lock_editing(bool running);

private:
    void build();
    void setup_ui();
    void create_menu_bar();
    void update_banner();
    QWidget* build_main_area();
    void build_pages();

    QMainWindow& root_;
    std::unique_ptr<MessageSeam> own_messages_;
    MessageSeam& messages_;
    LiveOptions options_;
    QFrame* banner_frame_ = nullptr;
    QFrame* banner_content_ = nullptr;
    QTabWidget* notebook_ = nullptr;
    std::unique_ptr<WizardNavigation> navigation_;
    ProcessPage* process_page_ = nullptr;
    std::unique_ptr<WindowHost> host_;
    std::unique_ptr<RunControl> run_control_;
};

}  // namespace vellumark
