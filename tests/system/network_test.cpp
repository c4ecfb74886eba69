// Fetching pages, only from servers the test starts on 127.0.0.1. Built into
// a suite with a Qt application and into one without any.
#include "httpserver.h"
#include "logcapture.h"
#include "sandbox.h"

#include <reel/core/debug.h>
#include <reel/system/network.h>

#include <gtest/gtest.h>

using namespace reel;
using namespace Qt::StringLiterals;
using test::LocalHttpServer;

namespace {

class Network : public ::testing::Test {
protected:
    void SetUp() override { m_saved = setNetworkTimeout(20000); }
    void TearDown() override { setNetworkTimeout(m_saved); }

    LocalHttpServer server;

private:
    int m_saved = 0;
};

LocalHttpServer::Reply page(const QByteArray &body, const QByteArray &type = "text/html")
{
    return LocalHttpServer::page(body, type);
}

LocalHttpServer::Reply answer(const QByteArray &status, const QByteArray &headers, const QByteArray &body = "")
{
    return LocalHttpServer::page(body, "", status, headers);
}

} // namespace

TEST_F(Network, PagesAreDecodedWithTheirCharset)
{
    const struct {
        const char *path;
        LocalHttpServer::Reply reply;
        QString expected;
    } cases[] = {
        {"/ascii", page("hello\n"), u"hello\n"_s},
        {"/utf8", page("Caf\xc3\xa9 \xe2\x98\x95"), u"Café ☕"_s},
        {"/utf8-declared", page("\xc3\xa9t\xc3\xa9", "text/plain; charset=UTF-8"), u"été"_s},
        {"/latin1-declared", page("Caf\xe9", "text/html; charset=\"ISO-8859-1\""), u"Café"_s},
        {"/cp1252-declared", page("\x80 5", "text/html;charset=windows-1252"), u"€ 5"_s},
        // Undeclared bytes that are not UTF-8 read as Latin-1, as do bytes
        // that break the declared charset.
        {"/latin1-undeclared", page("Caf\xe9", QByteArray()), u"Café"_s},
        {"/utf8-wrong", page("Caf\xe9", "text/html; charset=utf-8"), u"Café"_s},
        {"/unknown-charset", page("Caf\xc3\xa9", "text/html; charset=x-no-such"), u"Café"_s},
        {"/bom", page("\xef\xbb\xbfok", "text/plain"), u"ok"_s},
        {"/empty", page(""), u""_s},
        {"/chunked",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=y\r\nhello\r\n7\r\n, world\r\n0\r\nX-Trailer: 1\r\n\r\n"},
         u"hello, world"_s},
        {"/until-close", {"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nall of it"}, u"all of it"_s},
        {"/interim", {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}, u"ok"_s},
        // The body is complete at its length: no waiting for the close.
        {"/held-open", {page("kept").raw, false, true}, u"kept"_s},
        {"/moved", answer("302 Found", "Location: /ascii\r\n"), u"hello\n"_s},
        {"/moved-twice", answer("301 Moved", "Location: moved\r\n"), u"hello\n"_s},
    };
    for (const auto &c : cases)
        server.route(c.path, c.reply);
    for (const auto &c : cases) {
        const QString url = server.url(QString::fromLatin1(c.path));
        const QString text = webpageSource(url, false);
        EXPECT_EQ(text, c.expected) << c.path;
        EXPECT_FALSE(text.isNull()) << c.path;
        EXPECT_TRUE(internetConnexionCheck(url)) << c.path;
    }
    EXPECT_TRUE(test::logLines().isEmpty());
}

