#pragma once

#include "platform/web/web_route.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace corvane {

/// What one place (the environment, a desktop's settings) says about proxies.
struct ProxySettings {
    enum class Mode { None, Manual, Script };

    Mode mode = Mode::None;
    /// Addresses as they were written; empty where there is none.
    QString http = {};
    QString https = {};
    /// For what the two above are silent about.
    QString others = {};
    /// Hosts that are reached without one: names, each with all below it, addresses, blocks of
    /// addresses, "<local>" for names of one label, or "*".
    QStringList exceptions = {};
    /// The exceptions are the only hosts that are reached with one.
    bool isReversed = false;

    WebRoute routeFor(const QUrl &url) const;
    /// Tor's, where it is among them.
    std::optional<WebProxy> tor() const;
};

namespace proxy_address {

/// "http://user:password@host:port" and the like; without a scheme it is http. `Unusable` where it
/// cannot be understood or is of a kind that is not spoken here.
WebRoute route(const QString &text);
/// Whether Tor listens there, by its usual ports.
bool isTor(const WebProxy &proxy);

} // namespace proxy_address

} // namespace corvane
