#include "platform/freedesktop/proxies/desktop_routes.h"

#include <QHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <mutex>

namespace corvane::test {

namespace {

using Kind = WebRoute::Kind;
using End = CommandOutput::End;

/// A session that consists of what a test says.
class DesktopRoutesTest : public testing::Test {
protected:
    DesktopRoutes::Sources session()
    {
        return {[this](const char *name) { return variables.value(name); },
                [this](const std::vector<QByteArray> &arguments) {
                    const std::lock_guard lock(mutex);
                    commands.push_back(arguments);
                    return arguments.front() == "gdbus" ? portal : gnome;
                },
                [this](const QByteArray &path) { return files.value(path); }, 1000};
    }
    static WebRoute find(DesktopRoutes &routes, const char *address)
    {
        std::promise<WebRoute> promise;
        routes.find(QUrl(QString::fromLatin1(address)),
                    [&promise](const WebRoute &route) { promise.set_value(route); });
        return promise.get_future().get();
    }
    /// Of a program that has only begun to look.
    WebRoute find(const char *address)
    {
        DesktopRoutes routes(session());
        return find(routes, address);
    }
    static CommandOutput says(const QByteArray &text) { return {End::Well, text}; }
    static WebRoute by(WebProxy::Kind kind, const char *host, quint16 port)
    {
        return {Kind::Proxied, {kind, QString::fromLatin1(host), port}};
    }
    void listenWithTor()
    {
        files["/proc/net/tcp"]
            = "   0: 0100007F:23BE 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000";
    }

    static constexpr auto http = WebProxy::Kind::Http;
    static constexpr auto socks = WebProxy::Kind::Socks5;
    const WebRoute torBrowser = by(socks, "127.0.0.1", 9150);
    std::mutex mutex;
    QHash<QByteArray, QByteArray> variables;
    QHash<QByteArray, QByteArray> files;
    CommandOutput gnome{End::Failed};
    CommandOutput portal{End::Failed};
    std::vector<std::vector<QByteArray>> commands;
};

const QByteArray gnomeManual = "org.gnome.system.proxy mode 'manual'\n"
                               "org.gnome.system.proxy ignore-hosts ['near.test']\n"
                               "org.gnome.system.proxy.http host 'gnome'\n"
                               "org.gnome.system.proxy.http port 1\n"
                               "org.gnome.system.proxy.socks host 'sock'\n"
                               "org.gnome.system.proxy.socks port 2\n";
const QByteArray gnomeScript = "org.gnome.system.proxy mode 'auto'\n";

} // namespace

TEST_F(DesktopRoutesTest, AreDirectWhereNobodyNamesAProxy)
{
    EXPECT_EQ(find("http://far.test/"), WebRoute{});
    portal = says("(['direct://'],)");
    EXPECT_EQ(find("http://far.test/"), WebRoute{});
}

TEST_F(DesktopRoutesTest, AreFirstTheEnvironmentsThenTheDesktopsThenThePortals)
{
    portal = says("(['http://portal:3'],)");
    EXPECT_EQ(find("http://far.test/"), by(http, "portal", 3));
    gnome = says(gnomeManual);
    EXPECT_EQ(find("http://far.test/"), by(http, "gnome", 1));
    EXPECT_EQ(find("https://far.test/"), by(socks, "sock", 2));
    EXPECT_EQ(find("https://near.test/"), WebRoute{});
    variables["http_proxy"] = "http://variable:4";
    EXPECT_EQ(find("http://far.test/"), by(http, "variable", 4));
}

TEST_F(DesktopRoutesTest, AreKdesOwnInItsSession)
{
    gnome = says(gnomeManual);
    variables = {{"XDG_CURRENT_DESKTOP", "KDE"}, {"HOME", "/home/me"}};
    files["/home/me/.config/kioslaverc"]
        = "[Proxy Settings]\nProxyType=1\nhttpProxy=http://kde 5\n";
    EXPECT_EQ(find("http://far.test/"), by(http, "kde", 5));
    variables["XDG_CONFIG_HOME"] = "/elsewhere";
    EXPECT_EQ(find("http://far.test/"), WebRoute{});
}

TEST_F(DesktopRoutesTest, OfKdeAreTheSystemsWhereTheUserHasNone)
{
    variables = {{"XDG_CURRENT_DESKTOP", "KDE"}, {"HOME", "/home/me"}};
    const QByteArray group = "[Proxy Settings]\n";
    files["/etc/xdg/kioslaverc"] = group + "ProxyType=1\nhttpProxy=http://system 1\n";
    EXPECT_EQ(find("http://far.test/"), by(http, "system", 1));
    files["/home/me/.config/kioslaverc"] = group + "httpProxy=http://own 2";
    EXPECT_EQ(find("http://far.test/"), by(http, "own", 2)) << "of the kind that the system names";
    files["/home/me/.config/kioslaverc"] = group + "ProxyType=0";
    EXPECT_EQ(find("http://far.test/"), WebRoute{});

    files.remove("/home/me/.config/kioslaverc");
    variables["XDG_CONFIG_DIRS"] = "/first:relative::/last/";
    EXPECT_EQ(find("http://far.test/"), WebRoute{}) << "these are instead of the usual one";
    files["/last/kioslaverc"] = group + "ProxyType=1\nhttpProxy=http://last 3";
    files["relative/kioslaverc"] = files["/kioslaverc"] = group + "httpProxy=http://wrong 9";
    EXPECT_EQ(find("http://far.test/"), by(http, "last", 3));
    files["/first/kioslaverc"] = group + "httpProxy=http://first 4";
    EXPECT_EQ(find("http://far.test/"), by(http, "first", 4));
}

TEST_F(DesktopRoutesTest, OfAScriptAreThePortalsOrNone)
{
    gnome = says(gnomeScript);
    EXPECT_EQ(find("http://far.test/").kind, Kind::NeedsScript);
    // On a desktop whose settings it does not know it says so of everything.
    portal = says("(['direct://'],)");
    EXPECT_EQ(find("http://far.test/").kind, Kind::NeedsScript);
    portal = says("(['http://chosen:6'],)");
    EXPECT_EQ(find("http://far.test/"), by(http, "chosen", 6));
}

TEST_F(DesktopRoutesTest, ThePortalHearsNoMoreThanTheServersName)
{
    find("https://me:secret@far.test:81/private?x#y");
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().back(), "https://far.test:81/");
}

