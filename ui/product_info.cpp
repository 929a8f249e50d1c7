#include "ui/product_info.hpp"

#include <QStringList>

#include "base/version.hpp"

namespace vellumark {

QString user_guide_text() {
    return QStringList{
        "Vellumark - User Guide",
        "",
        "STEP 1: FILES",
        "- Select your WordPress XML export file (WXR format)",
        "- Optionally select SQL export file",
        "- Choose output directory",
        "",
        "STEP 2: EXPORT FORMAT",
        "- Choose HTML, Markdown, or JSON formats",
        "- Enable additional options as needed",
        "",
        "STEP 3: FILTERS",
        "- Filter by post types (Posts, Pages, etc.)",
        "- Filter by status (Published, Draft, etc.)",
        "- Set minimum content length",
        "",
        "STEP 4: SEO & STRUCTURE",
        "- Configure SEO meta tags",
        "- Set up folder structure options",
        "",
        "STEP 5: DESIGN",
        "- Choose theme and color scheme",
        "- Customize layout and fonts",
        "- Select display elements",
        "",
        "STEP 6: PROCESS",
        "- Review settings summary",
        "- Click 'Start Conversion' to begin",
        "",
        QString("For more information, visit: %1").arg(MAKER_WEBSITE_URL),
    }
        .join('\n');
}

QString version_text() {
    return QStringList{
        "Vellumark",
        "",
        QString("Version: %1").arg(VERSION),
        "Release Date: 2025",
        "",
        "System Requirements:",
        "• Windows OS (Windows 10/11 recommended)",
        "• No external dependencies required",
        "",
        "Developed by Ostrevane",
        MAKER_WEBSITE_URL,
        QString("Email: %1").arg(MAKER_CONTACT_EMAIL),
    }
        .join('\n');
}

QString about_text() {
    return QStringList{
        QString("Version: %1").arg(VERSION),
        "",
        "A powerful tool to convert WordPress XML and SQL exports to clean HTML, Markdown, and "
        "JSON formats.",
        "",
        "Features:",
        "• Parse WordPress XML (WXR) and SQL exports",
        "• Multiple export formats (HTML, Markdown, JSON)",
        "• Advanced filtering options",
        "• SEO meta tags support",
        "• Customizable HTML design themes",
        "• URL-based folder structure",
        "• Responsive and print-friendly output",
        "",
        "Developed by Ostrevane",
        "",
        QString("Product: %1").arg(PRODUCT_PAGE_URL),
        QString("Website: %1").arg(MAKER_WEBSITE_URL),
        QString("Email: %1").arg(MAKER_CONTACT_EMAIL),
    }
        .join('\n');
}

}  // namespace vellumark
