#!/usr/bin/env python3
"""Writes deterministic benchmark inputs: a WXR export of N items and an SQL
dump of M posts, with realistic content (1-20 KB of HTML per post, non-ASCII
titles and slugs, entities, CDATA, duplicates, revisions, menu items and
attachments). The same arguments always give the same bytes.

An image export has N posts that refer to 4 * N distinct images and N
repeats, spread over the hosts of the image server (bench/image_server.cpp).

usage: generate_exports.py wxr N OUT.xml | sql M OUT.sql | images N OUT.xml HOSTS_FILE
"""
import random
import sys

WORDS = ("lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor "
         "incididunt ut labore et dolore magna aliqua café naïve über straße 日本語 "
         "ελληνικά русский текст emoji 🎉 quotes \"double\" 'single' a) b) :) (see below)").split()


def sentence(rng, n):
    return " ".join(rng.choice(WORDS) for _ in range(n))


def html_body(rng):
    target = rng.randint(1024, 20 * 1024)
    parts = []
    size = 0
    while size < target:
        kind = rng.random()
        if kind < 0.55:
            piece = "<p>%s &amp; %s &mdash; <strong>%s</strong> <em>%s</em>.</p>" % (
                sentence(rng, 30), sentence(rng, 5), sentence(rng, 3), sentence(rng, 2))
        elif kind < 0.7:
            piece = "<h2>%s</h2>" % sentence(rng, 4)
        elif kind < 0.8:
            piece = '<p><a href="https://example.com/%d">%s</a> &lt;code&gt; &#8220;q&#8221;</p>' % (
                rng.randint(1, 99999), sentence(rng, 4))
        elif kind < 0.9:
            piece = "<ul><li>%s</li><li>%s</li></ul>" % (sentence(rng, 6), sentence(rng, 6))
        else:
            piece = '<!-- wp:image --><figure><img src="/wp-content/uploads/%d.jpg" alt="%s"/></figure><!-- /wp:image -->' % (
                rng.randint(1, 9999), sentence(rng, 2))
        parts.append(piece)
        size += len(piece.encode("utf-8"))
    return "\n".join(parts)


def item_kind(rng, i):
    r = rng.random()
    if r < 0.70:
        return "post", "publish"
    if r < 0.80:
        return "page", "publish"
    if r < 0.86:
        return "revision", "inherit"
    if r < 0.90:
        return "nav_menu_item", "publish"
    if r < 0.95:
        return "attachment", "inherit"
    return "post", "draft"


def slug_for(rng, i):
    if i % 17 == 0:
        return "%e6%97%a5%e6%9c%ac-" + str(i)
    if i % 11 == 0:
        return "blog/%d/post-%d" % (2000 + i % 25, i)
    if i % 97 == 0 and i > 0:
        return "post-%d" % (i - 1)  # a duplicate of the previous item's slug
    return "post-%d" % i


def write_wxr(n, path):
    rng = random.Random(1234)
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8" ?>\n<rss version="2.0"\n'
                '\txmlns:excerpt="http://wordpress.org/export/1.2/excerpt/"\n'
                '\txmlns:content="http://purl.org/rss/1.0/modules/content/"\n'
                '\txmlns:wfw="http://wellformedweb.org/CommentAPI/"\n'
                '\txmlns:dc="http://purl.org/dc/elements/1.1/"\n'
                '\txmlns:wp="http://wordpress.org/export/1.2/"\n>\n<channel>\n'
                '\t<title>Benchmark</title>\n\t<wp:wxr_version>1.2</wp:wxr_version>\n')
        for i in range(n):
            post_type, status = item_kind(rng, i)
            title = "%s %d — %s" % (sentence(rng, 4).title(), i, rng.choice(["Ünïcödé", "日本", "Ελλάδα", "plain"]))
            f.write("\t<item>\n")
            f.write("\t\t<title>%s</title>\n" % title.replace("&", "&amp;").replace("<", "&lt;"))
            f.write("\t\t<link>https://example.com/?p=%d</link>\n" % i)
            f.write("\t\t<dc:creator><![CDATA[author%d]]></dc:creator>\n" % (i % 7))
            f.write('\t\t<guid isPermaLink="false">https://example.com/?p=%d</guid>\n' % i)
            f.write("\t\t<content:encoded><![CDATA[%s]]></content:encoded>\n" % html_body(rng))
            f.write("\t\t<excerpt:encoded><![CDATA[%s]]></excerpt:encoded>\n" % (sentence(rng, 12) if i % 3 == 0 else ""))
            f.write("\t\t<wp:post_id>%d</wp:post_id>\n" % i)
            f.write("\t\t<wp:post_date><![CDATA[2020-%02d-%02d 10:%02d:00]]></wp:post_date>\n" % (1 + i % 12, 1 + i % 28, i % 60))
            f.write("\t\t<wp:post_name><![CDATA[%s]]></wp:post_name>\n" % slug_for(rng, i))
            f.write("\t\t<wp:status><![CDATA[%s]]></wp:status>\n" % status)
            f.write("\t\t<wp:post_type><![CDATA[%s]]></wp:post_type>\n" % post_type)
            f.write('\t\t<category domain="category" nicename="news"><![CDATA[News]]></category>\n')
            f.write('\t\t<category domain="post_tag" nicename="t%d"><![CDATA[Tag %d]]></category>\n' % (i % 50, i % 50))
            f.write("\t\t<wp:postmeta>\n\t\t\t<wp:meta_key><![CDATA[_edit_last]]></wp:meta_key>\n"
                    "\t\t\t<wp:meta_value><![CDATA[1]]></wp:meta_value>\n\t\t</wp:postmeta>\n")
            f.write("\t</item>\n")
        f.write("</channel>\n</rss>\n")


