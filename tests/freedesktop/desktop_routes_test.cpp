#include "platform/freedesktop/proxies/command_output.h"
#include "platform/freedesktop/proxies/desktop_routes.h"

#include <QHash>

#include <gtest/gtest.h>

#include <future>
#include <mutex>

namespace corvane::test {

namespace {

using Kind = WebRoute::Kind;

/// A session that consists of what a test says.
class DesktopRoutesTest : public testing::Test {
protected:
    WebRoute find(const char *address)
    {
        DesktopRoutes routes({[this](const char *name) { return variables.value(name); },
                              [this](const std::vector<QByteArray> &arguments) {
                                  const std::lock_guard lock(mutex);
                                  commands.push_back(arguments);
                                  return arguments.front() == "gdbus" ? portal : gnome;
                              },
                              [this](const QByteArray &path) { return files.value(path); }, 1000});
        std::promise<WebRoute> promise;
        routes.find(QUrl(QString::fromLatin1(address)),
                    [&promise](const WebRoute &route) { promise.set_value(route); });
        return promise.get_future().get();
    }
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
    std::optional<QByteArray> gnome;
    std::optional<QByteArray> portal;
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
    portal = "(['direct://'],)";
    EXPECT_EQ(find("http://far.test/"), WebRoute{});
}

TEST_F(DesktopRoutesTest, AreFirstTheEnvironmentsThenTheDesktopsThenThePortals)
{
    portal = "(['http://portal:3'],)";
    EXPECT_EQ(find("http://far.test/"), by(http, "portal", 3));
    gnome = gnomeManual;
    EXPECT_EQ(find("http://far.test/"), by(http, "gnome", 1));
    EXPECT_EQ(find("https://far.test/"), by(socks, "sock", 2));
    EXPECT_EQ(find("https://near.test/"), WebRoute{});
    variables["http_proxy"] = "http://variable:4";
    EXPECT_EQ(find("http://far.test/"), by(http, "variable", 4));
}

TEST_F(DesktopRoutesTest, AreKdesOwnInItsSession)
{
    gnome = gnomeManual;
    variables = {{"XDG_CURRENT_DESKTOP", "KDE"}, {"HOME", "/home/me"}};
    files["/home/me/.config/kioslaverc"]
        = "[Proxy Settings]\nProxyType=1\nhttpProxy=http://kde 5\n";
    EXPECT_EQ(find("http://far.test/"), by(http, "kde", 5));
    variables["XDG_CONFIG_HOME"] = "/elsewhere";
    EXPECT_EQ(find("http://far.test/"), WebRoute{});
}

TEST_F(DesktopRoutesTest, OfAScriptAreThePortalsOrNone)
{
    gnome = gnomeScript;
    EXPECT_EQ(find("http://far.test/").kind, Kind::NeedsScript);
    // On a desktop whose settings it does not know it says so of everything.
    portal = "(['direct://'],)";
    EXPECT_EQ(find("http://far.test/").kind, Kind::NeedsScript);
    portal = "(['http://chosen:6'],)";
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
    portal = "(['direct://'],)";
    EXPECT_EQ(find("http://far.test/"), torBrowser);
    gnome = gnomeManual;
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
    gnome = gnomeManual;
    EXPECT_EQ(find("http://hidden.onion/").kind, Kind::Unusable) << "no other proxy knows them";
    listenWithTor();
    EXPECT_EQ(find("http://hidden.onion/"), torBrowser);
}

TEST(CommandOutput, IsWhatAProgramPrints)
{
    using namespace std::chrono_literals;
    EXPECT_EQ(commandOutput({"echo", "a b"}, 10s), "a b\n");
    EXPECT_EQ(commandOutput({"sh", "-c", "echo complaint >&2"}, 10s), "");
    EXPECT_FALSE(commandOutput({"sh", "-c", "echo x; exit 1"}, 10s));
    EXPECT_FALSE(commandOutput({"/no/such/program"}, 10s));
    EXPECT_FALSE(commandOutput({"yes"}, 10s)) << "more than anybody wants";
    EXPECT_FALSE(commandOutput({"sleep", "1000"}, 50ms));
    EXPECT_FALSE(commandOutput({"sh", "-c", "exec >&-; exec sleep 1000"}, 50ms));
}

} // namespace corvane::test
