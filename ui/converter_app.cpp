#include "ui/converter_app.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/about_window.hpp"
#include "ui/message_seam.hpp"
#include "ui/navigation.hpp"
#include "ui/page_parts.hpp"
#include "ui/product_info.hpp"
#include "ui/resources.hpp"
#include "ui/step_export_page.hpp"
#include "ui/step_files_page.hpp"
#include "ui/steps.hpp"
#include "ui/style.hpp"

namespace vellumark {

ConverterApp::ConverterApp(QMainWindow& root)
    : root_(root), own_messages_(std::make_unique<DesktopMessages>(root)), messages_(*own_messages_) {
    build();
}

ConverterApp::ConverterApp(QMainWindow& root, MessageSeam& messages) : root_(root), messages_(messages) {
    build();
}

ConverterApp::~ConverterApp() = default;

void ConverterApp::build() {
    root_.setWindowTitle("Vellumark - Ostrevane");
    root_.resize(1024, 680);
    root_.setMinimumSize(920, 580);
    set_window_icon(root_);
    setup_ui();
}

void ConverterApp::setup_ui() {
    auto* central = new QWidget;
    central->setObjectName("central");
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
    update_banner();
    column->addWidget(banner_frame_);
    column->addWidget(build_main_area(), 1);
    root_.setCentralWidget(central);

    build_pages();
    navigation_->bind();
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
    // Like a notebook whose tabs are squeezed when the window is too narrow
    // for them all, rather than scrolled out of sight.
    notebook_->setUsesScrollButtons(false);
    notebook_->setElideMode(Qt::ElideRight);
    holder_layout->addWidget(notebook_);

    navigation_ =
        std::make_unique<WizardNavigation>(*notebook_, options_, messages_, WizardNavigation::PageRefresh{});
    rows->addWidget(holder, 1);
    rows->addSpacing(12);
    rows->addWidget(navigation_->navigation_bar());
    return area;
}

void ConverterApp::build_pages() {
    notebook_->addTab(new StepFilesPage(options_, messages_), "  Step 1: Files  ");
    notebook_->addTab(new StepExportPage(options_), "  Step 2: Export Format  ");
    notebook_->addTab(new StepPage("Filter which posts/pages to convert", 20), "  Step 3: Filters  ");
    notebook_->addTab(new StepPage("Configure SEO settings and folder structure", 20),
                      literal_text("  Step 4: SEO & Structure  "));
    notebook_->addTab(new StepPage("Customize the HTML design and appearance", 16), "  Step 5: Design  ");
    notebook_->addTab(new StepPage("Review settings and start conversion", 20, StepPage::Heading::Strong),
                      "  Step 6: Process  ");
    notebook_->setCurrentIndex(STEP_FILES);
}

void ConverterApp::update_banner() {
    auto* row = static_cast<QHBoxLayout*>(banner_content_->layout());
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* title = new QLabel("Vellumark");
    title->setObjectName("banner_title");
    row->addWidget(title);
    row->addStretch();
}

void ConverterApp::create_menu_bar() {
    QMenuBar* bar = root_.menuBar();
    bar->clear();
    QMenu* file = bar->addMenu("File");
    connect(file->addAction("New Conversion"), &QAction::triggered, this, &ConverterApp::reset_form);
    file->addSeparator();
    connect(file->addAction("Exit"), &QAction::triggered, this, [this] {
        root_.close();
        QCoreApplication::quit();
    });
    QMenu* help = bar->addMenu("Help");
    connect(help->addAction("User Guide"), &QAction::triggered, this, &ConverterApp::show_user_guide);
    QMenu* about = bar->addMenu("About");
    connect(about->addAction("About Software"), &QAction::triggered, this, &ConverterApp::show_about);
    connect(about->addAction("Version Info"), &QAction::triggered, this, &ConverterApp::show_version);
}

void ConverterApp::reset_form() {
    if (!messages_.ask_yes_no("Reset", "Do you want to reset all settings to default?")) {
        return;
    }
    options_.reset();
    navigation_->select_step(STEP_FILES);
}

void ConverterApp::show_user_guide() {
    messages_.show_message(MessageKind::Info, "User Guide", user_guide_text());
}

void ConverterApp::show_about() { open_about_window(root_, messages_); }

void ConverterApp::show_version() {
    messages_.show_message(MessageKind::Info, "Version Information", version_text());
}

}  // namespace vellumark
