// Fetching pages, only from servers the test starts on 127.0.0.1. Built into
// a suite with a Qt application and into one without any.
#include "httpserver.h"
#include "logcapture.h"
#include "sandbox.h"
#include "scoped.h"

#include <reel/core/debug.h>
#include <reel/system/network.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

using namespace reel;
using namespace Qt::StringLiterals;
using test::LocalHttpServer;

namespace {

class Network : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedTimeout = setNetworkTimeout(20000);
        m_savedLimit = networkPageLimit();
    }
    void TearDown() override
    {
        setNetworkTimeout(m_savedTimeout);
        setNetworkPageLimit(m_savedLimit);
    }

    // The machine's proxies stay out of the way of the local server.
    test::ScopedEnv noProxy{"no_proxy", "127.0.0.1,localhost"};
    test::ScopedEnv httpProxy{"http_proxy", nullptr};
    test::ScopedEnv httpsProxy{"https_proxy", nullptr};
    test::ScopedEnv httpsProxyUpper{"HTTPS_PROXY", nullptr};
    test::ScopedEnv allProxy{"all_proxy", nullptr};
    test::ScopedEnv allProxyUpper{"ALL_PROXY", nullptr};
    LocalHttpServer server;

private:
    int m_savedTimeout = 0;
    qint64 m_savedLimit = 0;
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
        // Pages are asked for unencoded; a cut compressed body would not tell.
        {"/gzip", LocalHttpServer::page("\x1f\x8b", "text/html", "200 OK", "Content-Encoding: gzip\r\n")},
        {"/deflate", LocalHttpServer::page(qCompress("squeezed").mid(4), "text/html", "200 OK",
                                           "Content-Encoding: deflate\r\n")},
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
    EXPECT_TRUE(requests.at(0).contains("\r\nAccept-Encoding: identity"));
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

TEST_F(Network, ASlowServerEndsAtTheOneTimeLimit)
{
    // Every byte comes in time for a per-read limit; the whole page never
    // comes in time.
    server.route("/slow", {"HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n" + QByteArray(400, 'x'), false, false, 20});
    setNetworkTimeout(500);
    setDEBUG(1);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(webpageSource(server.url(u"/slow"_s), false), u""_s);
    EXPECT_LT(clock.elapsed(), 8000); // only a bound against a hang
    EXPECT_TRUE(test::logHas(u"webpage             :-( %1 : timed out"_s.arg(server.url(u"/slow"_s))));
}

TEST_F(Network, PagesLargerThanTheLimitAreRefused)
{
    setNetworkPageLimit(1024);
    const QByteArray kilobyte(1024, 'k');
    const QByteArray chunk = "258\r\n" + QByteArray(600, 'c') + "\r\n";
    const struct {
        const char *path;
        LocalHttpServer::Reply reply;
        const char *why; // nullptr: the page comes whole
    } cases[] = {
        {"/at-the-limit", page(kilobyte, "text/plain"), nullptr},
        {"/by-length", page(kilobyte + "k", "text/plain"), "page too large"},
        {"/chunked", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk + chunk + "0\r\n\r\n"},
         "page too large"},
        {"/until-close", {"HTTP/1.0 200 OK\r\n\r\n" + kilobyte + kilobyte}, "page too large"},
        {"/long-header", LocalHttpServer::page("x", "text/plain", "200 OK", "X-Filler: " + QByteArray(70000, 'f') + "\r\n"),
         "header too large"},
    };
    setDEBUG(1);
    for (const auto &c : cases) {
        server.route(c.path, c.reply);
        const QString url = server.url(QString::fromLatin1(c.path));
        test::clearLog();
        const QString text = webpageSource(url, false);
        if (!c.why) {
            EXPECT_EQ(text, QString::fromLatin1(kilobyte)) << c.path;
            continue;
        }
        EXPECT_EQ(text, u""_s) << c.path;
        EXPECT_TRUE(test::logHas(u"webpage             :-( %1 : %2"_s.arg(url, QString::fromLatin1(c.why)))) << c.path;
    }
    const QString file = test::writeFile(test::scratchDir() + u"/big.html"_s, kilobyte + kilobyte);
    EXPECT_EQ(webpageSource(u"file://"_s + file, false), u""_s);
    EXPECT_FALSE(internetConnexionCheck(u"file://"_s + file));
}

TEST_F(Network, TheProxyOfTheEnvironmentIsUsed)
{
    // The local server stands in for a proxy: it gets the whole address.
    server.route("http://reelkit.invalid/page", page("through the proxy"));
    test::ScopedEnv proxy("http_proxy", server.url(QString()));
    EXPECT_EQ(webpageSource(u"http://reelkit.invalid/page"_s, false), u"through the proxy"_s);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().startsWith("GET http://reelkit.invalid/page HTTP/1.1\r\n"));
}

TEST_F(Network, AnUntrustedCertificateIsRefused)
{
    const QString openssl = QStandardPaths::findExecutable(u"openssl"_s);
    if (openssl.isEmpty())
        GTEST_SKIP() << "no openssl program to serve TLS";
    const QString dir = test::scratchDir();
    QProcess make;
    make.start(openssl, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s,
                         u"-nodes"_s, u"-days"_s, u"1"_s, u"-subj"_s, u"/CN=127.0.0.1"_s, u"-keyout"_s,
                         dir + u"/key.pem"_s, u"-out"_s, dir + u"/cert.pem"_s});
    ASSERT_TRUE(make.waitForFinished(60000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();

    const quint16 port = test::closedPort();
    QProcess tls;
    tls.start(openssl, {u"s_server"_s, u"-accept"_s, u"127.0.0.1:%1"_s.arg(port), u"-cert"_s, dir + u"/cert.pem"_s,
                        u"-key"_s, dir + u"/key.pem"_s, u"-www"_s, u"-quiet"_s});
    ASSERT_TRUE(tls.waitForStarted());
    for (int i = 0; i < 400 && !test::acceptsConnections(port); ++i)
        QThread::msleep(25);
    setDEBUG(1);
    const QString url = u"https://127.0.0.1:%1/"_s.arg(port);
    EXPECT_EQ(webpageSource(url, false), u""_s);
    EXPECT_FALSE(internetConnexionCheck(url));
    bool certificate = false;
    for (const QString &line : test::logLines())
        certificate = certificate || (line.startsWith(u"webpage             :-( "_s + url) && line.contains(u"certificate"_s));
    EXPECT_TRUE(certificate) << test::logLines().join(u'\n').toStdString();
    tls.kill();
    tls.waitForFinished();
}