def image_address(hosts, image):
    return "http://%s/wp-content/uploads/20%02d/%02d/image-%d.jpg" % (
        hosts[image % len(hosts)], 10 + image % 14, 1 + image % 12, image)


def write_image_wxr(n, path, hosts_path):
    rng = random.Random(4321)
    with open(hosts_path, encoding="utf-8") as f:
        hosts = f.read().split()
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8" ?>\n<rss version="2.0"\n'
                '\txmlns:content="http://purl.org/rss/1.0/modules/content/"\n'
                '\txmlns:dc="http://purl.org/dc/elements/1.1/"\n'
                '\txmlns:wp="http://wordpress.org/export/1.2/"\n>\n<channel>\n')
        for i in range(n):
            images = [4 * i + k for k in range(4)]
            images.append(4 * (i - 1) + i % 4 if i > 0 else 0)  # one of the previous post's, or its own
            parts = []
            for image in images:
                parts.append("<p>%s</p>" % sentence(rng, 25))
                parts.append('<figure><a href="%s"><img src="%s" alt="%s"/></a></figure>' % (
                    image_address(hosts, image), image_address(hosts, image), sentence(rng, 2)))
            f.write("\t<item>\n\t\t<title>Gallery %d</title>\n" % i)
            f.write("\t\t<dc:creator><![CDATA[author%d]]></dc:creator>\n" % (i % 7))
            f.write("\t\t<content:encoded><![CDATA[%s]]></content:encoded>\n" % "\n".join(parts))
            f.write("\t\t<wp:post_date><![CDATA[2020-%02d-%02d 10:00:00]]></wp:post_date>\n" % (1 + i % 12, 1 + i % 28))
            f.write("\t\t<wp:post_name><![CDATA[gallery-%d]]></wp:post_name>\n" % i)
            f.write("\t\t<wp:status><![CDATA[publish]]></wp:status>\n")
            f.write("\t\t<wp:post_type><![CDATA[post]]></wp:post_type>\n\t</item>\n")
        f.write("</channel>\n</rss>\n")


def sql_quote(text):
    return "'" + text.replace("\\", "\\\\").replace("'", "\\'").replace("\n", "\\n").replace("\r", "\\r") + "'"


def write_sql(m, path):
    rng = random.Random(5678)
    columns = ("ID", "post_author", "post_date", "post_content", "post_title", "post_excerpt",
               "post_status", "post_name", "post_type")
    with open(path, "w", encoding="utf-8") as f:
        f.write("-- Benchmark dump\n/*!40101 SET NAMES utf8mb4 */;\n")
        f.write("CREATE TABLE `wp_posts` (\n  `ID` bigint(20) unsigned NOT NULL AUTO_INCREMENT,\n"
                "  PRIMARY KEY (`ID`)\n) ENGINE=InnoDB;\n\n")
        rows = []
        for i in range(m):
            post_type, status = item_kind(rng, i)
            content = html_body(rng) + " It's a \"quote\" \\ backslash (unbalanced ) and insert into x :)"
            values = [str(i + 1), "1", sql_quote("2021-01-01 00:00:00"), sql_quote(content),
                      sql_quote("SQL post %d — %s" % (i, sentence(rng, 3))), sql_quote(""),
                      sql_quote(status), sql_quote(slug_for(rng, i)), sql_quote(post_type)]
            rows.append("(" + ",".join(values) + ")")
            if len(rows) == 100 or i == m - 1:
                f.write("INSERT INTO `wp_posts` (%s) VALUES %s;\n" % (
                    ", ".join("`%s`" % c for c in columns), ",".join(rows)))
                rows = []


if __name__ == "__main__":
    kind, count, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    if kind == "images":
        write_image_wxr(count, out, sys.argv[4])
    else:
        (write_wxr if kind == "wxr" else write_sql)(count, out)
