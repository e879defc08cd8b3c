#pragma once

#include <QByteArray>
#include <QString>

#include <sodium.h>

namespace corvane::test {

/// A key of a test's own, with its private half.
class TestKey {
public:
    TestKey()
    {
        if (::sodium_init() < 0)
            throw std::runtime_error("libsodium");
        ::crypto_sign_keypair(bytesOf(m_public), bytesOf(m_secret));
    }

    QString publicText() const { return QString::fromLatin1(m_public.toBase64()); }
    /// As a file of its own.
    QByteArray pem() const
    {
        const QByteArray head = QByteArray::fromHex("302e020100300506032b657004220420");
        return "-----BEGIN PRIVATE KEY-----\n"
            + QByteArray(head + m_secret.left(crypto_sign_SEEDBYTES)).toBase64()
            + "\n-----END PRIVATE KEY-----\n";
    }
    QByteArray publicBytes() const { return m_public; }
    QByteArray sign(const QByteArray &file) const
    {
        QByteArray signature(crypto_sign_BYTES, '\0');
        ::crypto_sign_detached(bytesOf(signature), nullptr,
                               reinterpret_cast<const unsigned char *>(file.constData()),
                               static_cast<unsigned long long>(file.size()),
                               reinterpret_cast<const unsigned char *>(m_secret.constData()));
        return signature;
    }

private:
    static unsigned char *bytesOf(QByteArray &array)
    {
        return reinterpret_cast<unsigned char *>(array.data());
    }

    QByteArray m_public = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray m_secret = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
};

} // namespace corvane::test
