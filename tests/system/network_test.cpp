// Fetching pages, only from servers the test starts on 127.0.0.1. Built into
// a suite with a Qt application and into one without any.
#include "httpserver.h"
#include "logcapture.h"
#include "sandbox.h"

#include <reel/core/debug.h>
#include <reel/system/network.h>

#include <gtest/gtest.h>

using namespace reel;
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

} // namespace

TEST_F(Network, PagesAreDecodedWithTheirCharset)
{
    const struct {
        const char *path;
        LocalHttpServer::Reply reply;
        QString expected;
    } cases[] = {
        {"/ascii", LocalHttpServer::page("hello\n"), QStringLiteral("hello\n")},
        {"/utf8", LocalHttpServer::page("Caf\xc3\xa9 \xe2\x98\x95", "text/html"), QStringLiteral("Café ☕")},
        {"/utf8-declared", LocalHttpServer::page("\xc3\xa9t\xc3\xa9", "text/plain; charset=UTF-8"), QStringLiteral("été")},
        {"/latin1-declared", LocalHttpServer::page("Caf\xe9", "text/html; charset=\"ISO-8859-1\""), QStringLiteral("Café")},
        {"/cp1252-declared", LocalHttpServer::page("\x80 5", "text/html;charset=windows-1252"), QStringLiteral("€ 5")},
        // Undeclared bytes that are not UTF-8 read as Latin-1, as do bytes
        // that break the declared charset.
        {"/latin1-undeclared", LocalHttpServer::page("Caf\xe9", QByteArray()), QStringLiteral("Café")},
        {"/utf8-wrong", LocalHttpServer::page("Caf\xe9", "text/html; charset=utf-8"), QStringLiteral("Café")},
        {"/unknown-charset", LocalHttpServer::page("Caf\xc3\xa9", "text/html; charset=x-no-such"), QStringLiteral("Café")},
        {"/bom", LocalHttpServer::page("\xef\xbb\xbfok", "text/plain"), QStringLiteral("ok")},
        {"/empty", LocalHttpServer::page(""), QStringLiteral("")},
        {"/chunked",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=y\r\nhello\r\n7\r\n, world\r\n0\r\nX-Trailer: 1\r\n\r\n"},
         QStringLiteral("hello, world")},
        {"/until-close", {"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nall of it"}, QStringLiteral("all of it")},
        {"/interim", {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}, QStringLiteral("ok")},
        // The body is complete at its length: no waiting for the close.
        {"/held-open", {LocalHttpServer::page("kept").raw, false, true}, QStringLiteral("kept")},
        {"/moved", LocalHttpServer::page("", "", "302 Found", "Location: /ascii\r\n"), QStringLiteral("hello\n")},
        {"/moved-twice", LocalHttpServer::page("", "", "301 Moved", "Location: moved\r\n"), QStringLiteral("hello\n")},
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
    server.route("/missing", LocalHttpServer::page("gone", "text/html", "404 Not Found"));
    server.route("/error", LocalHttpServer::page("oops", "text/html", "500 Internal Server Error"));
    server.route("/garbage", {"SSH-2.0-OpenSSH\r\n\r\n"});
    server.route("/cut", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort"});
    server.route("/bad-chunk", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n"});
    server.route("/huge", {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n"});
    server.route("/gzip", LocalHttpServer::page("\x1f\x8b", "text/html", "200 OK", "Content-Encoding: gzip\r\n"));
    server.route("/loop", LocalHttpServer::page("", "", "302 Found", "Location: /loop\r\n"));
    server.route("/to-ftp", LocalHttpServer::page("", "", "302 Found", "Location: ftp://127.0.0.1/x\r\n"));
    const QString urls[] = {
        server.url(QStringLiteral("/missing")),
        server.url(QStringLiteral("/error")),
        server.url(QStringLiteral("/garbage")),
        server.url(QStringLiteral("/cut")),
        server.url(QStringLiteral("/bad-chunk")),
        server.url(QStringLiteral("/huge")),
        server.url(QStringLiteral("/gzip")),
        server.url(QStringLiteral("/loop")),
        server.url(QStringLiteral("/to-ftp")),
        QStringLiteral("http://127.0.0.1:%1/").arg(test::closedPort()),
        QStringLiteral("file://") + test::scratchDir() + QStringLiteral("/absent.html"),
    };
    for (const QString &url : urls) {
        const QString text = webpageSource(url, true);
        EXPECT_EQ(text, QStringLiteral("")) << url.toStdString();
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
    setNetworkTimeout(300);
    EXPECT_EQ(webpageSource(server.url(QStringLiteral("/silent")), false), QStringLiteral(""));
    setDEBUG(1);
    EXPECT_FALSE(internetConnexionCheck(server.url(QStringLiteral("/silent"))));
    EXPECT_TRUE(test::logHas(QStringLiteral("webpage             :-( %1 : timed out").arg(server.url(QStringLiteral("/silent")))));
    EXPECT_EQ(server.requests().size(), 2);

    // Refused, and a TLS handshake nobody completes.
    EXPECT_EQ(webpageSource(QStringLiteral("https://127.0.0.1:%1/").arg(test::closedPort()), false), QStringLiteral(""));
    QString https = server.url(QStringLiteral("/silent"));
    https.replace(0, 4, QStringLiteral("https"));
    EXPECT_FALSE(internetConnexionCheck(https));
}

TEST_F(Network, NilAndBadAddresses)
{
    EXPECT_TRUE(webpageSource(QString(), true).isNull());
    EXPECT_FALSE(internetConnexionCheck(QString()));
    EXPECT_TRUE(test::logLines().isEmpty());

    for (const QString &url : {QStringLiteral(""), QStringLiteral("no address"), QStringLiteral("ftp://127.0.0.1/x"),
                               QStringLiteral("http://"), QStringLiteral("mailto:someone@example.org")}) {
        test::clearLog();
        EXPECT_EQ(webpageSource(url, false), QStringLiteral("")) << url.toStdString();
        EXPECT_FALSE(internetConnexionCheck(url)) << url.toStdString();
        EXPECT_EQ(test::logCount(QStringLiteral("webpage             :-( not a web address '%1'").arg(url)), 2)
            << url.toStdString();
    }
}

TEST_F(Network, TheRequestNamesTheHostAndThePath)
{
    server.route("/dir/page.html?q=a%20b&n=1", LocalHttpServer::page("found"));
    server.route("/", LocalHttpServer::page("root"));
    EXPECT_EQ(webpageSource(server.url(QStringLiteral("/dir/page.html?q=a b&n=1#part")), false), QStringLiteral("found"));
    EXPECT_EQ(webpageSource(server.url(QString()), false), QStringLiteral("root"));
    EXPECT_EQ(webpageSource(QStringLiteral("http://user:secret@127.0.0.1:%1/").arg(server.port()), false),
              QStringLiteral("root"));
    // A name, looked up before connecting (still this machine).
    EXPECT_EQ(webpageSource(QStringLiteral("http://localhost:%1/").arg(server.port()), false), QStringLiteral("root"));
    const QList<QByteArray> requests = server.requests();
    ASSERT_EQ(requests.size(), 4);
    const QByteArray host = "\r\nHost: 127.0.0.1:" + QByteArray::number(server.port()) + "\r\n";
    EXPECT_TRUE(requests.at(0).startsWith("GET /dir/page.html?q=a%20b&n=1 HTTP/1.1\r\n")) << requests.at(0).toStdString();
    EXPECT_TRUE(requests.at(0).contains(host));
    EXPECT_TRUE(requests.at(1).startsWith("GET / HTTP/1.1\r\n"));
    EXPECT_TRUE(requests.at(2).contains("\r\nAuthorization: Basic dXNlcjpzZWNyZXQ="));
    EXPECT_TRUE(requests.at(3).contains("\r\nHost: localhost:" + QByteArray::number(server.port()) + "\r\n"));
}

TEST_F(Network, LocalFilesAndTheDebugLines)
{
    const QString file = test::writeFile(test::scratchDir() + QStringLiteral("/page one.html"), "<p>\xc3\xa9</p>");
    const QString url = QStringLiteral("file://") + file;
    server.route("/page.html", LocalHttpServer::page("hi"));

    setDEBUG(1);
    EXPECT_EQ(webpageSource(url, true), QStringLiteral("<p>é</p>"));
    EXPECT_EQ(test::logLines(), QStringList({QStringLiteral("WebClass source_webpa- debut (page one.html)"),
                                             QStringLiteral("WebClass source_webpa- fin")}));
    test::clearLog();
    EXPECT_EQ(webpageSource(server.url(QStringLiteral("/page.html")), false), QStringLiteral("hi"));
    EXPECT_TRUE(test::logLines().isEmpty());

    EXPECT_TRUE(internetConnexionCheck(server.url(QStringLiteral("/page.html"))));
    EXPECT_EQ(test::logLines(), QStringList({QStringLiteral("internetConnexionChe- deb: page.html"),
                                             QStringLiteral("internetConnexionChe- fin: src == hi")}));
    test::clearLog();
    EXPECT_FALSE(internetConnexionCheck(server.url(QStringLiteral("/nothing"))));
    EXPECT_TRUE(test::logHas(QStringLiteral("internetConnexionChe- fin: src == nil")));
    EXPECT_TRUE(test::logHas(QStringLiteral("webpage             :-( %1 : HTTP status 404").arg(server.url(QStringLiteral("/nothing")))));
}
