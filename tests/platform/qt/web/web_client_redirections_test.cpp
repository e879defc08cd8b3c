// Redirections, and the walls that they must not lead through.

#include "platform/qt/web/web_client_fixture.h"

namespace corvane::test {

namespace {

using namespace Qt::StringLiterals;

class WebClientRedirections : public WebClientTest {
protected:
    /// A chain of that many redirections that ends well.
    static void chain(HttpServer &server, int length)
    {
        for (int i = 0; i < length; ++i)
            server.answer("/" + QByteArray::number(i),
                          redirection("/" + QByteArray::number(i + 1)));
        server.answer("/" + QByteArray::number(length), response(200, "arrived"));
    }
};

} // namespace

TEST_F(WebClientRedirections, tenAreFollowedAndElevenAreNot)
{
    HttpServer server;
    chain(server, 10);
    const auto answer = fetch(server.url(u"/0"_s));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "arrived");
    EXPECT_EQ(answer->url, server.url(u"/10"_s));

    HttpServer longer;
    chain(longer, 11);
    EXPECT_FALSE(fetch(longer.url(u"/0"_s)));
    EXPECT_EQ(longer.requests.size(), 11);
}

TEST_F(WebClientRedirections, aLoopEnds)
{
    HttpServer server;
    server.answer("/a", redirection("/b"));
    server.answer("/b", redirection("/a"));
    EXPECT_FALSE(fetch(server.url(u"/a"_s)));
    EXPECT_EQ(server.requests.size(), 11);
}

TEST_F(WebClientRedirections, everyStatusThatMeansOneIsFollowedAndNoOther)
{
    HttpServer server;
    server.answer("/there", response(200, "there"));
    for (const int status : {301, 302, 303, 307, 308}) {
        server.answer("/", redirection("/there", status));
        const auto answer = fetch(server.url());
        ASSERT_TRUE(answer) << status;
        EXPECT_EQ(answer->body, "there");
    }
    for (const int status : {200, 201, 300, 305, 306, 404}) {
        server.answer("/", redirection("/there", status));
        const auto answer = fetch(server.url());
        ASSERT_TRUE(answer) << status;
        EXPECT_EQ(answer->statusCode, status);
    }
}

TEST_F(WebClientRedirections, oneThatLeadsNowhereIsAnAnswer)
{
    HttpServer server;
    server.answer("/", response(302, "lost"));
    server.answer("/empty", redirection(""));
    for (const auto &target : {u"/"_s, u"/empty"_s}) {
        const auto answer = fetch(server.url(target));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->statusCode, 302);
    }
}

TEST_F(WebClientRedirections, leadRelativeToWhereTheyStand)
{
    HttpServer server;
    server.answer("/a/b?x", redirection("../c?y"));
    server.answer("/c?y", redirection("?z"));
    server.answer("/c?z", redirection("//127.0.0.1:" + QByteArray::number(server.port()) + "/d e"));
    server.answer("/d%20e", response(200, "arrived"));
    const auto answer = fetch(server.url(u"/a/b?x"_s));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->url, server.url(u"/d%20e"_s));
}

TEST_F(WebClientRedirections, leadToNothingButTheWeb)
{
    HttpServer server;
    for (const char *place : {"ftp://127.0.0.1/x", "file:///etc/hostname", "data:text/html,hello",
                              "javascript:alert(1)", "about:blank", "mailto:a@b.test", "http://",
                              "http:///etc/hostname", "http://[::1", "http://a b/",
                              "http://127.0.0.1:99999/", "http://127.0.0.1:0/"}) {
        server.answer("/", redirection(place));
        EXPECT_FALSE(fetch(server.url())) << place;
    }
}

TEST_F(WebClientRedirections, bytesThatAreNoTextLeadNowhereFarther)
{
    HttpServer server;
    server.answer("/", redirection("/\xff\xfe\xc3"));
    fetch(server.url());
    ASSERT_FALSE(server.requests.isEmpty());
    for (const QByteArray &head : server.requests)
        EXPECT_TRUE(std::ranges::all_of(head, [](char c) { return c > 0; }));
}

TEST_F(WebClientRedirections, carryNoPasswordsAlong)
{
    HttpServer server;
    server.answer(
        "/",
        redirection("http://user:secret@127.0.0.1:" + QByteArray::number(server.port()) + "/in"));
    server.answer("/in", response(200, "in"));
    const auto answer = fetch(server.url());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->url, server.url(u"/in"_s));
    EXPECT_FALSE(server.requests.last().contains("Authorization"));
    EXPECT_FALSE(server.requests.last().contains("Referer"));
}

TEST_F(WebClientRedirections, thePartOfThePageIsRemembered)
{
    HttpServer server;
    server.answer("/", redirection("/in"));
    server.answer("/in", response(200, "in"));
    const auto answer = fetch(server.url(u"/#part"_s));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->url, server.url(u"/in#part"_s));
}

