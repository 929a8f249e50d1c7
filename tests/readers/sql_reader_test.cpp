/*
 * Tests parse_wordpress_sql end to end on SQL dumps: which INSERT statements are taken as the
 * posts table's, how their rows are split and mapped to PostRecord fields, which rows are kept,
 * and what gets logged. Most tests build a dump in memory, read it through testing::read_sql_text
 * with a RecordingHost and compare titles, since the list of titles shows both which rows were
 * kept and their order. Fixture tests go through a file path and compare whole records. On success
 * the host must hold a start line and a count line; on failure it must hold an error line and a
 * trace.
 */
#include "readers/sql_reader.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/test_support.hpp"

namespace vellumark {
namespace {

using Titles = std::vector<std::string>;

// Keeps the reader's order, so comparisons check both which posts came through and in what order.
Titles titles_of(const std::vector<PostRecord>& posts) {
    Titles titles;
    for (const PostRecord& post : posts) {
        titles.push_back(post.title);
    }
    return titles;
}

// A fresh host per call keeps one dump's log lines apart from another's; the lines are dropped
// here.
Titles read_titles(std::string_view dump) {
    testing::RecordingHost host;
    return titles_of(testing::read_sql_text(dump, host));
}

// Five columns in this order, so each row given to insert_posts must hold five values: ID, title,
// content, type and status.
constexpr const char* COLUMNS = "(`ID`, `post_title`, `post_content`, `post_type`, `post_status`)";

// One INSERT statement for the posts table with the usual test columns.
std::string insert_posts(std::string_view rows, std::string_view table = "wp_posts") {
    // The column list is always present, so these statements never take the path that reads rows
    // by CREATE TABLE or the standard columns.
    return "INSERT INTO `" + std::string(table) + "` " + COLUMNS + " VALUES " + std::string(rows) + ";\n";
}

TEST(ParseWordpressSql, ReadsACompleteInsertDump) {
    testing::RecordingHost host;
    // Reads a fixture by its path through the public entry point, rather than through the
    // in-memory helper.
    const auto posts = parse_wordpress_sql(testing::fixture_path("sql/mysqldump_complete_insert.sql"), host);
    EXPECT_EQ(titles_of(posts), (Titles{"Hello world!", "About", "Draft idea", "Logo"}));
    ASSERT_FALSE(posts.empty());
    const PostRecord& first = posts[0];
    EXPECT_EQ(first.content,
              "<!-- wp:paragraph -->\n<p>Welcome to WordPress. It's your first post :) Edit or delete "
              "it.</p>\n<!-- /wp:paragraph -->");
    EXPECT_EQ(first.excerpt, "A first \"hello\"");
    EXPECT_EQ(first.post_type, "post");
    EXPECT_EQ(first.post_date, "2024-01-05 10:00:00");
    EXPECT_EQ(first.post_name, "hello-world");
    EXPECT_EQ(first.post_status, "publish");
    // SQL rows carry no author, categories, tags or meta, so these stay empty; expect_record below
    // requires the same of every SQL record.
    EXPECT_EQ(first.author, "");
    EXPECT_TRUE(first.categories.empty());
    EXPECT_TRUE(first.tags.empty());
    EXPECT_TRUE(first.meta.empty());
    // Content that itself looks like an INSERT statement ending in a semicolon stays one value and
    // does not start a new statement.
    EXPECT_EQ(posts[2].content,
              "<p>To copy a post, run INSERT INTO wp_posts (ID) VALUES (7); then check.</p>");
    // Exactly two log lines on success: the start line and the count of posts kept.
    EXPECT_EQ(host.lines,
              (std::vector<std::string>{"Parsing WordPress SQL export...", "Found 4 posts in SQL export"}));
}

// Each case pairs a dump with the titles expected from it. For example, CREATE TABLE
// wpx_posts_backup gives the prefix wpx_, so INSERT INTO wpx_posts is read; with no CREATE TABLE
// the same insert yields nothing, because only wp_posts is then taken as the posts table.
TEST(ParseWordpressSql, ReadsTheKindsOfDumpsItKnows) {
    const struct {
        const char* what;
        std::string dump;
        Titles titles;
    } cases[] = {
        {"one row per statement, VALUES before a line break",
         "INSERT INTO wp_posts (ID, post_title, post_type, post_status) VALUES\n(1, 'A', 'post', "
         "'publish');\n"
         "INSERT INTO wp_posts (ID, post_title, post_type, post_status) VALUES\n(2, 'B', 'page', 'draft');\n",
         {"A", "B"}},
        {"one row per line",
         "INSERT INTO `wp_posts` (`ID`, `post_title`, `post_type`) VALUES\n(1, 'A', 'post'),\n(2, 'B', "
         "'post'),\n(3, 'C', 'post');\n",
         {"A", "B", "C"}},
        {"column names in single quotes, table name in upper case",
         "insert  into\tWP_POSTS ('ID', 'post_title', 'post_type') values (1, \"A\", \"post\");",
         {"A"}},
        {"prefix from the posts table's CREATE TABLE",
         "CREATE TABLE `wpx_posts` (`ID` int);\n" + insert_posts("(1,'A','','post','publish')", "wpx_posts"),
         {"A"}},
        {"a backup table name counts up to its last posts",
         "CREATE TABLE wpx_posts_backup (ID int);\n" +
             insert_posts("(1,'A','','post','publish')", "wpx_posts"),
         {"A"}},
        {"other prefix without CREATE TABLE", insert_posts("(1,'A','','post','publish')", "wpx_posts"), {}},
        {"a statement whose values alone name the posts table",
         "INSERT INTO posts_copy (post_title, post_type) VALUES ('see wp_posts', 'post'),('B', 'page');",
         {"see wp_posts", "B"}},
        {"no column list and no CREATE TABLE: five values do not fit the standard 23 columns",
         "INSERT INTO `wp_posts` VALUES (1,'A','','post','publish'),(2,'B','','post','publish');\n",
         {}},
        {"posts table created in upper case",
         "CREATE TABLE `WP_POSTS` (`ID` int);\n" + insert_posts("(1,'A','','post','publish')"),
         {}},
        {"a plugin table whose name ends in posts created first",
         "CREATE TABLE `wp_someplugin_posts` (`id` int);\nCREATE TABLE `wp_posts` (`ID` int);\n" +
             insert_posts("(1,'A','','post','publish')"),
         {}},
        {"CREATE TABLE IF NOT EXISTS is passed over for the next one",
         "CREATE TABLE IF NOT EXISTS `wp_posts` (`ID` int);\nCREATE TABLE `wpx_posts` (`ID` int);\n" +
             insert_posts("(1,'A','','post','publish')", "wpx_posts"),
         {"A"}},
        {"VALUES directly before the parenthesis",
         "INSERT INTO wp_posts (ID, post_title, post_type) VALUES(1, 'A', 'post');",
         {}},
        {"column names in double quotes",
         "INSERT INTO wp_posts (\"ID\", \"post_title\", \"post_type\") VALUES (1, 'A', 'post');",
         {}},
        {"CR LF line ends",
         "INSERT INTO wp_posts (ID,post_title,post_type)\r\nVALUES\r\n(1,'A','post'),\r\n(2,'B','post');\r\n",
         {"A", "B"}},
        {"a row with one value too many",
         insert_posts("(1,'A',x,y,'post','publish'),(2,'B','','post','publish')"),
         {"B"}},
        {"an INSERT IGNORE statement joined to a posts block",
         insert_posts("(1,'A','','post','publish')") + "INSERT IGNORE INTO `wp_posts` " + COLUMNS +
             " VALUES (2,'B','','post','publish'),(3,'C','','post','publish');\n",
         {"A", "B", "C"}},
        {"a REPLACE statement joined to another table's block",
         "INSERT INTO `wp_options` (`option_id`) VALUES (1);\nREPLACE INTO `wp_posts` " +
             std::string(COLUMNS) + " VALUES (2,'B','','post','publish');\n",
         {}},
        {"keywords matched as a case-insensitive pattern matches them",
         "\u0131nsert \u0130NTO wp_posts (ID, post_title, post_type) VALUE\u017f (1, 'A', 'post');",
         {"A"}},
        {"a Kelvin sign in the table name lowers to k",
         "CREATE TABLE kwp_posts (ID int);\nINSERT INTO \u212aWP_POSTS (ID, post_title, post_type) VALUES "
         "(1, 'A', 'post');",
         {"A"}},
        {"no posts table at all",
         "INSERT INTO `wp_options` (`option_id`, `option_name`) VALUES (1,'siteurl');\n",
         {}},
    };
    // The posts_copy case is read because one of its values names wp_posts, so a statement is
    // judged by more than its table name; in the case with one value too many, only that row is
    // dropped and B is still read.
    for (const auto& c : cases) {
        EXPECT_EQ(read_titles(c.dump), c.titles) << c.what;
    }
}

// Compares the seven fields SQL rows can fill and requires the other four to be empty, whatever
// expected holds for them.
void expect_record(const PostRecord& actual, const PostRecord& expected, const std::string& where) {
    EXPECT_EQ(actual.title, expected.title) << where;
    EXPECT_EQ(actual.content, expected.content) << where;
    EXPECT_EQ(actual.excerpt, expected.excerpt) << where;
    EXPECT_EQ(actual.post_type, expected.post_type) << where;
    EXPECT_EQ(actual.post_date, expected.post_date) << where;
    EXPECT_EQ(actual.post_name, expected.post_name) << where;
    EXPECT_EQ(actual.post_status, expected.post_status) << where;
    EXPECT_EQ(actual.author, "") << where;
    EXPECT_TRUE(actual.categories.empty()) << where;
    EXPECT_TRUE(actual.tags.empty()) << where;
    EXPECT_TRUE(actual.meta.empty()) << where;
}

// The fixture must give exactly these records in this order, plus the usual two log lines with the
// matching count.
void expect_fixture_records(const std::string& fixture, const std::vector<PostRecord>& expected) {
    testing::RecordingHost host;
    const auto posts = parse_wordpress_sql(testing::fixture_path("sql/" + fixture), host);
    // ASSERT rather than EXPECT, so the loop below never indexes past a shorter result.
    ASSERT_EQ(posts.size(), expected.size()) << fixture;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expect_record(posts[i], expected[i], fixture + ", record " + std::to_string(i));
    }
    EXPECT_EQ(host.lines,
              (std::vector<std::string>{"Parsing WordPress SQL export...",
                                        "Found " + std::to_string(expected.size()) + " posts in SQL export"}))
        << fixture;
}

// mysqldump writes INSERT statements without column lists unless asked: the
// rows then hold every column of the table, in the order its CREATE TABLE
// gives, or WordPress's standard order when the dump holds no CREATE TABLE.
TEST(ParseWordpressSql, ReadsMysqldumpsDefaultInsertsWithAndWithoutCreateTable) {
    // The same five records are expected from both fixtures, so reading by CREATE TABLE order and
    // by the standard order must agree for them. The third record's empty title stays empty,
    // unlike a missing title column, which reads as Untitled.
    const std::vector<PostRecord> expected = {
        {.title = "Hello world!",
         .content = "Welcome to WordPress. It's your first post (edit or delete it).\r\nThen start writing!",
         .excerpt = "",
         .post_type = "post",
         .post_date = "2014-12-02 20:37:05",
         .post_name = "hello-world",
         .post_status = "publish"},
        {.title = "Sample Page",
         .content = "This is an example page. \"Quotes\" stay.",
         .excerpt = "About this site",
         .post_type = "page",
         .post_date = "2014-12-02 20:37:05",
         .post_name = "sample-page",
         .post_status = "publish"},
        {.title = "",
         .content = "<p>Prices: a) 10 b) 20 :)</p>",
         .excerpt = "",
         .post_type = "post",
         .post_date = "2014-12-05 08:00:00",
         .post_name = "",
         .post_status = "draft"},
        {.title = "Private page",
         .content = "Members only",
         .excerpt = "",
         .post_type = "page",
         .post_date = "2014-12-05 08:30:00",
         .post_name = "private-page",
         .post_status = "private"},
        {.title = "Scan",
         .content = "",
         .excerpt = "A scanned letter",
         .post_type = "attachment",
         .post_date = "2014-12-06 10:00:00",
         .post_name = "scan",
         .post_status = "private"},
    };
    expect_fixture_records("mysqldump_default.sql", expected);
    // This fixture has no CREATE TABLE, so its rows must hold all 23 standard columns in standard
    // order.
    expect_fixture_records("mysqldump_default_no_create.sql", expected);
}

// The fixture's own CREATE TABLE decides the column order here; the content holding a comma and
// parentheses must stay one value.
TEST(ParseWordpressSql, TakesTheColumnsOfATableOfItsOwnShape) {
    expect_fixture_records("create_table_keys.sql", {{.title = "First",
                                                      .content = "<p>One</p>",
                                                      .excerpt = "Short one",
                                                      .post_type = "post",
                                                      .post_date = "2024-02-01 09:00:00",
                                                      .post_name = "first",
                                                      .post_status = "publish"},
                                                     {.title = "Second",
                                                      .content = "<p>Two, (2)</p>",
                                                      .excerpt = "",
                                                      .post_type = "page",
                                                      .post_date = "2024-02-02 09:00:00",
                                                      .post_name = "second",
                                                      .post_status = "draft"}});
}

TEST(ParseWordpressSql, ReadsInsertsWithoutAColumnList) {
    // The 23 standard values of a post titled `title`.
    const auto standard_row = [](const std::string& title) {
        // Counted from 0, the content is value 4, the title 5, the status 7, the slug 11 and the
        // type 20, the same indices the standard-column test checks; there are 23 values in all.
        return "(1,1,'2024-01-01 00:00:00','2024-01-01 00:00:00','body','" + title +
               "','','publish','open','open','','slug','','','2024-01-01 00:00:00','2024-01-01 "
               "00:00:00','',0,"
               "'http://x/?p=1',0,'post','',0)";
    };
    // Three columns plus a PRIMARY KEY line, so a row without a column list must hold exactly
    // three values, in the order ID, title, type.
    const std::string small_table =
        "CREATE TABLE `wp_posts` (`ID` int, `post_title` text, `post_type` text, "
        "PRIMARY KEY (`ID`));\n";
    const struct {
        const char* what;
        std::string dump;
        Titles titles;
    } cases[] = {
        {"columns from CREATE TABLE",
         small_table + "INSERT INTO `wp_posts` VALUES (1,'A','post'),(2,'B','page');\n",
         {"A", "B"}},
        {"VALUES before a line break",
         small_table + "INSERT INTO wp_posts VALUES\n(1,'A','post'),\n(2,'B','page');\n",
         {"A", "B"}},
        {"no CREATE TABLE: the standard columns",
         "INSERT INTO `wp_posts` VALUES " + standard_row("A") + "," + standard_row("B") + ";\n",
         {"A", "B"}},
        {"rows that do not fit the created columns are dropped, with no fall-back",
         small_table + "INSERT INTO `wp_posts` VALUES " + standard_row("A") + ",(2,'B','post');\n",
         {"B"}},
        {"a semicolon before the parenthesis leaves no columns",
         "CREATE TABLE wp_posts;\nINSERT INTO `wp_posts` VALUES " + standard_row("A") + ";\n",
         {}},
        {"the backup table whose name gave the prefix gives the columns",
         "CREATE TABLE wpx_posts_backup (ID int, post_type text, post_title text);\n"
         "INSERT INTO wpx_posts VALUES (1,'post','A');\n",
         {"A"}},
        {"an INSERT IGNORE joined to the block has the same columns",
         small_table + "INSERT INTO `wp_posts` VALUES (1,'A','post');\nINSERT IGNORE INTO `wp_posts` VALUES "
                       "(2,'B','post');\n",
         {"A", "B"}},
        {"another table's rows in a block that names the posts table are read with its columns",
         "INSERT INTO `wp_options` VALUES (1,'x','post');\n" + small_table +
             "INSERT INTO `wp_posts` VALUES (2,'B','post');\n",
         {"x", "B"}},
        {"a column list stays a column list",
         small_table + "INSERT INTO `wp_posts` (`post_type`, `post_title`) VALUES ('post','A');\n",
         {"A"}},
        {"VALUES directly before the parenthesis",
         small_table + "INSERT INTO wp_posts VALUES(1,'A','post');",
         {}},
    };
    // In the wp_options case, (1,'x','post') is read by the posts table's three columns as ID 1,
    // title x and type post, which is why x comes first.
    for (const auto& c : cases) {
        EXPECT_EQ(read_titles(c.dump), c.titles) << c.what;
    }
}

TEST(ParseWordpressSql, KeepsOnlyPostsPagesAndAttachmentsThatAreNotInherited) {
    // Only rows 1, 2, 3, 8 and 9 are expected: Post in capitals and revision are not kept types,
    // and inherit and auto-draft statuses drop a row, but Inherit with a capital is kept, so the
    // status check is case-sensitive; an empty status passes.
    const std::string dump = insert_posts(
        "(1,'post','','post','publish'),(2,'page','','page','private'),(3,'attachment','','attachment','"
        "publish'),"
        "(4,'capital','','Post','publish'),(5,'revision','','revision','publish'),(6,'inherit','','post','"
        "inherit'),"
        "(7,'auto','','page','auto-draft'),(8,'Inherit','','post','Inherit'),(9,'empty "
        "status','','post','')");
    EXPECT_EQ(read_titles(dump), (Titles{"post", "page", "attachment", "Inherit", "empty status"}));
    // A row with no post_type column is dropped, because an empty type is none of the kept types.
    EXPECT_EQ(read_titles("INSERT INTO wp_posts (ID, post_title) VALUES (1, 'no type');"), Titles{});
}

TEST(ParseWordpressSql, FillsMissingColumnsAndKeepsEmptyValues) {
    testing::RecordingHost host;
    auto posts = testing::read_sql_text(
        "INSERT INTO wp_posts (ID, post_type, post_content) VALUES (1, 'post', 'body');\n"
        "INSERT INTO wp_posts (ID, post_title, post_type, post_type) VALUES (2, '', 'page', 'post');\n",
        host);
    ASSERT_EQ(posts.size(), 2u);
    // A title column missing from the list gives Untitled, while a title present but empty stays
    // empty, as posts[1] shows.
    EXPECT_EQ(posts[0].title, "Untitled");
    EXPECT_EQ(posts[0].content, "body");
    EXPECT_EQ(posts[0].excerpt, "");
    // A missing status column reads as empty, and the row is still kept.
    EXPECT_EQ(posts[0].post_status, "");
    EXPECT_EQ(posts[1].title, "");
    EXPECT_EQ(posts[1].post_type, "post");  // a repeated column takes the later value
}

// Quoted values may hold anything; none of it may cut a statement short.
TEST(ParseWordpressSql, ReadsEveryRowWhateverTheValuesHold) {
    // Each content breaks one rule a simple splitter might rely on: a smiley or lone closing
    // parenthesis, an unclosed opening one, an embedded INSERT with a semicolon, mixed escapes and
    // doubled quotes, keywords split over a line break, and semicolons with nested parentheses.
    const char* contents[] = {
        "Nice :)",
        "Choose a) or b)",
        "More on that (see below",
        "Run insert into wp_posts (ID) VALUES (1); to copy it",
        "Quotes \\' and \"\" and '' and \\\\",
        "INSERT\n  INTO",
        "semi; colons; (and) ((parens",
    };
    for (const char* content : contents) {
        // The content sits in the second of four rows, so a cut inside it would lose Second, Third
        // and Fourth; the separate fifth statement checks that reading resumes after it.
        const std::string dump =
            insert_posts("(1,'First','','post','publish'),(2,'Second','" + std::string(content) +
                         "','post','publish'),(3,'Third','','post','publish'),"
                         "(4,'Fourth','','post','publish')") +
            insert_posts("(5,'Fifth','','post','publish')");
        EXPECT_EQ(read_titles(dump), (Titles{"First", "Second", "Third", "Fourth", "Fifth"})) << content;
    }
}

TEST(ParseWordpressSql, DoesNotTrackQuotesBetweenStatements) {
    // If the apostrophes in these SQL comments were counted as opening quotes, they would swallow
    // the following statement; C and D must still appear.
    const std::string dump = insert_posts("(1,'A','','post','publish'),(2,'B','','post','publish')") +
                             "-- Don't edit this file by hand\n/* it's generated */\n" +
                             insert_posts("(3,'C','','post','publish'),(4,'D','','post','publish')");
    EXPECT_EQ(read_titles(dump), (Titles{"A", "B", "C", "D"}));
}

TEST(ParseWordpressSql, StopsAStatementAtAQuoteThatNeverCloses) {
    // The quote before never leaves the statement with one quote unmatched at its end; the rows
    // before it, here C, are kept, and row 4 and everything after it are lost.
    const std::string dump = insert_posts("(1,'A','','post','publish'),(2,'B','','post','publish')") +
                             "INSERT INTO `wp_posts` " + COLUMNS +
                             " VALUES (3,'C','','post','publish'),(4,'D','never "
                             "closed,'post','publish'),(5,'E','','post','publish');\n";
    EXPECT_EQ(read_titles(dump), (Titles{"A", "B", "C"}));
}

TEST(ParseWordpressSql, DropsInvalidBytesAndKeepsTheRest) {
    testing::RecordingHost host;
    // The expected strings show the invalid bytes removed with no replacement character: Caf crme
    // keeps the space between its words.
    const auto posts = testing::read_sql_text(insert_posts("(1,'Caf\xe9 cr\xe8me','\xff\xfe"
                                                           "body','post','publish')"),
                                              host);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].title, "Caf crme");
    EXPECT_EQ(posts[0].content, "body");
}

