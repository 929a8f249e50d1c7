/*
 * Checks that the entry, check box and choice list made for a setting show every write to the
 * shared LiveOptions and stop following once destroyed. Each control adds one receiver to the
 * settingChanged signal, counted through the subclass below. The count drops back when the page
 * that parents the controls goes out of scope.
 */
#include "ui/setting_controls.hpp"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "ui/live_options.hpp"

namespace vellumark::testing {
namespace {

// Live options that tell how many connections follow their writes.
class CountedOptions : public LiveOptions {
public:
    // receivers() is a protected QObject member, so this subclass exposes it to count the
    // connections to settingChanged.
    int followers() const { return receivers(SIGNAL(settingChanged(vellumark::Setting))); }
};

// A write made elsewhere (a Browse result, New Conversion) shows in each kind
// of control; a destroyed control is no longer called.
TEST(SettingControls, FollowWritesMadeElsewhereForAsLongAsTheyLive) {
    CountedOptions options;
    // Taken before any control exists, so the later checks measure only what the three controls
    // add to the options' own connections.
    const int idle_followers = options.followers();
    {
        QWidget page;
        make_setting_entry(options, "site_name", min_width_in_chars(1))->setParent(&page);
        make_setting_check_box(options, "include_seo", "SEO")->setParent(&page);
        make_setting_choice_list(options, "html_theme", min_width_in_chars(1))->setParent(&page);
        EXPECT_EQ(options.followers(), idle_followers + 3);

        options.write_text(LiveOptions::setting("site_name"), "Written elsewhere");
        options.write_flag(LiveOptions::setting("include_seo"), false);
        options.write_text(LiveOptions::setting("html_theme"), "Dark");
        EXPECT_EQ(page.findChild<QLineEdit*>("site_name")->text(), "Written elsewhere");
        EXPECT_FALSE(page.findChild<QCheckBox*>("include_seo")->isChecked());
        EXPECT_EQ(page.findChild<QComboBox*>("html_theme")->currentText(), "Dark");

        // reset() brings back the defaults, and each control shows them just as it shows a write
        // made elsewhere.
        options.reset();
        EXPECT_EQ(page.findChild<QLineEdit*>("site_name")->text(), "My Website");
        EXPECT_TRUE(page.findChild<QCheckBox*>("include_seo")->isChecked());
        EXPECT_EQ(page.findChild<QComboBox*>("html_theme")->currentText(), "Modern");
    }
    EXPECT_EQ(options.followers(), idle_followers);
    // No control is connected now, so these writes must reach no destroyed widget; reading the
    // value back shows reset still works alone.
    options.write_text(LiveOptions::setting("site_name"), "after the page is gone");
    options.reset();
    EXPECT_EQ(options.values().site_name, "My Website");
}

}  // namespace
}  // namespace vellumark::testing