TEST_F(Network, FailuresGiveTheEmptyTextOrFalse)
{
    const std::pair<QByteArray, LocalHttpServer::Reply> routes[] = {
        {"/missing", LocalHttpServer::page("gone", "text/html", "404 Not Found")},
        {"/error", LocalHttpServer::page("oops", "text/html", "500 Internal Server Error")},
        {"/garbage", {"SSH-2.0-OpenSSH\r\n\r\n"}},
        {"/cut", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort"}},
        {"/bad-chunk", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n"}},
        {"/huge", {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n"}},
        {"/gzip", LocalHttpServer::page("\x1f\x8b", "text/html", "200 OK", "Content-Encoding: gzip\r\n")},
        {"/loop", answer("302 Found", "Location: /loop\r\n")},
        {"/to-ftp", answer("302 Found", "Location: ftp://127.0.0.1/x\r\n")},
    };
    QStringList urls{u"http://127.0.0.1:%1/"_s.arg(test::closedPort()),
                     u"file://"_s + test::scratchDir() + u"/absent.html"_s};
    for (const auto &[path, reply] : routes) {
        server.route(path, reply);
        urls << server.url(QString::fromLatin1(path));
    }
    for (const QString &url : urls) {
        const QString text = webpageSource(url, true);
        EXPECT_EQ(text, u""_s) << url.toStdString();
        EXPECT_FALSE(text.isNull()) << url.toStdString();
        EXPECT_FALSE(internetConnexionCheck(url)) << url.toStdString();
    }
    // A redirection loop is followed five times, then given up.
    qsizetype loops = 0;
    for (const QByteArray &r : server.requests())
        loops += r.startsWith("GET /loop ");
    EXPECT_EQ(loops, 2 * 6);
    // Network failures are quiet unless the debug level is on.
    EXPECT_TRUE(test::logLines().isEmpty());
}

TEST_F(Network, AServerThatNeverAnswersEndsAtTheTimeOut)
{
    server.route("/silent", {QByteArray(), true});
    const QString silent = server.url(u"/silent"_s);
    setNetworkTimeout(300);
    EXPECT_EQ(webpageSource(silent, false), u""_s);
    setDEBUG(1);
    EXPECT_FALSE(internetConnexionCheck(silent));
    EXPECT_TRUE(test::logHas(u"webpage             :-( %1 : timed out"_s.arg(silent)));
    EXPECT_EQ(server.requests().size(), 2);

    // Refused, and a TLS handshake nobody completes.
    EXPECT_EQ(webpageSource(u"https://127.0.0.1:%1/"_s.arg(test::closedPort()), false), u""_s);
    EXPECT_FALSE(internetConnexionCheck(u"https"_s + silent.mid(4)));
}

TEST_F(Network, NilAndBadAddresses)
{
    EXPECT_TRUE(webpageSource(QString(), true).isNull());
    EXPECT_FALSE(internetConnexionCheck(QString()));
    EXPECT_TRUE(test::logLines().isEmpty());

    for (const QString &url :
         {u""_s, u"no address"_s, u"ftp://127.0.0.1/x"_s, u"http://"_s, u"mailto:someone@example.org"_s}) {
        test::clearLog();
        EXPECT_EQ(webpageSource(url, false), u""_s) << url.toStdString();
        EXPECT_FALSE(internetConnexionCheck(url)) << url.toStdString();
        EXPECT_EQ(test::logCount(u"webpage             :-( not a web address '%1'"_s.arg(url)), 2) << url.toStdString();
    }
}

TEST_F(Network, TheRequestNamesTheHostAndThePath)
{
    server.route("/dir/page.html?q=a%20b&n=1", page("found"));
    server.route("/", page("root"));
    const QString port = QString::number(server.port());
    EXPECT_EQ(webpageSource(server.url(u"/dir/page.html?q=a b&n=1#part"_s), false), u"found"_s);
    EXPECT_EQ(webpageSource(server.url(QString()), false), u"root"_s);
    EXPECT_EQ(webpageSource(u"http://user:secret@127.0.0.1:"_s + port + u"/"_s, false), u"root"_s);
    // A name, looked up before connecting (still this machine).
    EXPECT_EQ(webpageSource(u"http://localhost:"_s + port + u"/"_s, false), u"root"_s);
    const QList<QByteArray> requests = server.requests();
    ASSERT_EQ(requests.size(), 4);
    EXPECT_TRUE(requests.at(0).startsWith("GET /dir/page.html?q=a%20b&n=1 HTTP/1.1\r\n")) << requests.at(0).toStdString();
    EXPECT_TRUE(requests.at(0).contains("\r\nHost: 127.0.0.1:" + port.toLatin1() + "\r\n"));
    EXPECT_TRUE(requests.at(1).startsWith("GET / HTTP/1.1\r\n"));
    EXPECT_TRUE(requests.at(2).contains("\r\nAuthorization: Basic dXNlcjpzZWNyZXQ="));
    EXPECT_TRUE(requests.at(3).contains("\r\nHost: localhost:" + port.toLatin1() + "\r\n"));
}

TEST_F(Network, LocalFilesAndTheDebugLines)
{
    const QString file = test::writeFile(test::scratchDir() + u"/page one.html"_s, "<p>\xc3\xa9</p>");
    server.route("/page.html", page("hi"));
    const QString url = server.url(u"/page.html"_s);

    setDEBUG(1);
    EXPECT_EQ(webpageSource(u"file://"_s + file, true), u"<p>é</p>"_s);
    EXPECT_EQ(webpageSource(url, false), u"hi"_s);
    EXPECT_EQ(test::logLines(),
              (QStringList{u"WebClass source_webpa- debut (page one.html)"_s, u"WebClass source_webpa- fin"_s}));
    test::clearLog();
    EXPECT_TRUE(internetConnexionCheck(url));
    EXPECT_EQ(test::logLines(),
              (QStringList{u"internetConnexionChe- deb: page.html"_s, u"internetConnexionChe- fin: src == hi"_s}));
    test::clearLog();
    EXPECT_FALSE(internetConnexionCheck(server.url(u"/nothing"_s)));
    EXPECT_TRUE(test::logHas(u"internetConnexionChe- fin: src == nil"_s));
    EXPECT_TRUE(test::logHas(u"webpage             :-( %1 : HTTP status 404"_s.arg(server.url(u"/nothing"_s))));
}
