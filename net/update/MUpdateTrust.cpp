/*
 * Verifies the update file's Ed25519 signature with OpenSSL. current() gives the most recently
 * installed MUpdateTrust, or else a function-local instance built from the built-in key on its
 * first call. install() links each new key to the previous one, and the destructor of the current
 * key restores that previous key.
 */
#include "net/update/MUpdateTrust.h"

#include <openssl/evp.h>

#include <memory>

namespace {

// The owner's update signing key (public half).
const unsigned char kBuiltInKey[32] = {
    0x49, 0xe8, 0xf4, 0x73, 0x07, 0x35, 0x4b, 0x6f,
    0xb3, 0x20, 0x9d, 0xfe, 0xa1, 0x54, 0x62, 0x89,
    0x3e, 0xd5, 0x4f, 0x1e, 0x27, 0x2f, 0x5c, 0x37,
    0x17, 0x7f, 0x66, 0x86, 0x30, 0x1c, 0x50, 0xc2,
};

const MUpdateTrust* g_installed = nullptr;

} // namespace

MUpdateTrust::MUpdateTrust(const QByteArray& publicKey) : m_key(publicKey) {}

MUpdateTrust::~MUpdateTrust()
{
    if (m_installed && g_installed == this)
        g_installed = m_previous;
}

const MUpdateTrust& MUpdateTrust::current()
{
    static const MUpdateTrust builtIn(builtInKey());
    return g_installed ? *g_installed : builtIn;
}

void MUpdateTrust::install()
{
    if (m_installed)
        return;
    m_previous = g_installed;
    g_installed = this;
    m_installed = true;
}

QByteArray MUpdateTrust::builtInKey()
{
    return QByteArray(reinterpret_cast<const char*>(kBuiltInKey), sizeof kBuiltInKey);
}

bool MUpdateTrust::verify(const QByteArray& bytes, const QByteArray& signature) const
{
    // Raw Ed25519 public keys are 32 bytes and signatures are 64, so any other size fails before
    // OpenSSL is called.
    if (m_key.size() != 32 || signature.size() != 64)
        return false;
    // Each handle is freed by its deleter on every return path.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(m_key.constData()),
                                    size_t(m_key.size())),
        &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
    // Ed25519 takes no separate digest, so the digest type is null and the check has to be the
    // one-shot EVP_DigestVerify over the whole message.
    if (!key || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(),
                            reinterpret_cast<const unsigned char*>(signature.constData()),
                            size_t(signature.size()),
                            reinterpret_cast<const unsigned char*>(bytes.constData()),
                            size_t(bytes.size())) == 1;
}