TEST_F(DesktopRoutesTest, NothingGoesPastTorWhileItListens)
{
    listenWithTor();
    EXPECT_EQ(find("http://far.test/"), torBrowser);
    portal = says("(['direct://'],)");
    EXPECT_EQ(find("http://far.test/"), torBrowser);
    gnome = says(gnomeManual);
    EXPECT_EQ(find("http://near.test/"), torBrowser) << "an exception is no reason";
    EXPECT_EQ(find("http://far.test/"), by(http, "gnome", 1)) << "not directly either";
}

TEST_F(DesktopRoutesTest, NothingGoesPastATorProxyThatIsNamed)
{
    variables = {{"ALL_PROXY", "socks5h://127.0.0.1:9050"}, {"no_proxy", "near.test"}};
    const WebRoute tor = by(socks, "127.0.0.1", 9050);
    EXPECT_EQ(find("http://far.test/"), tor);
    EXPECT_EQ(find("http://near.test/"), tor);
    variables = {{"https_proxy", "socks5h://127.0.0.1:9050"}};
    EXPECT_EQ(find("http://far.test/"), tor) << "although it was named for https alone";
}

TEST_F(DesktopRoutesTest, OnionAddressesGoByTorOrNotAtAll)
{
    EXPECT_EQ(find("http://hidden.onion/").kind, Kind::Unusable);
    EXPECT_EQ(find("http://hidden.ONION./").kind, Kind::Unusable);
    gnome = says(gnomeManual);
    EXPECT_EQ(find("http://hidden.onion/").kind, Kind::Unusable) << "no other proxy knows them";
    listenWithTor();
    EXPECT_EQ(find("http://hidden.onion/"), torBrowser);
}