// Each input is malformed but must give no posts and end with a zero count rather than an error.
// The binary case passes its length, 32, to std::string because the literal holds nul bytes that
// would otherwise cut it short.
TEST(ParseWordpressSql, ReadsBadInputWithoutFailing) {
    const struct {
        const char* what;
        std::string dump;
    } cases[] = {
        {"empty file", ""},
        {"binary bytes", std::string("\x00\x01\xff\xfe(((\x80'\"\\INSERT INTO\x00 VALUES ", 32)},
        {"only keywords", "INSERT INTO INSERT INTO VALUES VALUES ( ) ) ("},
        {"an escape at the very end", "INSERT INTO wp_posts (ID) VALUES ('\\"},
        {"a doubled quote at the very end", "INSERT INTO wp_posts (ID) VALUES (''"},
    };
    for (const auto& c : cases) {
        testing::RecordingHost host;
        EXPECT_TRUE(testing::read_sql_text(c.dump, host).empty()) << c.what;
        EXPECT_EQ(host.lines.back(), "Found 0 posts in SQL export") << c.what;
    }
}

TEST(ParseWordpressSql, LogsAFailureAndReturnsNothing) {
    // TempDir supplies a directory that exists, for the directory case, and a path inside it that
    // was never written, for the missing-file case.
    testing::TempDir dir;
    const struct {
        std::string path;
        std::string kind;
    } cases[] = {
        {dir.path(), "IsADirectoryError"},
        {dir.file("missing.sql"), "FileNotFoundError"},
    };
    for (const auto& c : cases) {
        testing::RecordingHost host;
        EXPECT_TRUE(parse_wordpress_sql(c.path, host).empty());
        // Three lines on failure: the start line, a one-line error and a trace.
        ASSERT_EQ(host.lines.size(), 3u);
        EXPECT_EQ(host.lines[0], "Parsing WordPress SQL export...");
        // The message is the path followed by the system's text, for example <dir>/missing.sql: No
        // such file or directory.
        const std::string message =
            c.path + (c.kind == "IsADirectoryError" ? ": Is a directory" : ": No such file or directory");
        EXPECT_EQ(host.lines[1], "Error parsing SQL: " + message);
        // The trace must span several lines and hold the message prefixed by its error kind
        // somewhere within it.
        EXPECT_NE(host.lines[2].find('\n'), std::string::npos);
        EXPECT_NE(host.lines[2].find(c.kind + ": " + message), std::string::npos) << host.lines[2];
    }
}

