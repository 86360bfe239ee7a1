#pragma once

#include <QByteArray>

// The public key that signs the update file (Ed25519, 32 raw bytes). Only
// a file signed with the owner's private key is read; the private key is
// never part of the program (the README says how to sign).
//
// The program uses the built-in key; a test installs its own for as long as
// it lives.
class MUpdateTrust
{
public:
    explicit MUpdateTrust(const QByteArray& publicKey);
    ~MUpdateTrust();
    MUpdateTrust(const MUpdateTrust&) = delete;
    MUpdateTrust& operator=(const MUpdateTrust&) = delete;

    // The installed key, or the built-in one.
    static const MUpdateTrust& current();
    // Makes this key the current one until it is destroyed.
    void install();

    static QByteArray builtInKey();
    const QByteArray& publicKey() const { return m_key; }

    // The signature (64 bytes) is the key's over exactly these bytes.
    bool verify(const QByteArray& bytes, const QByteArray& signature) const;

private:
    QByteArray m_key;
    const MUpdateTrust* m_previous = nullptr;
    bool m_installed = false;
};