TEST_F(DesktopRoutesTest, AreWithheldWhileTheSettingsAreNotToBeHad)
{
    gnome = {End::Unknown};
    EXPECT_EQ(find("http://far.test/").kind, Kind::Unusable);
    portal = says("(['direct://'],)");
    EXPECT_EQ(find("http://far.test/").kind, Kind::Unusable) << "they may name a proxy";
    listenWithTor();
    EXPECT_EQ(find("http://far.test/").kind, Kind::Unusable) << "they may name another Tor";
    EXPECT_EQ(find("http://hidden.onion/"), torBrowser);
    variables["http_proxy"] = "http://variable:4";
    EXPECT_EQ(find("http://far.test/"), by(http, "variable", 4)) << "nobody asks for them then";
}

TEST_F(DesktopRoutesTest, AreWithheldWhileThePortalIsSilent)
{
    portal = {End::Unknown};
    EXPECT_EQ(find("http://far.test/").kind, Kind::Unusable);
    gnome = says(gnomeScript);
    EXPECT_TRUE(find("http://far.test/").isWithheld());
    gnome = says(gnomeManual);
    EXPECT_EQ(find("http://far.test/"), by(http, "gnome", 1)) << "nobody asks it then";
}

TEST_F(DesktopRoutesTest, SilenceIsNotRemembered)
{
    DesktopRoutes routes(session());
    gnome = {End::Unknown};
    EXPECT_EQ(find(routes, "http://far.test/").kind, Kind::Unusable);
    gnome = {End::Failed};
    portal = {End::Unknown};
    EXPECT_EQ(find(routes, "http://far.test/").kind, Kind::Unusable);
    EXPECT_EQ(find(routes, "http://far.test/").kind, Kind::Unusable);
    portal = says("(['http://portal:3'],)");
    EXPECT_EQ(find(routes, "http://far.test/"), by(http, "portal", 3));
}

TEST_F(DesktopRoutesTest, ThePortalIsGivenNoOtherLimit)
{
    find("http://far.test/");
    ASSERT_EQ(commands.back().front(), "gdbus");
    EXPECT_EQ(std::ranges::count(commands.back(), "--timeout"), 0)
        << "when it runs out, silence looks like a failure";
}

TEST(CommandOutput, IsWhatAProgramPrints)
{
    using namespace std::chrono_literals;
    const auto run
        = [](const std::vector<QByteArray> &arguments) { return commandOutput(arguments, 10s); };
    EXPECT_EQ(run({"echo", "a b"}), (CommandOutput{End::Well, "a b\n"}));
    EXPECT_EQ(run({"sh", "-c", "echo complaint >&2"}), CommandOutput{End::Well});
    EXPECT_EQ(run({"sh", "-c", "echo x; exit 1"}), CommandOutput{End::Failed});
    EXPECT_EQ(run({"head", "-c", "1000000", "/dev/zero"}),
              (CommandOutput{End::Well, QByteArray(1'000'000, '\0')}));
    EXPECT_EQ(run({"head", "-c", "1000001", "/dev/zero"}), CommandOutput{End::Unknown})
        << "more than anybody wants";
    EXPECT_EQ(run({"/no/such/program"}), CommandOutput{End::Failed});
    EXPECT_EQ(run({"no-such-program-anywhere"}), CommandOutput{End::Failed});
}

TEST(CommandOutput, IsUnknownOfAProgramThatDoesNotEndByItself)
{
    using namespace std::chrono_literals;
    const CommandOutput unknown{End::Unknown};
    EXPECT_EQ(commandOutput({"yes"}, 10s), unknown) << "more than anybody wants";
    EXPECT_EQ(commandOutput({"sh", "-c", "kill -KILL $$"}, 10s), unknown);
    EXPECT_EQ(commandOutput({"sleep", "1000"}, 50ms), unknown);
    EXPECT_EQ(commandOutput({"sh", "-c", "exec >&-; exec sleep 1000"}, 50ms), unknown);
}

} // namespace corvane::test
