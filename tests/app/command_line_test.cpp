// Reading vellumark-cli's arguments and settings files.
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include "app/settings_file.hpp"
#include "tests/test_support.hpp"

namespace vellumark {
namespace {

// The arguments are copied into the vector form that parse_command_line takes.
std::variant<CommandLine, UsageError> parse(std::initializer_list<std::string_view> arguments) {
    return parse_command_line(std::vector<std::string_view>(arguments));
}

// This returns "(no error)" when parsing succeeds, so success and failure can be compared as text
// in one table.
std::string reason_of(std::initializer_list<std::string_view> arguments) {
    const auto parsed = parse(arguments);
    const auto* error = std::get_if<UsageError>(&parsed);
    return error != nullptr ? error->reason : "(no error)";
}

// A value may follow as the next argument or after '='. Only the first '=' splits, so
// "--output-path=out=1" gives "out=1". Settings apply in order, so the later export_json=off wins
// over yes.
TEST(CommandLineOptions, TakeTheirValueEitherWayAndSettingsInOrder) {
    const auto parsed = parse({"--xml-path", "a.xml", "--sql-path=b.sql", "--output-path=out=1", "--set",
                               "export_json=yes", "--set=html_theme=Dark", "-q", "--set", "export_json=off"});
    const CommandLine& line = std::get<CommandLine>(parsed);
    EXPECT_EQ(line.action, CommandLine::Action::RUN);
    EXPECT_EQ(line.options.xml_path, "a.xml");
    EXPECT_EQ(line.options.sql_path, "b.sql");
    EXPECT_EQ(line.options.output_path, "out=1");
    EXPECT_FALSE(line.options.export_json);
    EXPECT_EQ(line.options.html_theme, "Dark");
    EXPECT_TRUE(line.quiet);

    // The argument after an option that needs a value is taken as that value even when it is "--".
    EXPECT_EQ(std::get<CommandLine>(parse({"--output-path", "--", "-V"})).options.output_path, "--");
    // -V and -h decide the action even with --bogus or -q beside them, and "--bogus" then causes
    // no error.
    EXPECT_EQ(std::get<CommandLine>(parse({"-V", "--bogus"})).action, CommandLine::Action::VERSION);
    EXPECT_EQ(std::get<CommandLine>(parse({"--quiet", "-h"})).action, CommandLine::Action::HELP);
    EXPECT_EQ(std::get<CommandLine>(parse({"--print-config"})).action, CommandLine::Action::PRINT_CONFIG);
}

// An empty argument list gives a usage error whose reason is empty. Everything after "--" is a
// stray argument, and allowed values must match in case: "dark" is refused where "Dark" is
// accepted.
TEST(CommandLineOptions, UsageErrorsSayWhatIsWrongAndWhatWasMeant) {
    const struct {
        std::initializer_list<std::string_view> arguments;
        std::string reason;
    } cases[] = {
        {{}, ""},
        {{"--quite"}, "unknown option '--quite'; did you mean '--quiet'?"},
        {{"--xml_path=a"}, "unknown option '--xml_path'; did you mean '--xml-path'?"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--set", "export_markdwon=on"},
         "unknown setting 'export_markdwon'; did you mean 'export_markdown'?"},
        {{"--set", "nonsense=1"}, "unknown setting 'nonsense'"},
        {{"--set", "export_html=maybe"},
         "setting 'export_html' takes on or off (also true/false, yes/no, 1/0), not 'maybe'"},
        {{"--set", "html_theme=dark"},
         "setting 'html_theme' cannot take 'dark'; allowed values: Modern, Minimal, Classic, Dark, Blog, "
         "Magazine, Corporate"},
        {{"--set", "export_html"}, "expected NAME=VALUE after --set, got 'export_html'"},
        {{"--output-path"}, "option '--output-path' needs a value"},
        {{"--quiet=yes"}, "option '--quiet' takes no value"},
        {{"stray.xml"}, "unexpected argument 'stray.xml'"},
        {{"--", "--quiet"}, "unexpected argument '--quiet'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reason_of(c.arguments), c.reason);
    }
}

// A settings file allows '#' comment lines, blank lines, spaces around '=', CRLF line ends, quoted
// values with escapes and empty values. Its lines apply at the place of --config among the
// arguments, so the later --set base_url overrides the file's empty base_url.
TEST(SettingsFile, AppliesItsLinesAndNamesTheLineItCannot) {
    testing::TempDir dir;
    const std::string path = dir.file("site.conf");
    testing::write_file_text(path,
                             "# my site\n\n  export_markdown = on\r\nsite_name =   Ann's blog  \n"
                             "site_description = \"  spaced \\\"quoted\\\"\\n\"\nbase_url =\n");
    const auto parsed = parse({"--set", "export_json=on", "--config", path, "--set", "base_url=https://x"});
    const ConversionOptions& options = std::get<CommandLine>(parsed).options;
    EXPECT_TRUE(options.export_markdown);
    EXPECT_TRUE(options.export_json);
    EXPECT_EQ(options.site_name, "Ann's blog");
    EXPECT_EQ(options.site_description, "  spaced \"quoted\"\n");
    EXPECT_EQ(options.base_url, "https://x");

    const struct {
        std::string text;
        std::string reason;
    } bad[] = {
        {"export_html = on\nexport_json\n", ":2: expected NAME = VALUE, got 'export_json'"},
        {"\n\nexport_jsno = on\n", ":3: unknown setting 'export_jsno'; did you mean 'export_json'?"},
        {"layout_type = wide\n",
         ":1: setting 'layout_type' cannot take 'wide'; allowed values: Single Column, "
         "Two Column, Wide, Narrow, Full Width"},
        {"site_name = \"open\n",
         ":1: a quoted value must end with its closing quote and use only the escapes \\\" \\\\ \\n \\r \\t"},
    };
    for (const auto& c : bad) {
        testing::write_file_text(path, c.text);
        EXPECT_EQ(reason_of({"--config", path}), path + c.reason);
    }
    // A file that cannot be opened gives its path followed by the system's error text.
    EXPECT_EQ(reason_of({"--config", dir.file("missing.conf")}),
              dir.file("missing.conf") + ": No such file or directory");
}

// What --print-config writes reads back to the same settings, odd texts and all.
TEST(SettingsFile, PrintedSettingsReadBackTheSame) {
    // The values include leading and trailing spaces, quotes, a backslash, a tab, an empty text
    // and a leading '#'. The printed file must keep them all, so printing the read-back options
    // gives the same text again.
    testing::TempDir dir;
    const auto parsed =
        parse({"--set", "site_name= two  spaces ", "--set", "site_description=\"quoted\" \\ \t", "--set",
               "base_url=", "--set", "show_sidebar=on", "--set", "font_family=Open Sans", "--set",
               "min_content_length=# not a comment", "--output-path", "out dir"});
    const ConversionOptions& options = std::get<CommandLine>(parsed).options;
    testing::write_file_text(dir.file("printed.conf"), settings_file_text(options));
    const auto read_back = parse({"--config", dir.file("printed.conf")});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(read_back)) << std::get<UsageError>(read_back).reason;
    EXPECT_EQ(settings_file_text(std::get<CommandLine>(read_back).options), settings_file_text(options));
    EXPECT_EQ(std::get<CommandLine>(read_back).options.site_name, " two  spaces ");
    EXPECT_EQ(std::get<CommandLine>(read_back).options.site_description, "\"quoted\" \\ \t");
}

// Each help line is measured between newlines and must fit 80 columns. Each setting appears as a
// line starting with two spaces and its name.
TEST(CommandLineHelp, FitsEightyColumnsAndDescribesEverySetting) {
    const std::string help = help_text();
    std::size_t start = 0;
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
        start = end + 1;
    }
    for (const Setting& setting : conversion_settings()) {
        EXPECT_NE(help.find("\n  " + std::string(setting.name) + " "), std::string::npos) << setting.name;
    }
    // Descriptions start at column 24: 2 spaces plus the 11 characters of "export_html" plus 11
    // spaces, or 2 plus 9 for "site_name" plus 13. The exit status list includes 130.
    for (const std::string& line :
         {std::string("\nStep 3: Filters\n"),
          "  export_html" + std::string(11, ' ') + "Export as HTML [on]\n",
          "  site_name" + std::string(13, ' ') + "Site Name [\"My Website\"]\n", std::string("\n  130  ")}) {
        EXPECT_NE(help.find(line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace vellumark
