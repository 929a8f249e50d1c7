/*
 * Builds the converter's main window into the given QMainWindow: a menu bar, a banner, a tab
 * notebook of six step pages over the shared LiveOptions, and a navigation bar. WizardNavigation
 * moves between tabs and tells the Design and Process pages when they are entered. RunControl runs
 * a conversion and reports when running starts and stops, which locks the settings. Construction
 * order matters: RunControl comes before the menu, the notebook and navigation before the pages,
 * and the Process page before WindowHost.
 */
#include "ui/converter_app.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "conversion/conversion_run.hpp"
#include "ui/about_window.hpp"
#include "ui/message_seam.hpp"
#include "ui/navigation.hpp"
#include "ui/page_parts.hpp"
#include "ui/process_page.hpp"
#include "ui/product_info.hpp"
#include "ui/resources.hpp"
#include "ui/run_control.hpp"
#include "ui/setting_controls.hpp"
#include "ui/step_design_page.hpp"
#include "ui/step_export_page.hpp"
#include "ui/step_files_page.hpp"
#include "ui/step_filters_page.hpp"
#include "ui/step_seo_page.hpp"
#include "ui/steps.hpp"
#include "ui/style.hpp"
#include "ui/window_host.hpp"

namespace vellumark {

namespace {

// A step's tab shows its title with two blanks on each side.
void add_step(QTabWidget& notebook, QWidget* page, const QString& title) {
    notebook.addTab(page, with_blanks(literal_text(title), 2));
}

}  // namespace

// own_messages_ is declared before messages_, so it exists by the time messages_ is bound to it.
ConverterApp::ConverterApp(QMainWindow& root)
    : root_(root), own_messages_(std::make_unique<DesktopMessages>(root)), messages_(*own_messages_) {
    build();
}

// own_messages_ stays empty here, and every box and chooser goes to the caller's MessageSeam.
ConverterApp::ConverterApp(QMainWindow& root, MessageSeam& messages) : root_(root), messages_(messages) {
    build();
}

// Defined here, where the types held by unique_ptr are complete; the header only declares them.
ConverterApp::~ConverterApp() = default;

void ConverterApp::build() {
    root_.setWindowTitle(tr("Vellumark - Ostrevane"));
    root_.resize(1024, 680);
    root_.setMinimumSize(920, 580);
    set_window_icon(root_);
    // Must come before setup_ui, because the menu bar connects Exit to this object.
    run_control_ = std::make_unique<RunControl>(root_);
    setup_ui();
    // Connected after the pages exist, since lock_editing touches the Process page's button.
    connect(run_control_.get(), &RunControl::runningChanged, this, &ConverterApp::lock_editing);
}

void ConverterApp::setup_ui() {
    auto* central = new QWidget;
    central->setObjectName("central");
    // Lets the plain central widget paint its style-sheet background.
    central->setAttribute(Qt::WA_StyledBackground);
    apply_modern_style(*central);
    create_menu_bar();

    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    banner_frame_ = new QFrame;
    banner_frame_->setObjectName("banner_frame");
    banner_frame_->setFixedHeight(64);
    auto* banner_layout = new QHBoxLayout(banner_frame_);
    banner_layout->setContentsMargins(0, 0, 0, 0);
    banner_content_ = new QFrame;
    banner_content_->setObjectName("banner_content");
    auto* content_layout = new QHBoxLayout(banner_content_);
    content_layout->setContentsMargins(24, 12, 24, 12);
    banner_layout->addWidget(banner_content_);
    // update_banner adds its title to the layout set on banner_content_ just above.
    update_banner();
    column->addWidget(banner_frame_);
    column->addWidget(build_main_area(), 1);
    root_.setCentralWidget(central);

    // build_main_area has already made the notebook and navigation. The pages go into that
    // notebook, and only then can navigation judge the Next button.
    build_pages();
    navigation_->update_next_button_state();
}

QWidget* ConverterApp::build_main_area() {
    auto* area = new QFrame;
    area->setObjectName("main_area");
    auto* rows = new QVBoxLayout(area);
    rows->setContentsMargins(16, 16, 16, 16);
    rows->setSpacing(0);

    auto* holder = new QFrame;
    holder->setObjectName("notebook_holder");
    auto* holder_layout = new QVBoxLayout(holder);
    holder_layout->setContentsMargins(2, 2, 2, 2);
    notebook_ = new QTabWidget;
    notebook_->setObjectName("notebook");
    // Every tab keeps its whole title; when the window is too narrow for all
    // of them, the tab bar scrolls with its arrows.
    notebook_->setUsesScrollButtons(true);
    notebook_->setElideMode(Qt::ElideNone);
    holder_layout->addWidget(notebook_);

    navigation_ = std::make_unique<WizardNavigation>(*notebook_, options_, messages_);
    rows->addWidget(holder, 1);
    rows->addSpacing(12);
    rows->addWidget(navigation_->navigation_bar());
    return area;
}

void ConverterApp::build_pages() {
    // The Design and Process pages are kept so navigation's signals and the Start button can reach
    // them; the tabs are added in step order.
    auto* design_page = new StepDesignPage(options_);
    process_page_ = new ProcessPage(options_);
    add_step(*notebook_, new StepFilesPage(options_, messages_), tr("Step 1: Files"));
    add_step(*notebook_, new StepExportPage(options_), tr("Step 2: Export Format"));
    add_step(*notebook_, new StepFiltersPage(options_), tr("Step 3: Filters"));
    add_step(*notebook_, new StepSeoPage(options_), tr("Step 4: SEO & Structure"));
    add_step(*notebook_, design_page, tr("Step 5: Design"));
    add_step(*notebook_, process_page_, tr("Step 6: Process"));
    notebook_->setCurrentIndex(STEP_FILES);
    // WindowHost is given the Process page's log box and progress bar, so it must be made after
    // that page.
    host_ = std::make_unique<WindowHost>(process_page_->log_box(), process_page_->progress_bar(), messages_);
    connect(navigation_.get(), &WizardNavigation::designStepEntered, design_page,
            &StepDesignPage::update_design_preview);
    connect(navigation_.get(), &WizardNavigation::processStepEntered, process_page_,
            &ProcessPage::update_summary);
    connect(&process_page_->process_button(), &QPushButton::clicked, this, &ConverterApp::start_conversion);
    navigation_->set_start_button(process_page_->process_button());
}

void ConverterApp::update_banner() {
    // The cast holds because setup_ui gives banner_content_ a QHBoxLayout. Each call appends
    // another title.
    auto* row = static_cast<QHBoxLayout*>(banner_content_->layout());
    auto* title = new QLabel(tr("Vellumark"));
    title->setObjectName("banner_title");
    row->addWidget(title);
    row->addStretch();
}

void ConverterApp::create_menu_bar() {
    QMenuBar* bar = root_.menuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    connect(file->addAction(tr("&New Conversion")), &QAction::triggered, this, &ConverterApp::reset_form);
    file->addSeparator();
    connect(file->addAction(tr("E&xit")), &QAction::triggered, run_control_.get(), &RunControl::exit_program);
    QMenu* help = bar->addMenu(tr("&Help"));
    connect(help->addAction(tr("&User Guide")), &QAction::triggered, this, &ConverterApp::show_user_guide);
    QMenu* about = bar->addMenu(tr("&About"));
    connect(about->addAction(tr("&About Software")), &QAction::triggered, this, &ConverterApp::show_about);
    connect(about->addAction(tr("&Version Info")), &QAction::triggered, this, &ConverterApp::show_version);
    // F10 opens the menu bar, as on the desktops that have one.
    auto* open_menus = new QShortcut(QKeySequence(Qt::Key_F10), &root_);
    // The menu bar is the context, so this connection ends with it; F10 makes the File menu
    // active.
    connect(open_menus, &QShortcut::activated, bar,
            [bar, file] { bar->setActiveAction(file->menuAction()); });
}

void ConverterApp::reset_form() {
    // Checked before asking, so no question is shown while a run goes on.
    if (run_control_->running()) {
        messages_.show_message(MessageKind::Info, tr("Reset"),
                               tr("A conversion is running. Start a new one when it has finished."));
        return;
    }
    if (!messages_.ask_yes_no(tr("Reset"), tr("Do you want to reset all settings to default?"))) {
        return;
    }
    options_.reset();
    navigation_->select_step(STEP_FILES);
    // After the reset the summary is redrawn so step 6 shows the start values.
    process_page_->update_summary();
}

void ConverterApp::start_conversion() {
    const ConversionOptions& settings = options_.values();
    // Each refusal shows an error and returns to step 1, where both paths are chosen.
    const auto refuse = [this](const QString& text) {
        messages_.show_message(MessageKind::Error, tr("Error"), text);
        navigation_->select_step(STEP_FILES);
    };
    if (given_path(settings.output_path).empty()) {
        refuse(tr("Please select an output directory in Step 1"));
        return;
    }
    if (given_path(settings.xml_path).empty() && given_path(settings.sql_path).empty()) {
        refuse(tr("Please select at least one file (XML or SQL) in Step 1"));
        return;
    }
    // The summary is refreshed and step 6 shown before the run begins.
    process_page_->update_summary();
    navigation_->select_step(STEP_PROCESS);
    run_control_->run([this] {
        // The page is drawn in its current state before the run takes the thread.
        QCoreApplication::processEvents();
        // The options are read when the run starts, not when Start was clicked. convert reports
        // through host_, which holds the Process page's log box and progress bar.
        convert(options_.values(), *host_);
    });
}

void ConverterApp::show_user_guide() {
    messages_.show_message(MessageKind::Info, tr("User Guide"), user_guide_text());
}

void ConverterApp::show_about() { open_about_window(root_, messages_); }

void ConverterApp::show_version() {
    messages_.show_message(MessageKind::Info, tr("Version Information"), version_text());
}

void ConverterApp::lock_editing(bool running) {
    // The Start button and every setting editor under the main window follow the running state
    // together.
    process_page_->process_button().setEnabled(!running);
    set_setting_editors_enabled(root_, !running);
}

}  // namespace vellumark