// Pathological dumps must stay linear in their size.
TEST(ParseWordpressSql, ReadsLargeAndPathologicalDumpsQuickly) {
    // The rows below carry their own five-column list, so this one-column CREATE TABLE does not
    // decide how they are read.
    std::string many_rows = "CREATE TABLE `wp_posts` (`ID` int);\n";
    const std::string body(1000, 'x');
    // 20 statements of 1000 rows, each row holding about 1 KB of x's plus a smiley and an opening
    // parenthesis inside its quotes: 20000 posts expected.
    for (int statement = 0; statement < 20; ++statement) {
        std::string rows;
        for (int row = 0; row < 1000; ++row) {
            rows += (row == 0 ? "" : ",") + std::string("(1,'T','") + body + " :) (','post','publish')";
        }
        many_rows += insert_posts(rows);
    }
    // Five million opening parentheses inside one quoted value; row 2 after it must still be read,
    // so the count is 2.
    const std::string open_paren_value = insert_posts("(1,'A','" + std::string(5'000'000, '(') +
                                                      "','post','publish'),(2,'B','','post','publish')");
    std::string spaced_keywords;
    // Each round adds 6 + 20000 + 6 + 20000 = 40012 bytes, about 8 MB over 200 rounds, with no
    // statement to read, so the count is 0.
    for (int i = 0; i < 200; ++i) {
        spaced_keywords += "INSERT" + std::string(20'000, ' ') + "VALUES" + std::string(20'000, '\n');
    }
    // Row 2 opens a quote followed by five million y's that never closes, so only row 1 is
    // expected.
    const std::string unclosed =
        insert_posts("(1,'A','','post','publish'),(2,'" + std::string(5'000'000, 'y'));
    const struct {
        const char* what;
        std::string dump;
        std::size_t posts;
    } cases[] = {
        {"20000 rows of 1 KB", many_rows, 20000},
        {"a value of 5 million parentheses", open_paren_value, 2},
        {"long white space after keywords", spaced_keywords, 0},
        {"an unclosed quote of 5 MB", unclosed, 1},
    };
    for (const auto& c : cases) {
        testing::RecordingHost host;
        // steady_clock is monotonic, so a change of wall-clock time cannot skew the measurement;
        // each case must finish within 10 seconds.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(testing::read_sql_text(c.dump, host).size(), c.posts) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.what;
    }
}

}  // namespace
}  // namespace vellumark
