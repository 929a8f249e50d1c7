#pragma once

#include <QString>

// The product's addresses and the fixed texts of the information dialogs.
namespace vellumark {

inline constexpr const char* PRODUCT_PAGE_URL = "https://ostrevane.example/vellumark";
inline constexpr const char* MAKER_WEBSITE_URL = "https://ostrevane.example";
inline constexpr const char* MAKER_CONTACT_EMAIL = "contact@ostrevane.example";

QString user_guide_text();
QString version_text();
QString about_text();

}  // namespace vellumark
