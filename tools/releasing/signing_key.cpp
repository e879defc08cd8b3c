#include "signing_key.h"

#include <QFile>

#include <sodium.h>

namespace corvane {

namespace {

/// What stands before the 32 bytes of an Ed25519 key in its usual container.
const QByteArray head = QByteArray::fromHex("302e020100300506032b657004220420");
constexpr qint64 largestFile = 4096;

/// The seed of the key; empty where the file holds something else.
QByteArray seedOf(const QByteArray &pem)
{
    const QByteArray begin = "-----BEGIN PRIVATE KEY-----";
    const QByteArray end = "-----END PRIVATE KEY-----";
    const qsizetype from = pem.indexOf(begin);
    const qsizetype to = pem.indexOf(end);
    if (from < 0 || to < from)
        return {};
    const QByteArray body = pem.mid(from + begin.size(), to - from - begin.size());
    const QByteArray bytes = QByteArray::fromBase64(body);
    return bytes.startsWith(head) && bytes.size() == head.size() + crypto_sign_SEEDBYTES
        ? bytes.mid(head.size())
        : QByteArray();
}

} // namespace

std::optional<SigningKey> SigningKey::fromFile(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        error = QStringLiteral("The key %1 cannot be read.").arg(path);
        return std::nullopt;
    }
    if (file.permissions() & (QFile::ReadGroup | QFile::ReadOther)) {
        error = QStringLiteral("Others can read the key %1; chmod 600 it.").arg(path);
        return std::nullopt;
    }
    const QByteArray seed = seedOf(file.read(largestFile));
    if (seed.isEmpty() || ::sodium_init() < 0) {
        error = QStringLiteral("%1 holds no unencrypted Ed25519 key.").arg(path);
        return std::nullopt;
    }
    QByteArray secret(crypto_sign_SECRETKEYBYTES, '\0');
    QByteArray publicBytes(crypto_sign_PUBLICKEYBYTES, '\0');
    ::crypto_sign_seed_keypair(reinterpret_cast<unsigned char *>(publicBytes.data()),
                               reinterpret_cast<unsigned char *>(secret.data()),
                               reinterpret_cast<const unsigned char *>(seed.constData()));
    return SigningKey(secret, *UpdateKey::fromBytes(publicBytes));
}

QByteArray SigningKey::sign(const QByteArray &message) const
{
    QByteArray signature(crypto_sign_BYTES, '\0');
    ::crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                           reinterpret_cast<const unsigned char *>(message.constData()),
                           static_cast<unsigned long long>(message.size()),
                           reinterpret_cast<const unsigned char *>(m_secret.constData()));
    return signature;
}

} // namespace corvane