TEST_F(WebClientRedirections, fromTheInternetLeadNowhereNearer)
{
    HttpServer far(u"127.0.0.2"_s);
    HttpServer office(u"127.0.0.3"_s);
    HttpServer here;
    const auto leadTo = [&](const QUrl &url) {
        far.answer("/", redirection(url.toEncoded()));
        return fetch(far.url(u"/"_s, u"public.test"_s));
    };
    EXPECT_FALSE(leadTo(here.url()));
    EXPECT_FALSE(leadTo(here.url(u"/"_s, u"local.test"_s)));
    EXPECT_FALSE(leadTo(office.url(u"/"_s, u"private.test"_s)));
    for (const auto &spelling :
         {u"127.1"_s, u"0x7f000001"_s, u"2130706433"_s, u"0177.0.0.1"_s, u"127.0.0.1"_s,
          u"%31%32%37.0.0.1"_s, u"\uFF11\uFF12\uFF17.0.0.1"_s, u"127\u30020\u30020\u30021"_s})
        EXPECT_FALSE(leadTo(here.url(u"/"_s, spelling))) << qPrintable(spelling);
    EXPECT_EQ(here.connections, 0) << "not even a knock at the door";
    EXPECT_EQ(office.connections, 0);
}

TEST_F(WebClientRedirections, fromTheNetworkAtHandLeadToItAndFartherOnly)
{
    HttpServer far(u"127.0.0.2"_s);
    HttpServer office(u"127.0.0.3"_s);
    HttpServer here;
    far.answer("/", response(200, "far"));
    office.answer("/far", redirection(far.url(u"/"_s, u"public.test"_s).toEncoded()));
    office.answer("/here", redirection(here.url().toEncoded()));
    office.answer("/same", redirection("/"));
    office.answer("/", response(200, "office"));
    const auto fetchOffice
        = [&](const QString &target) { return fetch(office.url(target, u"private.test"_s)); };
    const auto answer = fetchOffice(u"/far"_s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->foundIn, AddressSpace::Public);
    EXPECT_FALSE(fetchOffice(u"/here"_s));
    ASSERT_TRUE(fetchOffice(u"/same"_s));
    EXPECT_EQ(fetchOffice(u"/same"_s)->foundIn, AddressSpace::Private);
    EXPECT_EQ(here.connections, 0);
}

TEST_F(WebClientRedirections, cannotComeBackAfterGoingFar)
{
    HttpServer far(u"127.0.0.2"_s);
    HttpServer here;
    here.answer("/", redirection(far.url().toEncoded()));
    far.answer("/", redirection(here.url(u"/secret"_s).toEncoded()));
    EXPECT_FALSE(fetch(here.url()));
    EXPECT_EQ(here.requests.size(), 1);
}

TEST_F(WebClientRedirections, aNameThatChangesItsMindIsJudgedEachTime)
{
    HttpServer far(u"127.0.0.2"_s);
    HttpServer here;
    resolver->name(u"rebind.test"_s, {u"127.0.0.2"_s});
    resolver->name(u"rebind.test"_s, {u"127.0.0.1"_s});
    far.answer("/", redirection(here.url(u"/"_s, u"rebind.test"_s).toEncoded()));
    EXPECT_FALSE(fetch(far.url(u"/"_s, u"rebind.test"_s)));
    EXPECT_EQ(here.connections, 0);
    EXPECT_EQ(resolver->timesAsked(), 2) << "what was judged is what is connected to";
}

TEST_F(WebClientRedirections, ofAHostsAddressesOnlyThoseThatAreAllowedAreTried)
{
    HttpServer here;
    resolver->name(u"mixed.test"_s, {u"127.0.0.2"_s, u"127.0.0.1"_s, u"::1"_s});
    WebRequest found = request(here.url(u"/"_s, u"mixed.test"_s));
    found.foundIn = AddressSpace::Public;
    EXPECT_FALSE(fetch(found));
    EXPECT_EQ(here.connections, 0);
}

TEST_F(WebClientRedirections, whatAPageNamesIsNoNearerThanThePage)
{
    HttpServer far(u"127.0.0.2"_s);
    HttpServer office(u"127.0.0.3"_s);
    HttpServer here;
    const auto fetchFoundIn = [&](HttpServer &server, AddressSpace space) {
        server.answer("/", response(200, "x"));
        WebRequest found = request(server.url());
        found.foundIn = space;
        return fetch(found).has_value();
    };
    EXPECT_TRUE(fetchFoundIn(far, AddressSpace::Public));
    EXPECT_FALSE(fetchFoundIn(office, AddressSpace::Public));
    EXPECT_FALSE(fetchFoundIn(here, AddressSpace::Public));
    EXPECT_TRUE(fetchFoundIn(far, AddressSpace::Private));
    EXPECT_TRUE(fetchFoundIn(office, AddressSpace::Private));
    EXPECT_FALSE(fetchFoundIn(here, AddressSpace::Private));
    EXPECT_TRUE(fetchFoundIn(far, AddressSpace::Loopback));
    EXPECT_TRUE(fetchFoundIn(office, AddressSpace::Loopback));
    EXPECT_TRUE(fetchFoundIn(here, AddressSpace::Loopback));
}

TEST_F(WebClientRedirections, whatLedToAPlaceIsRememberedInItsAnswer)
{
    HttpServer far(u"127.0.0.2"_s);
    far.answer("/", response(200, "x"));
    const auto answer = fetch(far.url());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->foundIn, AddressSpace::Public);
}

TEST_F(WebClientRedirections, theUsersOwnAddressMayBeAnywhere)
{
    HttpServer office(u"127.0.0.3"_s);
    HttpServer here;
    office.answer("/", response(200, "office"));
    here.answer("/", response(200, "here"));
    ASSERT_TRUE(fetch(office.url()));
    EXPECT_EQ(fetch(office.url())->foundIn, AddressSpace::Private);
    ASSERT_TRUE(fetch(here.url(u"/"_s, u"local.test"_s)));
    EXPECT_EQ(fetch(here.url())->foundIn, AddressSpace::Loopback);
}

} // namespace corvane::test
