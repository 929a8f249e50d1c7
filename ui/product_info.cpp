/*
 * Builds the translated texts of the three information dialogs. Each function passes one fixed
 * English template through QCoreApplication::translate under the same context, so a translation
 * catalogue can replace it. Only after that does it fill the %N placeholders with the version and
 * the address constants from product_info.hpp. Because filling happens after translation, a
 * translated template must keep the same placeholders, or the values have nowhere to go.
 */
#include "ui/product_info.hpp"

#include <QCoreApplication>

#include "base/version.hpp"

namespace vellumark {

// Gives the six-step guide text. Its one placeholder, %1, becomes the maker's website address on
// the last line. The step list is written out by hand rather than read from the pages, so renaming
// or reordering a step page needs an edit here as well.
QString user_guide_text() {
    // All three texts share this context string, so their translations must be filed under it;
    // under another context the English template is returned unchanged.
    return QCoreApplication::translate("vellumark::ProductInfo",
                                       "Vellumark - User Guide\n"
                                       "\n"
                                       "STEP 1: FILES\n"
                                       "- Select your WordPress XML export file (WXR format)\n"
                                       "- Optionally select SQL export file\n"
                                       "- Choose output directory\n"
                                       "\n"
                                       "STEP 2: EXPORT FORMAT\n"
                                       "- Choose HTML, Markdown, or JSON formats\n"
                                       "- Enable additional options as needed\n"
                                       "\n"
                                       "STEP 3: FILTERS\n"
                                       "- Filter by post types (Posts, Pages, etc.)\n"
                                       "- Filter by status (Published, Draft, etc.)\n"
                                       "- Set minimum content length\n"
                                       "\n"
                                       "STEP 4: SEO & STRUCTURE\n"
                                       "- Configure SEO meta tags\n"
                                       "- Set up folder structure options\n"
                                       "\n"
                                       "STEP 5: DESIGN\n"
                                       "- Choose theme and color scheme\n"
                                       "- Customize layout and fonts\n"
                                       "- Select display elements\n"
                                       "\n"
                                       "STEP 6: PROCESS\n"
                                       "- Review settings summary\n"
                                       "- Click 'Start Conversion' to begin\n"
                                       "\n"
                                       "For more information, visit: %1")
        .arg(MAKER_WEBSITE_URL);
}

// Gives the version dialog's text. The multi-argument arg() fills %1, %2 and %3 in a single pass
// with the version, website and email, so a value that itself contained %N would not be
// substituted again, as chained single arg() calls would do.
QString version_text() {
    return QCoreApplication::translate("vellumark::ProductInfo",
                                       "Vellumark\n"
                                       "\n"
                                       "Version: %1\n"
                                       "Release Date: 2025\n"
                                       "\n"
                                       "System Requirements:\n"
                                       "\u2022 Windows OS (Windows 10/11 recommended)\n"
                                       "\u2022 No external dependencies required\n"
                                       "\n"
                                       "Developed by Ostrevane\n"
                                       "%2\n"
                                       "Email: %3")
        .arg(QString(VERSION), QString(MAKER_WEBSITE_URL), QString(MAKER_CONTACT_EMAIL));
}

// Gives the About dialog's text with four placeholders filled in argument order: %1 the version,
// %2 the product page, %3 the website and %4 the contact email. Swapping two arguments below swaps
// the values shown, even though the template stays the same.
QString about_text() {
    return QCoreApplication::translate(
               "vellumark::ProductInfo",
               "Version: %1\n"
               "\n"
               "A powerful tool to convert WordPress XML and SQL exports to clean HTML, "
               "Markdown, and JSON formats.\n"
               "\n"
               "Features:\n"
               "\u2022 Parse WordPress XML (WXR) and SQL exports\n"
               "\u2022 Multiple export formats (HTML, Markdown, JSON)\n"
               "\u2022 Advanced filtering options\n"
               "\u2022 SEO meta tags support\n"
               "\u2022 Customizable HTML design themes\n"
               "\u2022 URL-based folder structure\n"
               "\u2022 Responsive and print-friendly output\n"
               "\n"
               "Developed by Ostrevane\n"
               "\n"
               "Product: %2\n"
               "Website: %3\n"
               "Email: %4")
        .arg(QString(VERSION), QString(PRODUCT_PAGE_URL), QString(MAKER_WEBSITE_URL),
             QString(MAKER_CONTACT_EMAIL));
}

}  // namespace vellumark
